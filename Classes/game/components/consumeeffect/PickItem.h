#pragma once

#include <functional>

// TODO(unbuilt)
/// Flies a reward to its counter on the map bar, and calls back when it arrives.
class PickItem final {
public:
    static PickItem* getInstance() {
        static auto* instance = new PickItem;
        return instance;
    }

    void pickCash(int /*amount*/, std::function<void()> onArrive) { onArrive(); }
    void pickCoin(int /*amount*/, std::function<void()> onArrive) { onArrive(); }
};
