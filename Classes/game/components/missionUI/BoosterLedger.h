#pragma once

#include "game/data/GridType.h"

#include <optional>

/// Reports the in-mission boosters to analytics. It holds a purchase back until it knows what became of it,
/// so that each is reported once: as used, or as bought and kept.
class BoosterLedger final {
public:
    struct Entry {
        GridType booster = GridCode::empty;
        int coins = 0;
        int cash = 0;
        int level = 0;
    };

    void bought(const Entry& entry);
    void selected(const Entry& entry);
    void deselected();
    void used(const Entry& entry);

private:
    /// Reports a waiting purchase as kept, unless it is of that booster.
    void keepPurchaseOtherThan(GridType booster);

    std::optional<Entry> purchase;
    Entry selection;
};
