/*
 * Copies nodes by means of a table of kinds, each with a type test, a maker and a function that
 * copies what such a node shows. The first kind that covers both source and target decides how
 * much is copied; place and shape are copied in any case. A copy starts as an empty node of the
 * source's kind, is filled by the same function that scripts can call on two existing nodes, and
 * then receives copies of the children.
 */
#include "engine/lua/UIUtil.h"

#include "runtime/controls/ControlButton.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/scene/Viewpoint.h"
#include "runtime/text/BitmapLabel.h"
#include "runtime/text/Label.h"

#include <algorithm>

namespace {

using namespace rt;

void copyTint(Node& target, const Node& source) {
    target.setColor(source.color());
    target.setOpacity(source.opacity());
}

void copyLook(Sprite& target, const Sprite& source) {
    target.setFrame(source.frame());
    target.setFlippedX(source.isFlippedX());
    target.setFlippedY(source.isFlippedY());
    target.setBlend(source.blend());
    copyTint(target, source);
}

void copyLook(Label& target, const Label& source) {
    target.setStyle(source.style());
    target.setText(source.text());
    // The cast selects the overload for sprites; without it this function would call itself
    // without end.
    copyLook(static_cast<Sprite&>(target), source);
}

void copyLook(BitmapLabel& target, const BitmapLabel& source) {
    // A source without a font file leaves the target's font alone.
    if (!source.fontFile().empty()) target.setFontFile(source.fontFile());
    target.setWrapWidth(source.wrapWidth());
    target.setAlign(source.align());
    target.setText(source.text());
    copyTint(target, source);
}

void copyLook(ParticleSystem& target, const ParticleSystem& source) {
    target.settings() = source.settings();
    target.setPositionType(source.positionType());
    target.setRemovesWhenFinished(source.removesWhenFinished());
}

void copyLook(NineGrid& target, const NineGrid& source) {
    target.setFrame(source.frame());
    target.setCentre(source.centre());
    copyTint(target, source);
}

void copyLook(ControlButton& target, const ControlButton& source) {
    // The new button already has a title and a background of its own, so their looks are copied
    // into them and neither object is replaced.
    copyLook(target.title(), source.title());
    copyLook(target.background(), source.background());
    target.setEnabled(source.isEnabled());
}

/// A layer shows nothing; it is a kind because it is placed by its corner whatever its anchor.
void copyLook(Layer&, const Layer&) {}

// A row of the table. The test also accepts subclasses, so a node of a class that is not listed is
// handled, and copied, as the first listed kind it derives from.
struct Kind {
    bool (*includes)(const Node&);
    Node* (*makeEmpty)();
    void (*copy)(Node& target, const Node& source);
};

template <class T>
constexpr Kind kind{[](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; },
                    []() -> Node* { return make<T>(); },
                    [](Node& target, const Node& source) {
                        // These casts hold because sharedKind has tested both nodes before it
                        // hands out the row.
                        copyLook(static_cast<T&>(target), static_cast<const T&>(source));
                    }};

/// Each stands before its base.
constexpr Kind kinds[] = {kind<Label>,    kind<BitmapLabel>,   kind<ParticleSystem>, kind<Sprite>,
                          kind<NineGrid>, kind<ControlButton>, kind<Layer>};

// For a label and a plain sprite, the label's row fails on the sprite and the sprite's row fits
// both, so the frame and tint are copied but not the text. Null means that they share no listed
// kind.
const Kind* sharedKind(const Node& a, const Node& b) {
    const Kind* found =
        std::ranges::find_if(kinds, [&](const Kind& each) { return each.includes(a) && each.includes(b); });
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

rt::Node* UIUtil::copyNode(rt::Node* node, bool recursive) {
    if (!node) return nullptr;
    // Asking with the same node twice gives the node's own kind.
    const Kind* known = sharedKind(*node, *node);
    Node* copy = known ? known->makeEmpty() : make<Node>();
    duplicate(copy, node);
    // A button's children are left out, as its title and background have already been brought over
    // by duplicate.
    if (recursive && !kind<ControlButton>.includes(*node))
        for (Node* child : node->children()) copy->addChild(copyNode(child, true), child->zOrder());
    return copy;
}

void UIUtil::duplicate(rt::Node* target, rt::Node* source) {
    if (!target || !source) return;
    if (const Kind* known = sharedKind(*target, *source)) known->copy(*target, *source);
    // Place and shape come after the look, so the source's size has the last word over any size
    // that a new frame or text brings.
    target->setPosition(source->position());
    target->setSize(source->size());
    target->setAnchor(source->anchor());
    target->setScale(source->scale());
    target->setRotation(source->rotation());
    target->setVisible(source->isVisible());
    // Asking both nodes means that a depth set earlier on the target is overwritten even when the
    // source has no viewpoint attached. When neither has one, nothing is touched.
    if (source->attachments().get<Viewpoint>() || target->attachments().get<Viewpoint>())
        Viewpoint::of(*target).vertexZ = Viewpoint::of(*source).vertexZ;
}
