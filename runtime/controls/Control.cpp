/*
 * Turns the path of one finger into events: a touch is accepted only on an enabled, shown control,
 * each crossing of the edge is reported once, and the place of lifting decides between the two
 * release events.
 */
#include "runtime/controls/Control.h"

namespace rt {

Control::Control() {
    setOrigin(Origin::Corner);
    setAnchor(centreAnchor);
    setSize({});
    listenForTouch(0);
}

bool Control::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShown() || !isUnder(touch)) return false;
    inside_ = true;
    onEvent(Pressed);
    return true;
}

void Control::onTouchMoved(const Touch& touch) {
    if (inside_ == isUnder(touch)) return;
    inside_ = !inside_;
    onEvent(inside_ ? Returned : Left);
}

void Control::onTouchEnded(const Touch& touch) {
    onEvent(isUnder(touch) ? Released : ReleasedOutside);
}

} // namespace rt
