#pragma once

#include "game/data/GridType.h"

#include <optional>
#include <string>

class ItemGrid;

/// Loads the pictures of the board's items, and builds the right kind of item for a cell code.
class ItemFactroy final {
public:
    static ItemFactroy* getInstance();

    bool getIsBandMaterial() const { return isBandMaterial; }
    void setIsBandMaterial(bool bound) { isBandMaterial = bound; }
    /// Loads the items' files the first time, and the current mission's boss every time.
    void bindMaterial();

    /// Empty for a code without a picture; nothing for "no cell".
    static std::optional<std::string> getItemAnmNameBy(GridType type);
    /// The sprite frame that stands for a goal or a booster.
    static std::string getItemPicName(GridType type);

    /// Null for a code that is no item.
    ItemGrid* creatItemGrid(GridType type);

private:
    bool isBandMaterial = false;
};
