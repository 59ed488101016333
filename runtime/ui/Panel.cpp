/*
 * Draws a box with an optional colour fill and picture, and clips its contents when asked to. The
 * picture is a skin rather than a child, so the panel itself keeps it at its own size. Clipping
 * wraps the whole visit, so it covers the fill and the picture as well as the children.
 */
#include "runtime/ui/Panel.h"

#include "runtime/render/Renderer.h"
#include "runtime/render/Tint.h"
#include "runtime/ui/Image.h"

#include <algorithm>

namespace rt::ui {

Panel::Panel() {
    setAnchor({0, 0});
}

void Panel::setBackgroundColor(Color color, int opacity) {
    fillColor_ = color;
    fillOpacity_ = std::clamp(opacity, 0, 255);
}

Image& Panel::backgroundImage() {
    if (!backgroundImage_) setBackgroundImage(make<Image>());
    return *backgroundImage_;
}

void Panel::setBackgroundImage(Image* image) {
    // `addSkin` appends, so this is meant for a panel that has no picture yet.
    backgroundImage_ = image;
    image->setKeepsImageSize(false);
    addSkin(image);
    // Named with its class so that only the picture is fitted; an override such as ScrollView's
    // would also lay out and scroll its content.
    Panel::onResized();
}

void Panel::onResized() {
    if (!backgroundImage_) return;
    backgroundImage_->setAnchor(anchor());
    backgroundImage_->setSize(size());
}

void Panel::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!clips_ || !isVisible() || !isEnabled()) return Widget::visit(renderer, parentToWorld);

    const Transform toWorld = parentToWorld * toParent();
    // A scissor is cheaper than a mask, but it cannot turn.
    if (toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0) {
        renderer.pushScissor(toWorld(localBounds()));
        Widget::visit(renderer, parentToWorld);
        renderer.popScissor();
    } else {
        renderer.beginMask(1);
        // The box drawn under its full transform forms the mask, so a turned panel clips to its
        // turned outline.
        renderer.fillRect(localBounds(), toWorld, {});
        renderer.beginClipped(false);
        Widget::visit(renderer, parentToWorld);
        renderer.endClipped();
    }
}

void Panel::draw(Renderer& renderer, const Transform& toWorld) {
    // Fill 128 on a panel shown at 128 gives 128 * 128 / 255 = 64. A product that rounds down to 0
    // draws nothing.
    if (const int opacity = fillOpacity_ * shownOpacity() / 255; opacity > 0)
        renderer.fillRect(localBounds(), toWorld,
                          {tinted(fillColor_, shownColor()), opacity, Blend::Normal, program()});
    Widget::draw(renderer, toWorld);
}

void Panel::copyPanelTo(Panel& copy) const {
    copy.clips_ = clips_;
    copy.setBackgroundColor(fillColor_, fillOpacity_);
    // The picture is cloned, so changing one panel's background leaves the other's alone.
    if (backgroundImage_) copy.setBackgroundImage(static_cast<Image*>(backgroundImage_->clone()));
}

Widget* Panel::copyKind() const {
    auto* copy = make<Panel>();
    copyPanelTo(*copy);
    return copy;
}

} // namespace rt::ui
