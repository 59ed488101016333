#pragma once

#include "runtime/scene/Layer.h"
#include "runtime/ui/Widget.h"

namespace rt::ui {

/// The layer that hands touches to the widgets below it, one finger at a time: the topmost touchable widget
/// under the finger gets the whole touch, and a touch on none is left to other handlers. It starts listening
/// at priority 0 and swallowing. A canvas within it looks after its own widgets.
class Canvas : public Layer {
public:
    Canvas();

    /// The widget that a touch at this world point would go to, or null.
    Widget* widgetAt(Vec2 point);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void finishTouch(TouchPhase phase, const Touch& touch);

    Weak<Widget> target_;
    int finger_ = 0;
};

} // namespace rt::ui
