/*
 * Shows a shop as a two-column table of packs read from the configuration, with an optional
 * first-gift offer above it, and carries out purchases. A tap goes from `bindPack` to
 * `onPurchase`, on to `BuyHelper`, and back through `grant` and `onPurchaseDone`. `touchEnabled`
 * is off while a purchase is pending and blocks both buying and closing. Subclasses change the
 * title and the packs through two virtual methods that `init` reaches.
 */
#include "game/components/buy/AddCoinPanel.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/buy/IAPData.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/sdk/SDK.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"

namespace act = rt::act;

namespace {

constexpr int columns = 2;
constexpr rt::Vec2 firstCell{-140, 227};
constexpr rt::Vec2 cellStep{284, -269};
constexpr float negligible = 0.000001f;
constexpr float freeCashScale = 1.2f;
constexpr float swapSeconds = 0.3f;

// Slots run left to right, then down. Slot 3 is column 1 of row 1, at (144, -42).
rt::Vec2 cellPosition(int slot) {
    return firstCell + cellStep * rt::Vec2(slot % columns, slot / columns);
}

void showVideo() {
    const auto onState = [](SDK::AdState state, SDK::AdInfo*) {
        if (state == SDK::AdState::Closed) SDK::didShownAd();
    };
    SDK::showAds(SDK::AdPlacement::AarkiAward, onState, static_cast<float>(SDK::getShowAdInterval()));
}

// Stands outside the panel because a payment may be confirmed when the shop no longer exists.
void grant(const IAPData& pack) {
    SoundHelper::getInstance()->playEffect("GetThings");
    FirstGifts::applyGift(pack.id);
    if (pack.callback) pack.callback();
}

} // namespace

bool AddCoinPanel::init() {
    if (!initWithLayout("addCash.json", "bg_img")) return false;
    setBlackLayerEnable(true);
    // Bound without a sound, so that a tap refused during a purchase stays silent; the handler
    // plays the sound itself.
    bindButton("closeBg_btn", noSound, [this] {
        if (!touchEnabled) return;
        SoundHelper::getInstance()->playEffect(closeSound);
        onExitBegin();
    });
    initText();
    table = getCashTable();
    getActionTarget()->addChild(table);
    return true;
}

void AddCoinPanel::initText() {
    setTitleKey("AddCoins_title");
}

const LuaVal& AddCoinPanel::getPack(int key, bool) const {
    return Config::at("buyCoin")[key];
}

void AddCoinPanel::onEnterBegin() {
    BigWhiteActionPanel::onEnterBegin();
    for (auto loop = cellLoops.rbegin(); loop != cellLoops.rend(); ++loop) (*loop)->play();
}

rt::Node* AddCoinPanel::getCashTable() {
    // The old loops belong to cells that are about to be replaced, so they are stopped and dropped
    // before the new cells add theirs.
    for (const rt::Ref<rt::ui::LayoutAction>& loop : cellLoops) loop->stop();
    cellLoops.clear();

    const bool hasFirstGift = Application::shared()->getUserData()->getIsFirstGiftAvailable();
    const LuaVal& order = Config::at("buyPanelIndex")[hasFirstGift ? "firstGift" : "full"];
    // While the first gift is on offer, the top row is left to it and the packs begin at slot 2,
    // at (-140, -42).
    const int firstSlot = hasFirstGift ? columns : 0;

    auto* cells = rt::make<rt::ui::Widget>();
    for (int i = 0; i < order.length(); ++i) {
        // Lua lists count from 1, hence `i + 1`. The position below follows from `i` alone, so a
        // cell that failed to load leaves a gap instead of moving the others up.
        rt::Node* cell = getCashCell(getPack(order[i + 1].getInt(), i + 1 == order.length()));
        if (!cell) continue;
        cell->setPosition(cellPosition(firstSlot + i));
        cells->addChild(cell);
    }
    showFirstGiftCell(hasFirstGift);
    return cells;
}

rt::Node* AddCoinPanel::getCashCell(const LuaVal& pack) {
    const int coins = pack["coin"].getInt();
    // Coins win when a pack has both. A missing or negative cash amount ends up as 0, which the
    // cell shows as the free-cash text instead of a number.
    const int amount = coins > 0 ? coins : std::max(pack["cash"].getInt(), 0);
    const LuaVal& badge =
        pack["recommondPath"].isString() ? pack["recommondPath"] : Config::at("images.plist.empty");
    return getCashCell(IAPData::create(pack["id"].getString(), static_cast<float>(amount),
                                       pack["price"].getFloat(), pack["priceDes"].getString(),
                                       badge.getString(), pack["iconPath"].getString(),
                                       pack["discountPath"].getString()));
}

rt::Node* AddCoinPanel::getCashCell(IAPData* pack) {
    rt::ui::Widget* cell = rt::ui::readLayout("addCashCell.json");
    if (!RT_ASSERT(cell, "read addCashCell.json failed!")) return nullptr;
    cell->setName(pack->id);

    const LayoutView view(cell);
    view.setImage("recommend_img", pack->recommondPath);
    view.setImage("onsell_img", pack->discountPath);
    view.setImage("gem_img", pack->iconPath);

    // A price of practically zero counts as free: the price text is blanked and a picture is hung
    // on its label instead.
    const bool free = pack->price <= negligible;
    view.setText("money_lbf", FontType::FONT_OUTLINE_BLUE, free ? "" : pack->priceDes);
    if (rt::Node* label = free ? view.widget("money_lbf") : nullptr)
        label->addChild(rt::make<rt::ui::Image>("graphResources/fonts/fntFree.png"));

    if (pack->amount >= negligible) {
        // `%g` drops the empty decimals of the float, so 500.0 reads "500".
        view.setText("cash_lbf", FontType::FONT_NUMBER_PRICENUM, rt::format("%g", pack->amount));
    } else if (rt::Node* label = view.widget("cash_lbf")) {
        label->setScale(freeCashScale);
        view.setKey("cash_lbf", FontType::FONT_OUTLINE_GOLD, "addCashPanel_FreeCash");
    }

    bindPack(view, "bg_img", pack);
    // Only collected here; `onEnterBegin` starts the loops when the panel comes in.
    if (rt::ui::LayoutAction* loop = rt::ui::LayoutAction::find(cell, "loop")) cellLoops.emplace_back(loop);
    return cell;
}

// The offer is filled in and bound either way; `available` only decides whether it is enabled.
void AddCoinPanel::showFirstGiftCell(bool available) {
    IAPData* offer = FirstGifts::getFirstGiftIAPData();
    bindPack(*this, "firstGift_img", offer);
    setText("price_lbf", FontType::FONT_OUTLINE_BLUE, offer->priceDes);
    setKey("oldPrice_lbf", FontType::FONT_BLUE, "FirstGifts_oldPrice");
    setEnabled("firstGift_img", available);
}

void AddCoinPanel::bindPack(const LayoutView& view, std::string_view name, IAPData* pack) {
    // The handler holds a strong reference, which keeps the pack alive as long as the button can
    // be tapped.
    view.bindButton(name, noSound, [this, pack = rt::Ref(pack)] {
        if (!touchEnabled) return;
        SoundHelper::getInstance()->playEffect(defaultSound);
        onPurchase(pack);
    });
}

void AddCoinPanel::onPurchase(IAPData* pack) {
    // The video is no purchase, so it leaves before the shop is locked.
    if (pack->id == IAPData::adId) return showVideo();
    // The shop may have been opened for a player whom a login has since replaced with one who has had it.
    if (pack->id == FirstGifts::getStoreId() &&
        !Application::shared()->getUserData()->getIsFirstGiftAvailable()) {
        setTouchable("firstGift_img", false);
        onPurchasedFirstGift();
        return FirstGifts::onPackageNotAvailable();
    }

    // Locked before the call, so that even an answer given immediately would unlock the shop
    // afterwards. The weak pointer lets the callback outlive the panel.
    touchEnabled = false;
    BuyHelper::getInstance()->buy(pack, [shop = rt::Weak(this)](IAPData* paid) {
        if (paid) grant(*paid); // The player has paid, even if the shop has closed since.
        if (shop) shop->onPurchaseDone(paid);
    });
}

void AddCoinPanel::onPurchaseDone(const IAPData* pack) {
    // Unlocks after a failed or cancelled purchase too, which arrives as null and has no further
    // effect.
    touchEnabled = true;
    if (!pack) return;

    // Looks for the store id anywhere within the pack's id, so a longer id that contains it counts
    // as well.
    const bool wasFirstGift = pack->id.find(FirstGifts::getStoreId()) != std::string::npos;
    // Its cell stays in view for a while yet, but the starter pack is sold only once.
    if (wasFirstGift) setTouchable("firstGift_img", false);

    auto* thanks = CommonPanel::createWithKey("BuyCashSuccess_content", "BuyCashSuccess_title",
                                              [](CommonPanel::ComponentType) {}, {}, {});
    if (!thanks) return;
    // The table is swapped and the success callback runs only once the player closes the thanks,
    // and neither happens if the shop is gone by then.
    thanks->addExitEvent(rt::whileAlive(this, [this, wasFirstGift] {
        if (wasFirstGift) onPurchasedFirstGift();
        if (buySuccessCallback) buySuccessCallback();
    }));
    PanelManager::sharePanelManager()->addPanel(thanks, PanelManager::NonBlocking);
}

// The offer fades out while growing, as the table slides down by a window's height. A newly built
// table then comes in from above: at a height of 960, the old one moves to -960 and the new one
// from 960 to 0. Building it anew also reads again whether the gift is available, which decides
// the row the packs start in.
void AddCoinPanel::onPurchasedFirstGift() {
    if (rt::Node* offer = widget("firstGift_img"))
        offer->run(act::together({act::fadeTo(swapSeconds, 0), act::scaleTo(swapSeconds, 2)}));

    const float height = rt::windowSize().height;
    const auto replaceTable = [this, height] {
        table->remove();
        table = getCashTable();
        table->setY(height);
        getActionTarget()->addChild(table);
        table->run(act::moveTo(swapSeconds, {0, 0}));
    };
    table->run(act::sequence({act::moveBy(swapSeconds, {0, -height}), act::call(replaceTable)}));
}
