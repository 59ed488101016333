/*
 * Draws a rectangle of the node's size with a program loaded from files. Setting up resets the
 * clock and starts the updates that advance it, and each draw sends size and time anew.
 */
#include "engine/extensions/ShaderNode.h"

#include "runtime/core/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextureCache.h"

#include <glm/common.hpp>

ShaderNode* ShaderNode::shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* node = rt::make<ShaderNode>();
    node->initWithVertex(vertexFile, fragmentFile);
    return node;
}

bool ShaderNode::initWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    loadShaderVertex(vertexFile, fragmentFile);
    screenTexture = rt::TextureCache::shared().load("uv/grid.png");
    time = 0;
    startUpdates();
    return true;
}

void ShaderNode::loadShaderVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    setProgram(rt::Program::fromFiles(vertexFile, fragmentFile));
}

void ShaderNode::draw(rt::Renderer& renderer, const rt::Transform& toWorld) {
    if (!RT_ASSERT(program(), "No shader program set for this node") || !screenTexture) return;
    program()->setUniform("resolution", size().extent());
    // A sampler uniform holds the number of a texture unit, not a texture.
    program()->setUniform("tex0", 0);
    program()->setUniform("time", time);

    // Clamped first, since a channel above 1 would not fit in a byte, and rounded because the
    // conversion cuts off fractions: 0.25 gives 63.75 and so 64.
    const glm::vec<4, std::uint8_t> bytes = glm::round(glm::clamp(colour, 0.f, 1.f) * 255.f);
    const auto mesh = std::make_shared<rt::Mesh>();
    // Two triangles that share the diagonal from (0, 0) to (1, 1). Each corner is the texture
    // coordinate as it stands and the position once scaled by the size.
    for (const rt::Vec2 corner : {rt::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 1}})
        mesh->vertices.push_back({corner * size().extent(), corner, {bytes.r, bytes.g, bytes.b, bytes.a}});
    renderer.drawMeshOverScreenCopy(mesh, *screenTexture, size(), program(), toWorld);
}
