#pragma once

#include "game/components/firstgifts/FirstGiftsPanel.h"

#include <functional>
#include <string>

class IAPData;
class LuaVal;
struct lua_State;

/// The offers beside the shop: the starter pack, which is sold once, and the gift packages that the scripts
/// choose for a mission. Every purchase in the game gets its goods from `applyGift`.
class FirstGifts final {
public:
    /// Grants what a product contains. The id may carry the store's prefix. False when no product has that
    /// id, and nothing was granted.
    static bool applyGift(const std::string& id);

    /// The starter pack's id, without the store's prefix.
    static std::string getStoreId();
    static IAPData* getFirstGiftIAPData();
    static void onFirstGiftPurchased(IAPData* pack);

    static void decodeGiftConfig(const LuaVal& offer, FirstGiftsPanel::Configure* configure);
    static void showFirstGifts();
    /// `isOnOffer` tells, at the tap, whether the player who is signed in then may still buy it.
    static void showByConfig(const LuaVal& offer, std::function<bool()> isOnOffer,
                             std::function<void()> onBought);
    /// Shows the offer that the script `GiftPackage` has for the end of that mission, if any.
    static void showGiftPackageByMission(int mission);
    static void onPackageNotAvailable();

    /// Makes the script table `FirstGift`.
    static void registerFirstGift(lua_State* L);

private:
    struct PackageChoice {
        int index = -1;
        std::string name; ///< Its key in `config.giftPackage`.
    };

    static PackageChoice askScriptForPackage(int mission);
};
