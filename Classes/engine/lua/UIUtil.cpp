/*
 * Caches shader programs by key, draws outlines for labels, and adjusts or moves nodes. The
 * helpers that work on a whole subtree share one walker, which picks out the nodes of one kind and
 * keeps them alive while they are changed. Moving a node to another parent depends on working out
 * its new position before it leaves the old one.
 */
#include "engine/lua/UIUtil.h"

#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Gpu.h"
#include "runtime/render/Program.h"
#include "runtime/scene/RenderTexture.h"
#include "runtime/text/Label.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

/// The visitor may change the tree.
template <class Kind, class Visitor>
void forEach(rt::Node* node, bool recursive, const Visitor& visitor) {
    // The visitor may take the node out of the tree, so a reference holds it until its children
    // are done. They are copied after the visitor has run, so those it adds are visited too. Nodes
    // of another kind are passed over, but their children are not.
    const rt::Ref<rt::Node> held = node;
    if (auto* match = dynamic_cast<Kind*>(node)) visitor(*match);
    if (!node || !recursive) return;
    for (rt::Node* child : std::vector(node->children())) forEach<Kind>(child, true, visitor);
}

} // namespace

rt::Program* UIUtil::setShaderForKey(const std::string& key, const std::string& vertexSource,
                                     const std::string& fragmentSource, std::vector<std::string> attributes) {
    rt::ProgramCache& cache = rt::ProgramCache::shared();
    // A known key wins: the sources and attributes of a later call are ignored.
    if (rt::Program* cached = cache.find(key)) return cached;
    auto* program = rt::create<rt::Program>(vertexSource, fragmentSource, std::move(attributes));
    // A driver may link a program that it cannot run, and say so only here.
    if (const unsigned error = rt::gpu::takeError())
        rt::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "setShaderForKey", __LINE__);
    // A failed build is not cached, so the next call with this key tries again.
    if (program) cache.add(key, program);
    return program;
}

rt::Program* UIUtil::shaderForKey(const std::string& key) {
    return rt::ProgramCache::shared().find(key);
}

void UIUtil::setShaderWithChildren(rt::Node* node, rt::Program* program) {
    forEach<rt::Node>(node, true, [program](rt::Node& each) { each.setProgram(program); });
}

rt::RenderTexture* UIUtil::createStroke(rt::Label* label, float size, rt::Color color) {
    constexpr int degreesPerStamp = 15;
    if (!label || size == 0) return nullptr;

    // A stand-in is stamped, so that the label's own place, scale and children stay out of it.
    rt::Sprite* stamp = rt::Sprite::fromFrame(label->frame());
    stamp->setColor(color);
    // Overlapping stamps add up in brightness instead of covering each other.
    stamp->setBlend(rt::Blend::Additive);
    // The texture has room for the outline on every side: a label of 100 by 30 with a size of 2
    // needs 104 by 34.
    auto* stroke = rt::make<rt::RenderTexture>(
        rt::Size(label->size().width + 2 * size, label->size().height + 2 * size));
    stroke->record([&](rt::Renderer& renderer) {
        // Steps of 15 degrees give 24 stamps on a circle around the centre. The first is straight
        // above it, the one at 90 degrees to its right.
        for (int degrees = 0; degrees < 360; degrees += degreesPerStamp) {
            const float angle = glm::radians(static_cast<float>(degrees));
            stamp->setPosition(stroke->size().centre() + rt::Vec2(std::sin(angle), std::cos(angle)) * size);
            stamp->visit(renderer, {});
        }
    });
    stroke->setAnchor({0, 0});
    // The label's lower left corner, moved out by the outline's width, in the space of the label's
    // parent. A label of 100 by 30 at (50, 20) with its anchor in the middle has its corner at (0,
    // 5), so a size of 2 gives (-2, 3).
    stroke->setPosition(label->position() - label->anchor() * label->size().extent() - size);
    return stroke;
}

void UIUtil::fixLabel(rt::Node* node, float scale, bool recursive, const std::string& fontName,
                      const std::function<void(rt::Label*)>& fixed) {
    // The scale is a divisor below, so zero must not get through.
    if (scale <= 0) return;
    forEach<rt::Label>(node, recursive, [&](rt::Label& label) {
        rt::TextStyle style = label.style();
        // With a scale of 2, a font size of 12 becomes 24 and a node scale of 1 becomes 0.5, which
        // shows the text at 12 again. The text box grows with the font, so that lines break as
        // before. A second call works on these new values.
        style.fontSize *= scale;
        style.dimensions = style.dimensions * scale;
        if (!fontName.empty()) style.font = fontName;
        label.setStyle(std::move(style));
        label.setScale(label.scale().x / scale);
        if (fixed) fixed(&label);
    });
}

void UIUtil::fixParticle(rt::Node* node, float duration, float life, bool recursive) {
    forEach<rt::ParticleSystem>(node, recursive, [&](rt::ParticleSystem& particles) {
        particles.settings().duration = duration;
        // Sets the base value alone; anything else in the life settings stays as it was.
        particles.settings().life.base = life;
        particles.setRemovesWhenFinished(true);
    });
}

rt::Vec2 UIUtil::positionRelative(const rt::Node* node, const rt::Node* other) {
    return node && other && node->parent() ? other->worldToLocal(node->worldPosition()) : rt::Vec2(0, 0);
}

rt::Node* UIUtil::changeParent(rt::Node* node, rt::Node* newParent, int z, int tag) {
    if (!node || !newParent || node->holds(newParent)) return node;
    // Removal drops the old parent's reference, which may be the last one before the new parent
    // takes the node.
    node->holdForFrame();
    // Has to come before the removal, since without a parent the result would be (0, 0). A node
    // that had no parent keeps its position as it is. Scale and rotation are not converted.
    if (node->parent()) node->setPosition(positionRelative(node, newParent));
    node->remove();
    newParent->addChild(node, z, tag == 0 ? rt::Node::noTag : tag);
    return node;
}
