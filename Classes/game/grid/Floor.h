#pragma once

#include "game/grid/ItemGrid.h"
#include "runtime/armature/Armature.h"

#include <optional>

class LuaVal;

/// A tile under a cell, which loses a layer whenever the item above it is destroyed. Its looks are those of
/// config.grid.floor.
class Floor final : public ItemGrid {
public:
    static Floor* create(int hitPoints, rt::Armature* armature = nullptr);
    using ItemGrid::ItemGrid;

    /// Loads the configured armature files.
    static void loadConfig();
    static const LuaVal& getConfigFor(const std::string& key);
    /// The image of that entry of the "ani" table; nothing when there is no such entry.
    static std::optional<std::string> getImagePathAt(int entry);
    static rt::Vec2 convertToUICoordinate(rt::Vec2 point, float height) {
        return {point.x, height - point.y};
    }

    int getHP() const { return hp; }
    /// Below 1 a tile that shows its layers stops showing them; one that shows nothing yet takes the look
    /// that config.grid.floor.bg gives that count.
    void setHP(int hitPoints, bool hit = false);
    /// Tells whether no layer is left.
    bool onEliminate(int layers);
    /// For an armature that plays on the tile: removes it at its end, and a spent tile with it.
    void onAnimationEvent(rt::Armature* armature, rt::MovementEvent event);

private:
    int hp = 0;
};
