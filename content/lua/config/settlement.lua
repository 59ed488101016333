-- What the end of a mission pays and offers.

-- Coins for winning a level for the first time.
config.firstPassLevelReward = 50

-- The three packs offered from the third failure of a level on. Prices are cash.
config.failRecommoneBooster = {
    { id = -1010, amount = 3, price = 15 },
    { id = -1030, amount = 3, price = 12 },
    { id = -1031, amount = 3, price = 19 },
}

-- In debug mode, Play settles a level without playing it: 1 as won, -1 as lost.
config.debug_autoPassMission = 0
