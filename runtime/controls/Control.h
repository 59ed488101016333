#pragma once

#include "runtime/scene/Layer.h"

namespace rt {

/// A box, anchored at its centre, that follows one finger without the help of a canvas.
class Control : public Layer {
public:
    /// Bits, so that a listener can ask for several.
    enum Event { Pressed = 1, Left = 2, Returned = 4, ReleasedOutside = 8, Cancelled = 16, Released = 32 };

    Control();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { onEvent(Cancelled); }

protected:
    virtual void onEvent(Event event) = 0;

private:
    bool isUnder(const Touch& touch) const { return localBounds().contains(worldToLocal(touch.location)); }

    bool enabled_ = true;
    bool inside_ = false;
};

} // namespace rt
