/*
 * Presents the starter pack and the gift packages, sells them and hands out the goods. An offer's
 * config is decoded into a panel configuration whose button callback checks at the tap that the
 * offer still stands. A priced pack then goes through BuyHelper, while a free one is granted on
 * the spot; both end in applyGift, which looks the product up by id and adds its contents to the
 * player. For a gift package the purchase is recorded after the goods are granted. What the
 * scripts choose for a mission yields to the starter pack as long as that is available, except
 * after mission 1.
 */
#include "game/components/firstgifts/FirstGifts.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/buy/IAPData.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/sdk/Tracker.h"
#include "runtime/core/Log.h"

namespace {

constexpr const char* starterPackId = "start_package";
constexpr const char* freePackageId = "free_package";

UserData& player() {
    return *Application::shared()->getUserData();
}

/// False when the product holds nothing.
bool grantContents(const LuaVal& product) {
    const bool refill = product["refill"].getBoolean();
    const LuaVal::Children& boosters = product["booster"].children();
    const int cash = product["cash"].getInt();
    const int coins = product["coin"].getInt();

    if (refill) player().maxEnergy();
    // Entries are added one by one, so a booster id that is listed twice adds up.
    for (const auto& [key, booster] : boosters)
        player().addBoosterNumber(booster["id"].getInt(), booster["num"].getInt());
    if (cash > 0) player().addCash(static_cast<float>(cash));
    if (coins > 0) player().addCoin(static_cast<float>(coins));
    // A booster list counts as content by having entries, whatever their numbers. A product with
    // 500 coins and nothing else gives true.
    return refill || !boosters.empty() || cash > 0 || coins > 0;
}

std::vector<FirstGiftsPanel::GiftItem> listItems(const LuaVal& offer) {
    const Language& language = *Application::shared()->getLanguage();
    std::vector<FirstGiftsPanel::GiftItem> items;
    // The order is refill, cash, boosters, and the length of the list picks the panel's
    // arrangement: a refill and two boosters make three items and so `layout3`. Coins get no item.
    if (offer["refill"].getBoolean())
        items.push_back({"refill_img", "graphResources/heartLight.png", "refill_lbf",
                         language.getValue("FirstGift_refill")});
    if (const int cash = offer["cash"].getInt(); cash > 0)
        items.push_back({"cash_img", "graphResources/cashLight.png", "cash_lbf",
                         rt::format("%d %s", cash, language.getValue("FirstGift_cash").c_str())});

    int number = 0;
    // The widgets are numbered by place in the list, not by booster id: the first booster fills
    // `booster1_img` and `booster1Num_lbf`, while its id picks the picture.
    for (const auto& [key, booster] : offer["booster"].children()) {
        ++number;
        items.push_back({rt::format("booster%d_img", number),
                         rt::format("graphResources/bigBooster/%d.png", booster["id"].getInt()),
                         rt::format("booster%dNum_lbf", number), std::to_string(booster["num"].getInt())});
    }
    return items;
}

/// Ends the offer that the map holds open; the scripts then offer it no more.
void recordPackageBought(int package) {
    player().setGiftPackagePurchased(package);
    // The guest may have bought it and signed in as a player whose map holds another offer open, which stays.
    if (player().getCurrentpackage() == package) player().setCurrentPackagePurchased(package);
}

IAPData* packFor(const LuaVal& offer, std::string iconPath) {
    return IAPData::create(offer["id"].getString(), 1, offer["price"].getFloat(),
                           offer["priceDes"].getString(), "", std::move(iconPath), "");
}

/// `grant` runs when the pack has been paid for, even if the panel has closed since.
void sell(IAPData* pack, FirstGiftsPanel* panel, std::function<void(IAPData*)> grant) {
    // The store may answer long after the tap, so the panel is held weakly and closed only if it
    // still exists. A null pack ends the sale with nothing granted and the panel left as it is.
    BuyHelper::getInstance()->buy(pack, [panel = rt::Weak(panel), grant = std::move(grant)](IAPData* paid) {
        if (!paid) return;
        if (panel) panel->onExitBegin();
        grant(paid);
    });
}

void present(FirstGiftsPanel* panel, const FirstGiftsPanel::Configure& configure) {
    // A panel whose layout could not be read is not queued.
    if (panel->initWithConfig(configure))
        PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}

} // namespace

bool FirstGifts::applyGift(const std::string& id) {
    const LuaVal* found = Config::shared()->getProduct(id);
    if (!RT_ASSERT(found, "purchase done, but the id not exist.")) return false;
    const LuaVal& product = *found;

    const bool granted = grantContents(product);
    // Compares the id in the product, since the one passed in may carry the store's prefix. The
    // starter pack is marked as sold whether or not it held anything.
    if (product["id"] == starterPackId) player().setIsFirstGiftAvailable(false);
    // Only the free package is reported here, and only when it gave something and has no price.
    if (granted && product["price"].getDouble() <= 0 && product["id"] == freePackageId)
        Tracker::onEarn(Tracker::EarnType::FreePackage, product["coin"].getInt(), product["cash"].getInt());
    return true;
}

std::string FirstGifts::getStoreId() {
    const LuaVal& id = Config::at("firstGift.id");
    return id.isString() ? id.getString() : "";
}

IAPData* FirstGifts::getFirstGiftIAPData() {
    const LuaVal& offer = Config::at("firstGift");
    return packFor(offer, offer["iconPath"].getString());
}

void FirstGifts::onFirstGiftPurchased(IAPData* pack) {
    applyGift(pack->id);
}

// Fills everything that the config can supply; the caller still has to set `onGetNow`.
void FirstGifts::decodeGiftConfig(const LuaVal& offer, FirstGiftsPanel::Configure* configure) {
    configure->uiFileName = offer["uiFileName"].getString();
    configure->discountIconPath = offer["discountIconPath"].getString();
    configure->titleKey = offer["titleKey"].getString();
    configure->buttonKey = offer["buttonKey"].getString();
    configure->tipKey = offer["tipKey"].getString();
    configure->closeBtnEnable = offer["closeBtnEnable"].getBoolean();
    configure->oldPriceKey = offer["oldPriceKey"].getString();
    configure->nowPriceKey = offer["nowPriceKey"].getString();
    configure->explantationKey = offer["explantationKey"].getString();
    configure->items = listItems(offer);
}

void FirstGifts::showFirstGifts() {
    FirstGiftsPanel* panel = FirstGiftsPanel::create();
    FirstGiftsPanel::Configure configure;
    decodeGiftConfig(Config::at("firstGift"), &configure);
    // From here on fixed values replace what was decoded. Only the explanation text and the list
    // of items still come from the config.
    configure.uiFileName = FirstGiftsPanel::defaultLayout;
    configure.discountIconPath = "graphResources/discount_88.png";
    configure.titleKey = "FirstGifts_title";
    configure.buttonKey = "FirstGifts_btnWord";
    configure.tipKey = "";
    configure.closeBtnEnable = true;
    configure.oldPriceKey = "FirstGifts_oldPrice";
    configure.nowPriceKey = "FirstGifts_nowPrice";
    configure.onGetNow = [panel] {
        // Asked at the tap, not when the panel opens, because the pack may have been bought or the
        // player changed in between. The panel stays open under this refusal, unlike in
        // showByConfig.
        if (!player().getIsFirstGiftAvailable()) return onPackageNotAvailable();
        sell(getFirstGiftIAPData(), panel, onFirstGiftPurchased);
    };
    present(panel, configure);
}

void FirstGifts::showByConfig(const LuaVal& offer, std::function<bool()> isOnOffer,
                              std::function<void()> onBought) {
    const auto grant = [onBought = std::move(onBought)](IAPData* pack) {
        // The goods come first; the callback then marks the package as purchased.
        applyGift(pack->id);
        if (onBought) onBought();
    };

    FirstGiftsPanel* panel = FirstGiftsPanel::create();
    FirstGiftsPanel::Configure configure;
    decodeGiftConfig(offer, &configure);
    // Holds its own copy of the offer, because the tap comes after this function has returned and
    // the caller's reference may be gone.
    configure.onGetNow = [panel, offer, isOnOffer = std::move(isOnOffer), grant] {
        // A login since the offer came up may have brought a player to whom it is not on offer.
        if (!isOnOffer()) {
            panel->onExitBegin();
            return onPackageNotAvailable();
        }
        IAPData* pack = packFor(offer, "");
        // A price above zero goes to the store, and the panel closes once that has been paid. At
        // zero there is nothing to wait for: the panel closes and the goods are granted at once.
        if (pack->price > 0) return sell(pack, panel, grant);
        panel->onExitBegin();
        grant(pack);
    };
    present(panel, configure);
}

void FirstGifts::showGiftPackageByMission(int mission) {
    const PackageChoice choice = askScriptForPackage(mission);
    const LuaVal& offer = Config::at("giftPackage")[choice.name];
    // The default choice, index -1 with an empty name, means that there is no offer; a name
    // without an entry in the config is treated alike.
    if (choice.name.empty() || choice.index < 0 || offer.isNil()) return;

    // After mission 1 the package stands on its own: it goes ahead of the starter pack, does not
    // become the map's current package, and depends only on its own purchased mark.
    if (mission == 1)
        return showByConfig(
            offer, [index = choice.index] { return !player().isGiftPackagePurchased(index); },
            [index = choice.index] { player().setGiftPackagePurchased(index); });
    if (player().getIsFirstGiftAvailable()) return showFirstGifts();

    // An open package is not replaced. With none open and a choice of 2, package 2 becomes the
    // current one, and the tap succeeds only while 2 is still current and not purchased.
    if (!player().isTherePackageExist()) player().setCurrentPackage(choice.index);
    const int package = player().getCurrentpackage();
    // It is the offer that the map holds open, and another player's may be another, or none.
    const auto isOpen = [package] {
        return player().getCurrentpackage() == package && !player().isGiftPackagePurchased(package);
    };
    showByConfig(offer, isOpen, [package] { recordPackageBought(package); });
}

void FirstGifts::onPackageNotAvailable() {
    PanelManager::sharePanelManager()->addPanel(
        CommonPanel::createWithKey("FirstGift_buyFailed_title", "FirstGift_buyFailed_content", {}, {}),
        PanelManager::NonBlocking);
}
