#pragma once

// TODO(unbuilt)
/// The gates between regions.
class BlockerHelper final {
public:
    static BlockerHelper* getInstance() {
        static auto* instance = new BlockerHelper;
        return instance;
    }

    void showUnlockBlocker(int /*region*/) {}
};
