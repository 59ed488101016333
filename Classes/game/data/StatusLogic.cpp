/*
 * Maps a cell code to a fixed set of capabilities. Animals, power-ups and bosses are recognised by
 * tests on the code, and the rest is looked up in a table of code ranges. Everything is constant,
 * so lookups need no set-up and share no changing state.
 */
#include "game/data/StatusLogic.h"

namespace {

// Short names for the rows below, whose columns must follow the field order of BrickStatus.
constexpr bool yes = true;
constexpr bool no = false;

// clang-format off
//                                                    move drop match beside blast
constexpr BrickStatus animal   {BrickKind::Animal,    yes, no,  yes,  no,    yes};
constexpr BrickStatus caged    {BrickKind::Caged,     no,  no,  no,   yes,   yes};
// Ice holds an animal in place but lets it complete a line.
constexpr BrickStatus iced     {BrickKind::Iced,      no,  no,  yes,  no,    yes};
// With no blast flag, a power-up is passed over by Mission::getDestroyGroup.
constexpr BrickStatus powerUp  {BrickKind::PowerUp,   yes, no,  no,   no,    no};
constexpr BrickStatus leaf     {BrickKind::Leaf,      no,  no,  no,   yes,   yes};
constexpr BrickStatus mimosa   {BrickKind::Mimosa,    yes, yes, no,   yes,   yes};
constexpr BrickStatus crate    {BrickKind::Crate,     no,  no,  no,   yes,   yes};
constexpr BrickStatus crystal  {BrickKind::Crystal,   yes, no,  no,   yes,   yes};
constexpr BrickStatus stone    {BrickKind::Stone,     yes, yes, no,   no,    yes};
constexpr BrickStatus boss     {BrickKind::Boss,      no,  no,  no,   yes,   yes};
constexpr BrickStatus jellyfish{BrickKind::Jellyfish, yes, no,  no,   yes,   yes};
// clang-format on

struct Blocker {
    GridTypeInterval::Interval codes;
    BrickStatus status;
};

// The first range that includes the code wins, so order would matter if ranges overlapped.
constexpr Blocker blockers[] = {
    {GridTypeInterval::LEAF, leaf},           {GridTypeInterval::CRYSTAL, crystal},
    {GridTypeInterval::MIMOSA, mimosa},       {GridTypeInterval::CRATE, crate},
    {GridTypeInterval::JELLYFISH, jellyfish}, {{GridCode::stone, GridCode::stone + 1}, stone},
};

} // namespace

const StatusLogic* StatusLogic::getInstance() {
    static constexpr StatusLogic instance;
    return &instance;
}

BrickStatus StatusLogic::getStatusByMapValue(GridType code) {
    if (GridCode::isAnimal(code)) return getComBricksStatus(code);
    if (GridCode::isPowerUp(code)) return powerUp;
    if (GridCode::isBoss(code)) return boss;
    return getOtherBricksStatus(code);
}

BrickStatus StatusLogic::getComBricksStatus(GridType code) {
    if (GridCode::isPlainAnimal(code)) return animal;
    // Locks are tested before ice, so a code with both counts as caged and cannot match.
    if (GridCode::locks(code) > 0) return caged;
    if (GridCode::iceLayers(code) > 0) return iced;
    return {};
}

BrickStatus StatusLogic::getOtherBricksStatus(GridType code) {
    for (const Blocker& blocker : blockers)
        if (blocker.codes.include(code)) return blocker.status;
    return {};
}
