#include "game/components/dailybonus/DailyBonusHelper.h"
// TODO(unbuilt)
DailyBonusHelper* DailyBonusHelper::getInstance() {
    static auto* i = new DailyBonusHelper;
    return i;
}
void DailyBonusHelper::showDailyBonusPanel() {}
void DailyBonusHelper::showIconInMap() {}
