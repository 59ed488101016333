/*
 * Changes the coin shop's title and packs to those of the cash shop, with a video offer replacing
 * the last pack while ads are enabled.
 */
#include "game/components/buy/AddCashPanel.h"

#include "Config.h"
#include "game/components/buy/IAPData.h"
#include "game/sdk/SDK.h"

void AddCashPanel::initText() {
    setTitleKey("AddGems_title");
}

const LuaVal& AddCashPanel::getPack(int key, bool isLast) const {
    const LuaVal& packs = Config::at("buyCash");
    const LuaVal& video = packs[IAPData::adId];
    return isLast && SDK::isAdBannerEnabled() && !video.isNil() ? video : packs[key];
}
