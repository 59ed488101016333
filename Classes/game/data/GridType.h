#pragma once

/// What a cell holds, and the name of a booster or a goal. The decimal digits carry the meaning: the tens of
/// an animal are its colour and the units its cage or ice; the tens of a blocker are its kind and the units
/// its wear. Level files use the same numbers.
using GridType = int;

/// The codes that have a name.
namespace GridCode {

inline constexpr GridType none = -1; ///< No cell here; also "no booster" and "no combo".
inline constexpr GridType empty = 0;
inline constexpr GridType thinFloor = 1;
inline constexpr GridType thickFloor = 2;

inline constexpr GridType purple = 10;
inline constexpr GridType red = 20;
inline constexpr GridType yellow = 30;
inline constexpr GridType green = 40;
inline constexpr GridType blue = 50;
inline constexpr GridType lantern = 60;

inline constexpr GridType squareBomb = -2;
inline constexpr GridType diamondBomb = -3;
inline constexpr GridType rowRocket = -4;
inline constexpr GridType columnRocket = -5;
inline constexpr GridType crossRocket = -6;
inline constexpr GridType threeRowRocket = -7;
inline constexpr GridType threeColumnRocket = -8;

inline constexpr GridType leaf = -10;
inline constexpr GridType greenLeaf = -11;
inline constexpr GridType crystal = -20; ///< One hit from breaking; each code below it takes one more.
inline constexpr GridType mimosa = -30;
inline constexpr GridType toughMimosa = -31;
inline constexpr GridType crate = -40;
inline constexpr GridType jellyfish = -50; ///< Without colour; a coloured one is this minus its colour.
inline constexpr GridType stone = -60;

inline constexpr GridType preGameRegisteringBomb = -1001;
inline constexpr GridType inGameClip = -1010;
inline constexpr GridType inGameRocketCross = -1011;
inline constexpr GridType inGameNets = -1012;
inline constexpr GridType inGameRocketThree = -1013;
inline constexpr GridType inGameBrush = -1020;
inline constexpr GridType inGameMagicWand = -1021;
inline constexpr GridType inGameShears = -1022;
inline constexpr GridType inGameSun = -1023;
inline constexpr GridType preGameAddStep = -1030;
inline constexpr GridType preGameRandomBomb = -1031;
inline constexpr GridType preGameRocketCrossAndBomb = -1032;

} // namespace GridCode

namespace GridTypeInterval {

/// The codes from `lo` up to, but without, `hi`.
struct Interval {
    int lo = 0;
    int hi = 0;

    constexpr bool include(GridType code) const { return lo <= code && code < hi; }
};

inline constexpr Interval ANIMAL{10, 70};
inline constexpr Interval ANIMAL_FIVE_COLOURS{10, 60};
inline constexpr Interval POWER_UP{-8, -1};
inline constexpr Interval BLOCKER{-60, -9};
inline constexpr Interval LEAF{-11, -9};
inline constexpr Interval CRYSTAL{-22, -19};
inline constexpr Interval MIMOSA{-31, -29};
inline constexpr Interval CRATE{-43, -39};
inline constexpr Interval JELLYFISH{-56, -49};
inline constexpr Interval JELLYFISH_COLOURED{-56, -50};
inline constexpr Interval BOSS{-1000, -100};

} // namespace GridTypeInterval

/// Reading a code.
namespace GridCode {

inline constexpr int colourCount = 6;
inline constexpr int mostLocks = 3;
inline constexpr int mostIceLayers = 2;

/// The digits of a code, whatever its sign.
constexpr int units(GridType code) {
    return code < 0 ? -(code % 10) : code % 10;
}
constexpr int tens(GridType code) {
    return units(code / 10);
}

/// 1 to 6 for an animal, 0 for every code of 0 or less.
constexpr int colour(GridType code) {
    return code > 0 ? tens(code) : 0;
}
constexpr GridType animalOfColour(int colour) {
    return colour * 10;
}

/// Whether there is a cell, and something in it.
constexpr bool isOccupied(GridType code) {
    return code != none && code != empty;
}
constexpr bool isAnimal(GridType code) {
    return GridTypeInterval::ANIMAL.include(code);
}
constexpr bool isPlainAnimal(GridType code) {
    return isAnimal(code) && units(code) == 0;
}
constexpr bool isPowerUp(GridType code) {
    return GridTypeInterval::POWER_UP.include(code);
}
constexpr bool isBlocker(GridType code) {
    return GridTypeInterval::BLOCKER.include(code);
}
constexpr bool isBoss(GridType code) {
    return GridTypeInterval::BOSS.include(code);
}

/// The locks on a caged animal; 0 for anything else.
constexpr int locks(GridType code) {
    return isAnimal(code) && units(code) <= mostLocks ? units(code) : 0;
}
/// The layers on an iced animal; 0 for anything else.
constexpr int iceLayers(GridType code) {
    const int layers = units(code) - mostLocks;
    return isAnimal(code) && layers >= 1 && layers <= mostIceLayers ? layers : 0;
}

} // namespace GridCode

/// What a cell is busy with. It takes part in matches, hints and drops only while it is idle.
enum class GridStatus {
    Idle = 0,
    WaitingToOpen = 1, ///< Just emptied, or just landed on; the next drop check makes it idle.
    Swapping = 2,
    DropThrough = 3,
    DropTarget = 4,
    SlideTarget = 5,
    Clearing = 6,
    Lifted = 7 ///< Being dealt anew; also the status of every place outside the board.
};

/// The shape of a cleared group.
enum class ClearMode {
    None = 2000,
    Three = 2001,
    FourInColumn = 2002,
    FourInRow = 2003,
    FiveInColumn = 2004,
    FiveInRow = 2005,
    Bent = 2006 ///< A T, an L or a cross.
};

/// Where an item moves. Down is towards the higher row numbers.
enum class DIRECTION { None = -1, Down = 0, Up = 1, Right = 2, Left = 3 };

/// Marks a cell whose item has left for the goal bar and so plays no clear motion.
enum class EffectType { None = 0, Collected = 1 };
