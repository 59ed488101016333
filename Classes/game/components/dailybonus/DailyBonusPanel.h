#pragma once

#include "game/components/dailybonus/BonusCard.h"
#include "game/components/panel/FramedPanels.h"

#include <vector>

/// Four cards to turn and the strip of login days. When anything was won, it stays until the panel that sums
/// it up has closed.
class DailyBonusPanel final : public BigWhiteActionPanel, private IBonusCardEvent {
public:
    static DailyBonusPanel* create() { return rt::create<DailyBonusPanel>(); }
    bool init();
    ~DailyBonusPanel() override;

    void onEnterBegin() override;
    /// Shows the rewards of the owed login days, which were granted when the panel was made.
    void onDelayEnter(float dt) override;
    void onExitComplete() override;

private:
    void initTexts();
    void initCheckImg();
    void initCoinsNum();
    bool addBonusCards(rt::Node& table);
    void dealCards();
    void initFreeCards();
    void initChargeCards();
    void onOpen(int index, const Prize& won) override;
    void closeAllCard();
    void addToTotals(const Prize& won);
    void grantLoginDay();
    /// False when there was nothing to show.
    bool revealLoginDay();

    std::vector<BonusCard*> cards;
    std::vector<int> owedDays; ///< Login days paid when the panel was made, oldest first.
    int days = 0;
    bool receivedToday = true;
    int coinTotal = 0;
    int cashTotal = 0;
    std::vector<Prize> loginRewards; ///< Granted, and not yet shown.
};
