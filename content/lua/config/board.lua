-- The board and its effects. Times are in seconds, lengths in points. `config.grid` lists only what differs from
-- the defaults in Classes/ConfigGrid.h; `config.effect` has no defaults.

config.grid = {
    -- Half a cell and the frame's rim.
    itemGridOffsetX = 54,
    itemGridOffsetY = 54,

    SWAP_TIME = 0.15,
    GRID_CLEAR_TO_BIG_TIME = 0.13,
    GRID_CLEAR_TO_SMALL_TIME = 0.15,
    BOMB_TIME = 0.16,
    -- Just longer than the clear motion, so that the drop need not wait for the next status check.
    CHECK_DROP_DEALY_TIME = 0.3,

    DROP_SPEED = 620,
    DROP_TILT_SPEED = 900,
    DROP_G_SPEED = 2600,
    DROP_MAX_SPEED = 1800,
    GRID_START_DROP_DURATION = 0.8,

    boosterScaleToBigDuration = 0.16,
    boosterScaleToBig = 1.4,
    boosterScaleToSmallDuration = 0.1,
    boosterScaleToSmall = 1.1,
    GRAND_FINAL_POWER_UP_DELAY_GAP = 0.25,
    BOSS_ATTACK_EFFECT_DURATION = 0.7,

    -- The moment at which each tool strikes in its animation.
    inGameClipDelayTime = 0.6,
    inGameNetsDelayTime = 0.6,
    inGameBrushDelayTime = 0.6,
    inGameMagicWandDelayTime = 0.6,
    inGameShearsDelayTime = 0.6,
    inGameSunDelayTime = 0.15,

    floor = {
        ani = { path = "effect/floor.ExportJson" },
        bg = { path = "armature/sand.ExportJson", name = "sand", { act = "1" }, { act = "2" }, { act = "3" } },
    },
}

config.effect = {
    RocketOffset = 150,
    flyTime = 0.42,

    jumpOffsetX = 20,
    jumpOffsetY = 60,
    jumpDuration = 0.6,

    grandFinaleflyTime = 0.4,
    grandFinaleflyDelay = 0.1,
    grandFinaleflyCount = 3,
    grandFinaleflyInterval = 0.1,
    grandFinaleOriginalX = 100,
    grandFinaleOriginalY = 920,
    grandFinaleStarDefaultScale = 0,
    grandFinaleStarToBigScale = 1.2,
    grandFinaleStarToBigDuration = 0.2,
    grandFinaleStarWaitTime = 0.1,
    grandFinaleStarflyTime = 0.6,
    grandFinaleStarflyRate = 0.7,
    grandFinaleStarFlyOffsetX = 120,

    comboShowTime = 0.2,
    comboDurationTime = 0.8,
    comboUpTime = 0.3,

    collectFlyBeginToBigDuration = 0.1,
    collectFlyBeginToBigScale = 1.2,
    collectFlyOffsetX = 100,
    collectFlyBaseTime = 0.5,
    collectFlyUnitTime = 0.03,
    collectFlyRate = 0.7,
    collectFlyBigScale = 1.3,
    collectFlyBigDuration = 0.4, -- These two durations are shares of the flight.
    collectFlySmallScale = 0.6,
    collectFlySmallDuration = 0.6,

    matchTipsFadeInDuration = 0.2,
    matchTipsShowTime = 0.7,
    matchTipsMoveToTopDuration = 0.3,
    matchTipsMoveOffsetY = 80,
    matchTipsFadeOutDuration = 0.3,

    transformScaleToSmallDuration = 0.15,
    transformScaleToBigDuration = 0.2,

    clearEffectScale = 1,
    bomb9EffectScale = 0.65,
    bomb13EffectScale = 1,

    inGameClipSpeedScale = 1,
    inGameNetsSpeedScale = 1,
    inGameBrushSpeedScale = 1,
    inGameMagicWandSpeedScale = 1,
    inGameShearsSpeedScale = 1,
    inGameSunSpeedScale = 1,
}
