#pragma once

#include "runtime/armature/Armature.h"

/// The sign on the map bar which shows that a request to the game server is under way.
class ConnectSeverController final : public rt::Object {
public:
    /// Each is also the index of the sign's movement.
    enum class State { Idle = 0, Connecting = 1, Ended = 2 };

    static ConnectSeverController* getInstance();

    /// The sign leaves its parent when a connection has ended; the next call then makes a new one, which
    /// shows only once the map bar places it.
    rt::Armature* getView();
    /// While the sign is not active, the state is only stored.
    void setState(State newState);
    void activate(bool on);

private:
    void onPlayAnimation(rt::Armature& sign, rt::MovementEvent event);

    State state = State::Idle;
    bool active = false;
    rt::Ref<rt::Armature> view;
};
