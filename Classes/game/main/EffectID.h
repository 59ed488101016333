/*
 * Numbers the effects explicitly, with gaps at 9 and 26, so adding a name leaves the other values
 * unchanged.
 */
#pragma once

/// What `EffectManager::playItem` can show.
enum class EffectID {
    None = 0,
    Clear = 1,
    RowRocket = 2,
    ColumnRocket = 3,
    ThreeRowRocket = 4,
    ThreeColumnRocket = 5,
    // Has no armature of its own; playItem builds it from a row rocket, a column rocket and a
    // flash.
    CrossRocket = 6,
    Bomb9 = 7,
    Bomb13 = 8,
    ThreeRocketIntro = 10,
    Ice = 11, ///< Also the sun booster.
    Convert = 12,
    Cage = 13,
    Stone = 14,
    Magma = 15,
    Crate = 16, ///< Shows nothing.
    Crystal = 17,
    GreenLeafClear = 18,
    LeafClear = 19,
    GreenLeafGrow = 20,
    Shears = 21,
    MagicWand = 22,
    Brush = 23,
    Nets = 24,
    Claw = 25,
    StarLanding = 27,
    MatchTip = 28,
    CrossFlash = 29,
    Select = 30,
    BossDead = 31
};
