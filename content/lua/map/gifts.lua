-- Which gift package is offered after the first win of a mission.

GiftPackage = {}

local offers = {
    [1] = { index = 0, name = "freePackage" },
    [16] = { index = 1, name = "luckyPackage" },
    [36] = { index = 2, name = "vipPackage" },
    [66] = { index = 3, name = "luckyPackage" },
    [106] = { index = 4, name = "vipPackage" },
    [156] = { index = 5, name = "luckyPackage" },
    [206] = { index = 6, name = "vipPackage" },
}

-- Gives the package's index in the player's record and its name in config.giftPackage; -1 for none.
function GiftPackage.getGiftByMission(mission)
    local offer = offers[mission]
    if not offer or FirstGift.isGiftPackagePurchased(offer.index) then return -1, "" end
    return offer.index, offer.name
end
