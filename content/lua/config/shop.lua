-- What the store sells. A product's store id is the package's id, a dot and its own id.

local function pack(id, currency, amount, dollars)
    return { id = id, [currency] = amount, price = dollars, priceDes = ("$%.2f"):format(dollars - 0.01) }
end

config.buyCoin = {
    pack("coin1", "coin", 1000, 1),
    pack("coin2", "coin", 5500, 5),
    pack("coin3", "coin", 12000, 10),
    pack("coin4", "coin", 26000, 20),
}

config.buyCash = {
    pack("cash1", "cash", 10, 1),
    pack("cash2", "cash", 55, 5),
    pack("cash3", "cash", 120, 10),
    pack("cash4", "cash", 260, 20),
}

config.firstGift = { id = "firstgift", price = 1, priceDes = "$0.99", cash = 50, coin = 2000, refill = true }

config.giftPackage = {
    luckyPackage = { id = "lucky", price = 3, priceDes = "$2.99", cash = 60, coin = 3000 },
    vipPackage = { id = "vip", price = 10, priceDes = "$9.99", cash = 200, coin = 12000, refill = true },
    freePackage = { id = "free", price = 0, priceDes = "", cash = 5, coin = 300 },
}
