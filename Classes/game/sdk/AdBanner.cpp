/*
 * Turns a tap on the picture into a request for its placement's advertisement, with no callback
 * and a required gap of 0 seconds since the last one.
 */
#include "game/sdk/AdBanner.h"

#include "runtime/ui/Canvas.h"

AdBanner::AdBanner(SDK::AdPlacement placement) {
    setTouchable(true);
    onRelease = [placement] { SDK::showAds(placement, {}, 0); };
}

AdBanner* AdBanner::createWithKey(SDK::AdPlacement placement) {
    return rt::make<AdBanner>(placement);
}

void AdBanner::addTo(rt::Node* node, rt::Vec2 position) {
    auto* canvas = rt::make<rt::ui::Canvas>();
    setPosition(position);
    canvas->addChild(this);
    node->addChild(canvas);
}

void AdBanner::addTo(rt::ui::Widget* widget, rt::Vec2 position) {
    setPosition(position);
    widget->addChild(this);
}
