/*
 * Keeps one animated sign in step with the stored connection state. The sign is built on demand
 * and, while active, plays the movement whose index is the state's number. When the movement for
 * Ended completes, the sign is taken down and forgotten, so the next request for it builds
 * another.
 */
#include "game/components/connection/ConnectSeverController.h"

#include "engine/util/AnimationHelper.h"

ConnectSeverController* ConnectSeverController::getInstance() {
    static auto* instance = new ConnectSeverController;
    return instance;
}

rt::Armature* ConnectSeverController::getView() {
    if (view) return view;

    AnimationHelper::loadArmatureInfo("uianimation/connectsever/lianjieanniu.ExportJson");
    view = AnimationHelper::getArmature("lianjieanniu");
    view->animation().onMovementEvent = [this](rt::Armature& sign, rt::MovementEvent event,
                                               const std::string&) { onPlayAnimation(sign, event); };
    return view;
}

// Connecting, for example, plays movement 1 in a loop, while Idle and Ended play movements 0 and 2
// once.
void ConnectSeverController::setState(State newState) {
    state = newState;
    if (!active) return;

    const int loop = state == State::Connecting ? rt::Playback::looped : rt::Playback::once;
    getView()->animation().play(static_cast<int>(state), {.loop = loop});
}

void ConnectSeverController::activate(bool on) {
    active = on;
    // Setting the same state again plays what was only stored while the sign was inactive. When
    // switching off it plays nothing.
    setState(state);
}

void ConnectSeverController::onPlayAnimation(rt::Armature& sign, rt::MovementEvent event) {
    // If a new connection has begun before the ending movement completes, the state is no longer
    // Ended and the sign stays.
    if (state != State::Ended || event != rt::MovementEvent::Complete) return;
    // The member still holds the sign here, which keeps it alive while it leaves its parent.
    sign.remove();
    view = nullptr;
}
