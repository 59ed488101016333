#pragma once

// TODO(unbuilt)
/// Shows whether a request to the game server is under way.
class ConnectSeverController final {
public:
    enum class State { Idle = 0, Connecting = 1, Ended = 2 };

    static ConnectSeverController* getInstance() {
        static auto* instance = new ConnectSeverController;
        return instance;
    }

    void setState(State) {}
};
