/*
 * Runs the rules behind TurnTablePanel: it reads the sectors from the config, settles the chip,
 * draws and grants the prize, and then has the Turnner spin to the drawn sector. The outcome is
 * thus fixed before the wheel moves. The panel's buttons are locked from the roll until the result
 * view exits. Chips also come from packs bought for cash and from money spent in the store, and
 * changes of the user data reach the panel's counter through onUserDataChange.
 */
#include "game/components/turntable/TurnTableHelper.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/app/ftue/FTUEManagerBase.h"
#include "engine/iap/IAP.h"
#include "engine/social/Social.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/turntable/TurnTablePanel.h"
#include "game/components/turntable/Turnner.h"
#include "game/components/turntable/TurntableBonusView.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int tutorialChips = 2;
constexpr float moneyPerChip = 10;
constexpr float runSoundDelay = 0.5f;
constexpr float resultDelay = 0.5f;
constexpr int topPrizeFeed = 101;
constexpr int prizeFeed = 102;

struct ChipPack {
    int priceKey;       ///< In `turnTable.chipPrice`.
    float chipInterval; ///< Seconds from one flying chip to the next.
};
// Packs are numbered from 1 but stored from 0, so pack 2 is the entry {5, 0.1f}: its price stands
// under key 5, and its chips set off a tenth of a second apart.
constexpr ChipPack chipPacks[TurnTablePanel::Packs] = {{1, 0}, {5, 0.1f}, {20, 0.05f}};

UserData& player() {
    return *Application::shared()->getUserData();
}

int packPrice(int pack) {
    return Config::at("turnTable.chipPrice")[chipPacks[pack - 1].priceKey].getInt(0);
}

int packSize(int pack) {
    return Config::at("turnTable.chipSum")[pack].getInt(0);
}

TurnnerBonusData readSector(const LuaVal& entry) {
    return {.id = entry["id"].getInt(0),
            .prize = {Prize::typeNamed(entry["bonusType"].getString()), entry["bonusAmount"].getInt(0)},
            .probability = entry["probability"].getInt(0),
            .viewPath = entry["viewPath"].getString(),
            .startRotation = entry["startRotation"].getInt(0),
            .endRotation = entry["endRotation"].getInt(0),
            .isBigestBonus = entry["isBigestBonus"].getBoolean(false)};
}

const char* contentKey(Prize::Type type) {
    if (type == Prize::Type::Coin) return "Turntable_bonus_content_coin";
    return type == Prize::Type::Cash ? "Turntable_bonus_content_cash" : "";
}

} // namespace

TurnTableHelper::TurnTableHelper() {
    UIManager::shared()->addListener(this);
    AppEvent::add(AppEvent::PurchaseCompleted, "TurnTableHelper", onPurchase);
}

void TurnTableHelper::showTurnTable() {
    // A second call while the wheel is open does nothing; a panel already on its way out is
    // replaced by a new one.
    if (panel && !panel->isClosing()) return;
    panel = TurnTablePanel::create();
    if (!panel) return;

    readSectors();
    panel->setBonusData(sectors);
    panel->setChipNum(player().getTurntableChips());
    for (int pack = 1; pack <= TurnTablePanel::Packs; ++pack)
        panel->setPack(pack, packSize(pack), packPrice(pack), [this, pack] { onTouchBuy(pack); });

    auto* turnner = rt::make<Turnner>();
    turnner->listeners.add([this](int angle) { panel->turnUpdate(angle); });
    panel->addChild(turnner);
    // The turnner is a child of the panel that holds this callback.
    panel->setRollCallback([this, turnner] { onTouchRoll(*turnner); });

    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

// Starts from nothing each time, so that opening the wheel again doesn't add the weights up twice.
// It invalidates references into sectors.
void TurnTableHelper::readSectors() {
    sectors.clear();
    total = 0;
    for (const auto& [key, entry] : Config::at("turnTable.bonus").children())
        total += sectors.emplace_back(readSector(entry)).probability;
}

// Refreshes the counter on a change of any type. The weak pointer is empty when there is no panel.
void TurnTableHelper::onUserDataChange(UserDataType) {
    if (panel) panel->setChipNum(player().getTurntableChips());
}

void TurnTableHelper::onTouchRoll(Turnner& turnner) {
    // Without weights there is nothing to draw, and drawSector would divide by zero.
    if (total <= 0) return;
    FTUEManagerBase* tutorial = FTUEManagerBase::shared();
    // While the tutorial shows, the roll adds two chips instead of taking one. Otherwise a refusal
    // shows the message before anything is locked or drawn.
    if (!player().addTurntableChips(tutorial->isShowing() ? tutorialChips : -1))
        return panel->showNotEnough();
    tutorial->removeFtue();
    panel->setButtonsEnabled(false);

    // The prize is saved with the chip that paid for it, so that a kill during the spin loses neither; the
    // map bar shows it once the wheel has stopped.
    const TurnnerBonusData& sector = drawSector();
    // Must precede grant, or the map bar could show the prize while the wheel still turns; reveal
    // is its counterpart.
    sector.prize.hide();
    sector.prize.grant(Tracker::EarnType::Turntable);
    // The sector is captured by value, because readSectors may clear the list that the reference
    // points into.
    turnner.setCompleteCallback([this, sector, &turnner] {
        sector.prize.reveal();
        // The prize is revealed in either case; the panel is used only past this test.
        if (!turnner.isRunning()) return;
        panel->run(rt::act::callAfter(resultDelay, [this, sector] { showResult(sector); }));
        panel->turnComplete(sector.id);
    });
    // Stops at a random angle inside the sector: a start of 30 and a span of 45 give 30 to 74.
    turnner.start(sector.startRotation + static_cast<int>(lrand48() % sector.span()));
    SoundHelper::getInstance()->playEffect("GamblingRun", runSoundDelay);
}

const TurnnerBonusData& TurnTableHelper::drawSector() const {
    // The first sector gets one unit more than its weight and the last one less; the wheel's odds allow for
    // that.
    long left = lrand48() % total;
    // With weights 10, 20 and 70, left starts at 0 to 99: 0 to 10 picks the first sector, 11 to 30
    // the second and 31 to 99 the third.
    for (const TurnnerBonusData& sector : sectors)
        if (left -= sector.probability; left <= 0) return sector;
    return sectors.front();
}

void TurnTableHelper::showResult(const TurnnerBonusData& sector) {
    TurntableBonusView* view = TurntableBonusView::create();
    // No view means no exit event to unlock the buttons, so they are unlocked here.
    if (!view) return panel->setButtonsEnabled(true);

    view->setBonusWord("Turntable_bonus_title", contentKey(sector.prize.type), sector.prize.amount);
    view->setShareCallback([view, feed = sector.isBigestBonus ? topPrizeFeed : prizeFeed] {
        // Posting may outlast the view, hence whileAlive around the plain pointer. A failed post
        // leaves the view open for another try.
        const auto closeWhenPosted = rt::whileAlive(view, [view](Partner::Action* post) {
            if (post->succeeded()) view->exit();
        });
        Social::shared()->postFeed(feed, {}, true, closeWhenPosted, view->getShareBtnPosition());
    });
    // Holds a weak copy of the panel, which may be gone by the time the view exits.
    view->addExitEvent([wheel = panel] {
        if (wheel) wheel->setButtonsEnabled(true);
    });
    PanelManager::sharePanelManager()->addPanel(view, PanelManager::NonBlocking);
}

void TurnTableHelper::onTouchBuy(int pack) {
    const int price = packPrice(pack);
    // The price is taken first; when that fails, the player is offered cash and no chip is given.
    if (!player().subCash(static_cast<float>(price)))
        return BuyHelper::getInstance()->showBuyCashPanelAutoExit({});
    Tracker::onConsume(Tracker::ConsumeType::ChipPack, std::to_string(pack), 0, price,
                       static_cast<int>(player().getMaxLevel()));
    ConsumeEffect::showCash(-price, panel->getPricePosition(pack));

    const int count = pack == 1 ? 1 : packSize(pack);
    // The chips take off before they are added to the player's data, so that a refresh of the
    // counter already leaves out those in flight.
    for (int chip = 0; chip < count; ++chip)
        panel->playChipsAnimation(static_cast<float>(chip) * chipPacks[pack - 1].chipInterval, pack);
    // They are saved together with their price; only the counter waits for them to land.
    player().addTurntableChips(count);
}

// Works without the wheel on screen, since it uses no panel. Events of another kind and unknown
// products are ignored.
void TurnTableHelper::onPurchase(AppEvent* event) {
    const auto* purchase = dynamic_cast<IAP::Event*>(event);
    const LuaVal* product = purchase ? Config::shared()->getProduct(purchase->getId()) : nullptr;
    if (!product) return;

    player().addComsumedMoney((*product)["price"].getFloat(0));
    const float spent = player().getComsumedMoney();
    // In a double: a save may hold any amount spent or already paid out, far beyond an int of chips.
    const double owed = double{std::trunc(spent / moneyPerChip)} -
                        std::trunc(player().getChipClaimedComsumedMoney() / moneyPerChip);
    // Chips are counted on the totals, so remainders add up: with 18 claimed and 34 spent, 3 - 1
    // gives 2 chips, and the odd 4 counts towards the next one.
    if (owed < 1) return;
    // Capped before the cast, because converting a double that doesn't fit an int is undefined.
    const int chips = static_cast<int>(std::min<double>(owed, std::numeric_limits<int>::max()));

    player().setChipClaimedComsumedMoney(spent);
    PickItem::getInstance()->pickChip(chips);
    Tracker::onEarn(Tracker::EarnType::PurchaseChips, 0, 0, chips);
}
