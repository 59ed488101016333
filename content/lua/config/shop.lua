-- What the store sells, and what cash buys. A product's store id is the package's id, a dot and its own id.

config.images.plist = { empty = "graphResources/empty.png" }

local function priced(dollars, product)
    product.price = dollars
    product.priceDes = ("$%.2f"):format(dollars)
    return product
end

-- The larger packs give more for the money, and say how much more.
local tiers = {
    { dollars = 0.99, units = 10 },
    { dollars = 4.99, units = 55, bonus = 10 },
    { dollars = 9.99, units = 120, bonus = 20, badge = "popular" },
    { dollars = 19.99, units = 260, bonus = 30 },
    { dollars = 49.99, units = 700, bonus = 40 },
    { dollars = 99.99, units = 1500, bonus = 50, badge = "best" },
}

local function packs(currency, perUnit)
    local list = {}
    for index, tier in ipairs(tiers) do
        list[index] = priced(tier.dollars, {
            id = currency .. index,
            [currency] = tier.units * perUnit,
            iconPath = ("shop/%s%d.png"):format(currency, index),
            discountPath = tier.bonus and ("shop/bonus%d.png"):format(tier.bonus),
            recommondPath = tier.badge and ("shop/%s.png"):format(tier.badge),
        })
    end
    return list
end

config.buyCoin = packs("coin", 100)
config.buyCash = packs("cash", 1)
config.buyCash.ad = { id = "ad", iconPath = "shop/video.png" }

-- The packs on show while the starter pack takes the first row, and after it has been bought.
config.buyPanelIndex = { firstGift = { 1, 2, 3, 4 }, full = { 1, 2, 3, 4, 5, 6 } }

-- The offer panel arranges its goods by their number: cash, then boosters, and from four goods on a refill too.
config.firstGift = priced(1.99, {
    id = "start_package",
    refill = true,
    cash = 100,
    booster = { { id = -1010, num = 5 }, { id = -1011, num = 3 } },
    explantationKey = "FirstGifts_explantation",
})

local function giftPackage(name, dollars, discount, offer)
    offer.id = name .. "_package"
    offer.uiFileName = "firstGifts.json"
    offer.discountIconPath = ("graphResources/discount_%s.png"):format(discount)
    offer.closeBtnEnable = dollars > 0
    offer.buttonKey = dollars > 0 and "FirstGifts_btnWord" or "GiftPackage_collect"
    for _, text in ipairs { "title", "tip", "oldPrice", "nowPrice", "explantation" } do
        offer[text .. "Key"] = ("GiftPackage_%s_%s"):format(name, text)
    end
    return priced(dollars, offer)
end

config.giftPackage = {
    freePackage = giftPackage("free", 0, "free", { cash = 10, coin = 300, booster = { { id = -1010, num = 1 } } }),
    luckyPackage = giftPackage("lucky", 2.99, 60, {
        cash = 40,
        booster = { { id = -1012, num = 2 }, { id = -1030, num = 3 } },
    }),
    vipPackage = giftPackage("vip", 9.99, 70, {
        refill = true,
        cash = 180,
        booster = { { id = -1011, num = 5 }, { id = -1013, num = 3 }, { id = -1032, num = 5 } },
    }),
}

config.firstLoginFb = { cash = 5, coin = 500 }

-- In cash: one life, and the sixth slot.
config.addLife = { heartPrice = 2, upgradePrice = 30 }

-- How many of a new booster its panel says the player gets.
config.giveBooster = { boosterNum = 2 }
