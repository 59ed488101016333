/*
 * Shows a floor tile's remaining layers with an armature chosen by the configuration. setHP is the
 * one place that changes the count and the look together; create and onEliminate both go through
 * it. The tile itself goes later, when onAnimationEvent hears of an armature's end and finds no
 * layer left.
 */
#include "game/grid/Floor.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "runtime/core/Log.h"

namespace {
// Marks the armature that shows the layers; setHP looks for this tag to tell whether the tile has
// a look yet.
constexpr int pictureTag = 2;
}

Floor* Floor::create(int hitPoints, rt::Armature* armature) {
    auto* floor = rt::make<Floor>(hitPoints, armature);
    // The constructor leaves hp at 0, so the count and the first look are set here.
    floor->setHP(hitPoints);
    return floor;
}

void Floor::loadConfig() {
    RT_ASSERT(getConfigFor("ani").isTable(), "config.grid.floor.ani must be a table.");
    for (const char* table : {"ani", "bg"}) {
        const std::string file = getConfigFor(table)["path"].getString();
        // A table without a path has no armature file of its own to load.
        if (!file.empty()) AnimationHelper::loadArmatureInfo(file);
    }
}

const LuaVal& Floor::getConfigFor(const std::string& key) {
    return Config::at("grid.floor")[key];
}

std::optional<std::string> Floor::getImagePathAt(int entry) {
    const LuaVal& found = getConfigFor("ani")[entry];
    return found.isNil() ? std::nullopt : std::optional(found["image"].getString());
}

void Floor::setHP(int hitPoints, bool) {
    hp = hitPoints;
    if (hp < 1 && childWithTag(pictureTag)) return setItem(nullptr, 0);

    const LuaVal& looks = getConfigFor("bg");
    if (!childWithTag(pictureTag)) {
        // The armature files must be loaded before an armature is asked for by name.
        loadConfig();
        setItem(AnimationHelper::getArmature(looks["name"].getString()), 0);
        getItem()->setTag(pictureTag);
    }
    getItem()->animation().play(looks[hp]["act"].getString());
}

bool Floor::onEliminate(int layers) {
    // The count may fall below 0: one layer less two gives -1, which still counts as spent.
    setHP(hp - layers, true);
    return hp <= 0;
}

void Floor::onAnimationEvent(rt::Armature* armature, rt::MovementEvent event) {
    if (event == rt::MovementEvent::Start) return;
    // The tile's own armature is taken out through setItem, so that getItem does not keep pointing
    // at it; others are simply removed.
    armature == getItem() ? setItem(nullptr, 0) : armature->remove();
    if (hp < 1) remove();
}
