-- The board and its effects. Times are in seconds, lengths in points. `config.grid` lists only what differs from
-- the defaults in Classes/ConfigGrid.h; `config.effect` has no defaults.

config.grid = {
    -- Half a cell and the frame's rim.
    itemGridOffsetX = 54,
    itemGridOffsetY = 54,
    -- Just longer than the clear motion, so that the drop need not wait for the next status check.
    CHECK_DROP_DEALY_TIME = 0.52,
}

config.effect = {
    RocketOffset = 150,
    flyTime = 0.55,

    jumpOffsetX = 20,
    jumpOffsetY = 60,
    jumpDuration = 0.8,

    grandFinaleflyTime = 0.5,
    grandFinaleflyDelay = 0.1,
    grandFinaleflyCount = 3,
    grandFinaleflyInterval = 0.1,
    grandFinaleOriginalX = 100,
    grandFinaleOriginalY = 920,
    grandFinaleStarDefaultScale = 0.5,
    grandFinaleStarToBigScale = 1.2,
    grandFinaleStarToBigDuration = 0.2,
    grandFinaleStarWaitTime = 0.1,
    grandFinaleStarflyTime = 0.6,
    grandFinaleStarflyRate = 2,
    grandFinaleStarFlyOffsetX = 120,

    comboShowTime = 0.2,
    comboDurationTime = 0.8,
    comboUpTime = 0.3,

    collectFlyBeginToBigDuration = 0.15,
    collectFlyBeginToBigScale = 1.2,
    collectFlyOffsetX = 100,
    collectFlyBaseTime = 0.55,
    collectFlyUnitTime = 0.03,
    collectFlyRate = 2,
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
    bomb9EffectScale = 1,
    bomb13EffectScale = 1,

    inGameClipSpeedScale = 1,
    inGameNetsSpeedScale = 1,
    inGameBrushSpeedScale = 1,
    inGameMagicWandSpeedScale = 1,
    inGameShearsSpeedScale = 1,
    inGameSunSpeedScale = 1,
}
