/*
 * Charges the player for boosters and adds them to the player's stock, or opens the matching shop
 * when the money is short. A purchase is frozen into an `Order`, which is tried at once and, if
 * that fails, a second time from the shop's callback. The same class hands out free boosters and
 * builds the panel that introduces a new one, whose button posts to the social feed.
 */
#include "game/components/booster/BoosterHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/social/Social.h"
#include "engine/util/SoundHelper.h"
#include "game/components/booster/UnlockBooster.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/panel/PanelManager.h"
#include "game/grid/ItemFactroy.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"

namespace {

constexpr int freeBoosters = 2;
constexpr int newBoosterFeed = 14;

const GoodsInfo& goodsOf(GridType booster) {
    return Application::shared()->getLanguage()->getGoods(booster);
}

/// Some boosters and what they cost, for the player who asked for them.
struct Order {
    GridType booster;
    int count;
    bool inCoins;
    float price;
    UserData::SocialInfo owner;

    // The owner is compared before anything is charged, and boosters are added only after the
    // charge went through, so a false result leaves the stock untouched.
    bool settle() const {
        UserData& player = *Application::shared()->getUserData();
        // A sign-in while the shop was open may have loaded a player who asked for nothing, or has it.
        if (player.getSocialInfo() != owner) return false;
        if (!(inCoins ? player.subCoin(price) : player.subCash(price))) return false;
        player.addBoosterNumber(booster, count);
        return true;
    }
};

// The panel closes only after a post that succeeded; after a failed one it stays open and the
// player can try again.
void share(UnlockBooster* panel, const Social::Parameters& about) {
    const auto onShared = rt::whileAlive(panel, [panel](Partner::Action* post) {
        if (post && post->succeeded()) panel->startExit();
    });
    Social::shared()->postFeed(newBoosterFeed, about, true, onShared, panel->getShareBtnPosition());
}

} // namespace

BoosterHelper* BoosterHelper::getInstance() {
    static auto& instance = *new BoosterHelper;
    return &instance;
}

void BoosterHelper::buyBooster(GridType booster, int count, std::function<void()> onBought) {
    const GoodsInfo& goods = goodsOf(booster);
    // A coin price takes precedence over a cash price. Three boosters at 300 coins make an order
    // of 900 coins; with a coin price of 0 and a cash price of 5 they make 15 cash.
    const bool inCoins = goods.coin > 0;
    const Order order{booster, count, inCoins,
                      static_cast<float>(count) * (inCoins ? goods.coin : goods.cash),
                      Application::shared()->getUserData()->getSocialInfo()};

    if (order.settle()) {
        SoundHelper::getInstance()->playEffect("GetThings");
        if (onBought) onBought();
        return;
    }

    // Holds its own copy of the order, because `buyBooster` has returned by the time the shop
    // calls back. The price stays the one worked out above. This second try does not open the shop
    // again, so a player who is still short gets nothing and `onBought` is not called.
    const auto tryAgain = [order, onBought = std::move(onBought)] {
        if (order.settle() && onBought) onBought();
    };
    if (inCoins)
        BuyHelper::getInstance()->showBuyCoinPanelAutoExit(tryAgain);
    else
        BuyHelper::getInstance()->showBuyCashPanelAutoExit(tryAgain);
}

void BoosterHelper::giveBooster(GridType booster) {
    Application::shared()->getUserData()->addBoosterNumber(booster, freeBoosters);
}

PanelBase* BoosterHelper::showUnlockBooster(GridType booster) {
    UnlockBooster* panel = UnlockBooster::create();
    if (!panel) return nullptr;

    const GoodsInfo& goods = goodsOf(booster);
    // The sheet has to be loaded before the picture is looked up by its frame name.
    rt::FrameCache::shared().addSheet("animalPic.plist");
    panel->setBoosterImg(rt::Sprite::fromFrameName(ItemFactroy::getItemPicName(booster)));
    panel->setBoosterNum(booster);
    panel->setBoosterDescription(goods.des);

    const Social::Parameters about{{"id", std::to_string(booster)}, {"itemName", goods.name}};
    panel->setContinueCallback([panel, about] { share(panel, about); });
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
    return panel;
}
