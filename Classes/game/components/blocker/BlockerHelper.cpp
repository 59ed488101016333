#include "game/components/blocker/BlockerHelper.h"
// TODO(unbuilt)
BlockerHelper* BlockerHelper::getInstance() {
    static auto* i = new BlockerHelper;
    return i;
}
BlockerHelper::BlockerHelper() = default;
bool BlockerHelper::getIsUnlocked(int) const {
    return true;
}
void BlockerHelper::showUnlockBlocker(int) {}
void BlockerHelper::onUserDataChange(UserDataType) {}
