#include "game/components/turntable/TurnTableHelper.h"
// TODO(unbuilt)
TurnTableHelper::TurnTableHelper() = default;
void TurnTableHelper::showTurnTable() {}
void TurnTableHelper::onUserDataChange(UserDataType) {}
