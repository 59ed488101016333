#pragma once


// TODO(unbuilt)
class DailyBonusHelper final {
public:
 static DailyBonusHelper* getInstance() { static auto* instance = new DailyBonusHelper; return instance; }
void showIconInMap() {}
};
