#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/turntable/TurnnerBonusData.h"
#include "runtime/core/Object.h"

class AppEvent;
class TurnTablePanel;
class Turnner;

/// The rules of the prize wheel: a roll costs a chip, and chips come in packs for cash or with money spent in
/// the store. The UI root keeps the only one, for the whole run.
class TurnTableHelper final : public IUIEvent {
public:
    TurnTableHelper();

    void showTurnTable();

    void onUserDataChange(UserDataType type) override;

private:
    void readSectors();
    void onTouchRoll(Turnner& turnner);
    const TurnnerBonusData& drawSector() const;
    void showResult(const TurnnerBonusData& sector);
    void onTouchBuy(int pack);
    static void onPurchase(AppEvent* event);

    std::vector<TurnnerBonusData> sectors;
    int total = 0; ///< Of the sectors' probabilities.
    rt::Weak<TurnTablePanel> panel;
};
