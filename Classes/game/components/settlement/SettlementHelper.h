#pragma once


// TODO(unbuilt)
struct SettlementInfo {
int missionId = 0;
int stars = 0;
};

class SettlementHelper final {
public:
 static SettlementHelper* getInstance() { static auto* instance = new SettlementHelper; return instance; }
void doSettlement() {}
const SettlementInfo& getSettlementInfo() const { return info; }

private:
SettlementInfo info;
};
