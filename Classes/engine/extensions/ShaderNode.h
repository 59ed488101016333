#pragma once

#include "runtime/scene/Node.h"

#include <glm/vec4.hpp>

namespace rt {
class Texture;
}

/// A rectangle painted by shaders from files. They get its size as "resolution", its age in seconds as
/// "time", and as "tex0" what was drawn before it in as many pixels of the screen's lower left corner.
class ShaderNode final : public rt::Node {
public:
    static ShaderNode* shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile);
    bool initWithVertex(const std::string& vertexFile, const std::string& fragmentFile);
    void loadShaderVertex(const std::string& vertexFile, const std::string& fragmentFile);

    /// What the shaders get as "a_color": red, green, blue and alpha from 0 to 1.
    void setColor(glm::vec4 value) { colour = value; }
    void update(float dt) override { time += dt; }

private:
    void draw(rt::Renderer& renderer, const rt::Transform& toWorld) override;

    rt::Ref<rt::Texture> screenTexture;
    glm::vec4 colour{1, 1, 1, 1};
    float time = 0;
};
