#pragma once

#include "game/data/GridType.h"

#include <functional>

class PanelBase;

/// Sells, gives away and introduces boosters. Their prices are in the language document's goods.
class BoosterHelper final {
public:
    static BoosterHelper* getInstance();

    /// A player who cannot pay is sent to the shop, and charged on coming back with enough.
    void buyBooster(GridType booster, int count, std::function<void()> onBought);
    void giveBooster(GridType booster);
    /// Queues the panel that presents a new booster.
    PanelBase* showUnlockBooster(GridType booster);
};
