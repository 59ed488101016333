/*
 * Draws a black layer through an inverted stencil, so that the darkness falls outside the
 * stencil's rectangle. `setClipRect` places the hole, and `showBlack` and `hideBlack` fade the
 * black layer while switching the clip node on and off.
 */
#include "game/components/missionUI/BlackClipLayer.h"

#include "runtime/actions/Actions.h"
#include "runtime/scene/ClipNode.h"
#include "runtime/scene/ColorLayer.h"

namespace act = rt::act;

namespace {

constexpr int darkOpacity = 125;
constexpr float showSeconds = 0.3f;
constexpr float hideSeconds = 0.2f;

} // namespace

BlackClipLayer::BlackClipLayer() {
    stencil = rt::make<rt::ColorLayer>(rt::white);
    dark = rt::make<rt::ColorLayer>(rt::black, 0);

    auto* outside = rt::make<rt::ClipNode>(stencil);
    outside->setInverted(true);
    outside->setAlphaThreshold(0.5f);
    outside->addChild(dark);
    // Clipping costs even when there is nothing to see.
    outside->setVisible(false);
    addChild(clip = outside);
}

void BlackClipLayer::setClipRect(rt::Rect clear) {
    // Moves this layer onto the world's origin. It must come first, because the conversion below
    // depends on where the layer lies.
    if (parent()) setPosition(parent()->worldToLocal({0, 0}));
    stencil->setSize(clear.size());
    stencil->setPosition(clip->worldToLocal(clear.origin()));
}

void BlackClipLayer::showBlack() {
    clip->setVisible(true);
    // Also stops a running `hideBlack`, whose last step would otherwise hide the clip node in the
    // middle of this fade.
    dark->stopActions();
    dark->run(act::fadeTo(showSeconds, darkOpacity));
}

void BlackClipLayer::hideBlack() {
    dark->stopActions();
    dark->run(act::sequence({act::fadeTo(hideSeconds, 0), act::call([this] { clip->setVisible(false); })}));
}
