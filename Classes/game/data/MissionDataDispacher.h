#pragma once

#include "game/data/IMission.h"

#include <vector>

/// The listeners of one mission, which it does not own. The last one registered is told first.
class MissionDataDispacher final {
public:
    void addListener(IMission* listener);
    void removeListener(IMission* listener);

    void onStepChanged() const { tell(&IMission::onStepChanged); }
    void onCollectChanged() const { tell(&IMission::onCollectChaned); }
    void onBossHpChanged() const { tell(&IMission::onBossHpChanged); }
    void onScoreChanged() const { tell(&IMission::onScoreChanged); }
    void onCombeAnimalChanged() const { tell(&IMission::onCombeAnimalChanged); }

private:
    void tell(void (IMission::*change)()) const;

    std::vector<IMission*> listeners;
};
