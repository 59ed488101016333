#pragma once

#include "game/sdk/SDK.h"
#include "runtime/ui/Image.h"

/// A picture that shows a placement's advertisement when it is tapped.
class AdBanner final : public rt::ui::Image {
public:
    explicit AdBanner(SDK::AdPlacement placement);
    static AdBanner* createWithKey(SDK::AdPlacement placement);

    /// Under a plain node it needs a canvas of its own to be touched, and brings one.
    void addTo(rt::Node* node, rt::Vec2 position);
    void addTo(rt::ui::Widget* widget, rt::Vec2 position);
};
