#pragma once

#include "runtime/ui/Image.h"

/// An image that can give up its press as soon as the finger moves, so that a list scrolling under it does
/// not fire it.
class UIImageViewEx final : public rt::ui::Image {
public:
    void setScrolledCancellable(bool cancellable) { scrolledCancellable = cancellable; }

private:
    void handleTouch(rt::TouchPhase phase, const rt::Touch& touch) override;

    bool scrolledCancellable = false;
};
