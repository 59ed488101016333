#pragma once

class LuaVal;

/// The tuning of the board's effects, known as `Config::EffectConfig`. Each field is named after its key
/// under `config.effect`; a missing key gives 0. Times are in seconds, lengths in points.
struct ConfigEffect {
    static ConfigEffect from(const LuaVal& table);

    // Rockets: how far past the border they fly, and for how long.
    int RocketOffset = 0;
    float flyTime = 0;

    // The flight of the bonus run's star.
    float grandFinaleStarflyTime = 0;

    // The floating score.
    float jumpOffsetX = 0;
    float jumpOffsetY = 0;
    float jumpDuration = 0;

    // The bonus run's particles and star.
    float grandFinaleflyTime = 0;
    float grandFinaleflyDelay = 0;
    int grandFinaleflyCount = 0;
    float grandFinaleflyInterval = 0;
    float grandFinaleOriginalX = 0;
    float grandFinaleOriginalY = 0;
    float grandFinaleStarflyRate = 0;
    float grandFinaleStarDefaultScale = 0;
    float grandFinaleStarToBigDuration = 0;
    float grandFinaleStarToBigScale = 0;
    float grandFinaleStarWaitTime = 0;
    float grandFinaleStarFlyOffsetX = 0;

    // The combo banner.
    float comboShowTime = 0;
    float comboDurationTime = 0;
    float comboUpTime = 0;

    // A collected item on its way to the goal bar.
    float collectFlyBeginToBigDuration = 0;
    float collectFlyBeginToBigScale = 0;
    float collectFlyOffsetX = 0;
    float collectFlyBaseTime = 0;
    float collectFlyUnitTime = 0;
    float collectFlyRate = 0;
    float collectFlyBigScale = 0;
    float collectFlyBigDuration = 0;
    float collectFlySmallScale = 0;
    float collectFlySmallDuration = 0;

    // The praise for a match.
    float matchTipsFadeInDuration = 0;
    float matchTipsShowTime = 0;
    float matchTipsMoveToTopDuration = 0;
    float matchTipsMoveOffsetY = 0;
    float matchTipsFadeOutDuration = 0;

    // An item turning into another.
    float transformScaleToSmallDuration = 0;
    float transformScaleToBigDuration = 0;

    // Sizes of the clear and bomb effects.
    float clearEffectScale = 0;
    float bomb13EffectScale = 0;
    float bomb9EffectScale = 0;

    // Speeds of the boosters' animations.
    float inGameClipSpeedScale = 0;
    float inGameNetsSpeedScale = 0;
    float inGameBrushSpeedScale = 0;
    float inGameMagicWandSpeedScale = 0;
    float inGameShearsSpeedScale = 0;
    float inGameSunSpeedScale = 0;
};
