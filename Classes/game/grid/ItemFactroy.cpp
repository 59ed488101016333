/*
 * Turns cell codes into board items through one table, which maps ranges of codes to a naming rule
 * for the armature and a build function. A request first gets its armature name; then `buildItem`
 * deals with two exceptions, consults the table for the rest, and the result is sized to a cell.
 * `bindMaterial` has to run before the first item is created. It must run again when the mission
 * changes, because the boss armature depends on the current mission.
 */
#include "game/grid/ItemFactroy.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "game/data/Mission.h"
#include "game/grid/BossGrid.h"
#include "game/grid/CageAnimalGrid.h"
#include "game/grid/CrateGrid.h"
#include "game/grid/CrystalRockAnimalGrid.h"
#include "game/grid/Floor.h"
#include "game/grid/IceAnimalGrid.h"
#include "game/grid/Jellyfish.h"
#include "game/grid/LeafGrid.h"
#include "game/grid/MimosaGrid.h"
#include "game/main/MissionManager.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"

namespace {

using namespace GridTypeInterval;

// These names have to match what `getItemAnmNameBy` yields, plus the covers that `buildAnimal`
// asks for. A new kind with its own armature needs an entry here as well as in `kinds`.
constexpr const char* materials[] = {"10",  "20",  "30",  "40",  "50",  "60",  "-2",      "-3",        "-4",
                                     "-5",  "-6",  "-7",  "-8",  "-10", "-11", "-20",     "-30",       "-40",
                                     "-41", "-42", "-43", "-50", "-60", "ice", "lockTop", "lockBottom"};

// The upper end of an interval is exclusive, so a single code reaches up to code + 1.
constexpr Interval only(GridType code) {
    return {code, code + 1};
}

template <class Item>
ItemGrid* build(GridType type, const std::string& armature) {
    return rt::make<Item>(type, AnimationHelper::getArmature(armature));
}

// Locks are tested before ice, and both before the plain animals. A code in the animal range that
// is none of these gives null.
ItemGrid* buildAnimal(GridType type, const std::string& armature) {
    const auto get = AnimationHelper::getArmature;
    if (GridCode::locks(type))
        return rt::make<CageAnimalGrid>(type, get(armature), get("lockTop"), get("lockBottom"));
    if (GridCode::iceLayers(type)) return rt::make<IceAnimalGrid>(type, get(armature), get("ice"));
    return GridCode::isPlainAnimal(type) ? build<AnimalGrid>(type, armature) : nullptr;
}

enum class Art {
    PerCode,
    PerTens ///< The codes of a kind share an armature, which shows their wear or their colour.
};

struct Kind {
    Interval codes;
    Art art;
    ItemGrid* (*build)(GridType, const std::string& armature); ///< Null for what never stands on the board.
};

// `kindOf` takes the first range that includes a code. Rows with a null builder still serve
// `getItemAnmNameBy`, while `creatItemGrid` returns null for them.
constexpr Kind kinds[] = {
    {ANIMAL, Art::PerTens, buildAnimal},
    {POWER_UP, Art::PerCode, build<AnimalGrid>},
    {LEAF, Art::PerCode, build<LeafGrid>},
    {CRYSTAL, Art::PerTens, build<CrystalRockAnimalGrid>},
    {MIMOSA, Art::PerTens, build<MimosaGrid>},
    {CRATE, Art::PerTens, build<CrateGrid>},
    {JELLYFISH, Art::PerTens, build<Jellyfish>},
    {only(GridCode::stone), Art::PerCode, build<AnimalGrid>},
    {{BOSS.lo, -109}, Art::PerCode, build<BossGrid>},
    {only(GridCode::preGameRegisteringBomb), Art::PerCode, nullptr},
    {{GridCode::inGameRocketThree, GridCode::inGameClip + 1}, Art::PerCode, nullptr},
    {{GridCode::inGameSun, GridCode::inGameBrush + 1}, Art::PerCode, nullptr},
    {{GridCode::preGameRocketCrossAndBomb, GridCode::preGameAddStep + 1}, Art::PerCode, nullptr},
};

const Kind* kindOf(GridType type) {
    for (const Kind& kind : kinds)
        if (kind.codes.include(type)) return &kind;
    return nullptr;
}

/// Crates for which there is no picture.
constexpr Interval bareCrates{GridCode::jellyfish + 1, CRATE.lo};

// The exceptions come before the table: the floor has its own `create`, and a bare crate gets a
// null armature, so no armature is looked up for it.
ItemGrid* buildItem(GridType type, const std::string& armature) {
    if (type == GridCode::thinFloor) return Floor::create(1);
    if (bareCrates.include(type)) return rt::make<CrateGrid>(type, nullptr);
    const Kind* kind = kindOf(type);
    return kind && kind->build ? kind->build(type, armature) : nullptr;
}

} // namespace

ItemFactroy* ItemFactroy::getInstance() {
    static auto* instance = new ItemFactroy;
    return instance;
}

// The flag guards only the shared files; after `setIsBandMaterial(false)` the next call loads them
// again. Without a mission or a boss the second part does nothing.
void ItemFactroy::bindMaterial() {
    if (!std::exchange(isBandMaterial, true)) {
        rt::FrameCache::shared().addSheet("gridResources/gridResources1.plist");
        for (const char* name : materials)
            AnimationHelper::loadArmatureInfo(rt::format("armature/%s.ExportJson", name));
    }
    const Mission* mission = MissionManager::sharedManager()->getMission();
    if (const Boss* boss = mission ? mission->getBoss() : nullptr)
        AnimationHelper::loadArmatureInfo(rt::format("armature/boss/%d.ExportJson", boss->id));
}

std::optional<std::string> ItemFactroy::getItemAnmNameBy(GridType type) {
    if (type == GridCode::none) return std::nullopt;
    const Kind* kind = kindOf(type);
    if (!kind || (GridCode::isAnimal(type) && GridCode::units(type) == 9)) return "";
    // Integer division drops the last digit towards zero: 34 becomes 30, and -34 becomes -30.
    // Codes from -9 to 9 would all become 0, so their kinds need `Art::PerCode`.
    return std::to_string(kind->art == Art::PerTens ? type / 10 * 10 : type);
}

std::string ItemFactroy::getItemPicName(GridType type) {
    const bool isFloor = type == GridCode::thinFloor || type == GridCode::thickFloor;
    return rt::format("animalPic/%s%d.png", isFloor ? "fly" : "", type);
}

ItemGrid* ItemFactroy::creatItemGrid(GridType type) {
    RT_ASSERT(isBandMaterial,
              "No binding material! 'AnimalGridContainer::bindMaterial()' function called in the "
              "initialization.");
    const auto armature = getItemAnmNameBy(type);
    // Only `GridCode::none` arrives here without a name.
    if (!RT_ASSERT(armature, "Create AnimalGridContainer::creatGridBox::tempName fail with NULL!"))
        return nullptr;

    ItemGrid* item = buildItem(type, *armature);
    const Config::GridCofig& grid = Config::shared()->getGridCofig();
    // The size must be a cell's, not the picture's: `getCoordinaPosition` and `move` use it as the
    // distance between cells.
    if (item) item->setSize({grid.TiledWidth, grid.TiledHeight});
    return item;
}
