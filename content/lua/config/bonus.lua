-- The daily bonus and the prize wheel. In both draws the first entry counts one more than its probability, and
-- the last one less.

local function picture(currency, size)
    return ("graphResources/prize/%s%d.png"):format(currency, size)
end

local function card(probability, currency, amount, size)
    return {
        probability = probability,
        bonusType = currency,
        bonusAmount = amount,
        iconPath = picture(currency, size),
        price = 3,
    }
end

config.dailyBonus = {
    rand = {
        card(29, "coin", 100, 1),
        card(28, "coin", 250, 2),
        card(12, "coin", 600, 3),
        card(16, "cash", 2, 1),
        card(11, "cash", 4, 2),
        card(4, "cash", 12, 3),
    },
    -- The panel's strip of days has these currencies painted on it.
    continueLogin = {
        { type = "coin", amount = 50 },
        { type = "coin", amount = 100 },
        { type = "coin", amount = 150 },
        { type = "coin", amount = 250 },
        { type = "cash", amount = 3 },
    },
}

-- Sector `id` of eight is under the pointer when the wheel has turned by (id - 1) eighths. The wheel never stops on
-- the line between two.
local function sector(id, probability, currency, amount, size, isTopPrize)
    local middle, reach = (id - 1) * 45, 19
    return {
        id = id,
        probability = probability,
        bonusType = currency,
        bonusAmount = amount,
        viewPath = picture(currency, size),
        startRotation = (middle - reach) % 360,
        endRotation = middle + reach,
        isBigestBonus = isTopPrize,
    }
end

config.turnTable = {
    bonus = {
        sector(1, 1, "cash", 30, 3, true),
        sector(2, 24, "coin", 100, 1),
        sector(3, 14, "cash", 2, 1),
        sector(4, 10, "coin", 500, 2),
        sector(5, 6, "cash", 8, 2),
        sector(6, 26, "coin", 200, 1),
        sector(7, 14, "cash", 3, 1),
        sector(8, 5, "coin", 1000, 3),
    },
    chipSum = { 1, 5, 20 },
    -- By the chips in the pack.
    chipPrice = { [1] = 4, [5] = 18, [20] = 68 },
}
