/*
 * Runs the card board from the first deal to the summary. Building it deals the cards, free or
 * priced as the helper says, and pays the owed login rewards at once but hidden; they are revealed
 * after the entrance, or at the exit if the player leaves sooner. A card that has been paid for
 * calls onOpen, which locks the board, turns the cards over and sets a timer for the next deal, so
 * one visit can hold several rounds. Whatever is won adds to two totals, and the exit waits for
 * the summary panel when either is above zero.
 */
#include "game/components/dailybonus/DailyBonusPanel.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "game/components/dailybonus/BonusSettlementPanel.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/panel/PanelManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr rt::Vec2 cardPositions[] = {{4, 232}, {-183, 92}, {190, 92}, {4, -51}};

// Seconds after a card was paid for.
constexpr float revealOthersAfter = 1.2f;
constexpr float dealAgainAfter = 3;

const DailyBonusHelper& rules() {
    return *DailyBonusHelper::getInstance();
}

std::string checkName(int day) {
    return rt::format("check%d_img", day);
}

void stamp(rt::Node& check) {
    using namespace rt::act;
    constexpr float seconds = 0.18f;
    // Read before the scale is changed, because the animation has to end on the layout's own size.
    // A check at scale 1 starts at 2, shrinks to 0.75 while it fades in, and settles at 1.
    const rt::Vec2 scale = check.scale();
    check.setScale(scale * 2.f);
    check.setOpacity(0);
    check.setVisible(true);
    check.run(
        sequence({together({scaleTo(seconds, scale * 0.75f), fadeIn(seconds)}), scaleTo(seconds, scale)}));
}

} // namespace

bool DailyBonusPanel::init() {
    const UserData& player = *Application::shared()->getUserData();
    // The strip shows the day whose reward comes now, or else the last day the server counted.
    owedDays = {player.getOwedLoginDays().begin(), player.getOwedLoginDays().end()};
    // With days 3 and 4 owed, the strip stands at day 4: checks 1 to 3 show from the start and
    // check 4 is stamped on later. With nothing owed and 4 days counted, checks 1 to 4 show at
    // once.
    days = owedDays.empty() ? player.getDailyBonus().days.toValue() : owedDays.back();
    receivedToday = owedDays.empty();

    if (!RT_ASSERT(initWithLayout("dailyBonus.json", "background_img"), "can not read dailyBonus.json"))
        return false;
    RT_ASSERT(rt::ui::LayoutAction::find("dailyBonus.json", "enter"),
              "dailyBonus.json enter animation not found");
    if (!addBonusCards(*getActionTarget())) return false;
    enterDelay = 2;
    bindClose("closeBg_btn");
    initTexts();
    initCheckImg();
    initCoinsNum();
    dealCards();
    // Comes last, after every return of false: a board that could not be built pays nothing and
    // leaves the days owed.
    grantLoginDay();
    return true;
}

DailyBonusPanel::~DailyBonusPanel() {
    // Only rewards that were hidden and not yet revealed are still in the list.
    for (const Prize& reward : loginRewards) reward.unhide();
}

void DailyBonusPanel::initTexts() {
    setTitleKey("DailyBonus_title");
    setKey("introduction_lbf", FontType::FONT_OUTLINE_BLUE, "DailyBonus_text");
    const std::string dayWord = Application::shared()->getLanguage()->getValue("DailyBonus_day");
    for (int day = 1; day <= DailyBonusHelper::LoginDays; ++day)
        if (const std::string label = rt::format("day%d_lbf", day);
            RT_ASSERT(optionalWidget(label), "invalid widget"))
            setText(label, FontType::FONT_BLUE, dayWord + std::to_string(day));
}

void DailyBonusPanel::initCheckImg() {
    for (int day = 1; day <= DailyBonusHelper::LoginDays; ++day)
        if (rt::Node* check = optionalWidget(checkName(day)); RT_ASSERT(check, "check1_img not found"))
            check->setVisible(day < days || (day == days && receivedToday));
}

void DailyBonusPanel::initCoinsNum() {
    for (int day = 1; day <= DailyBonusHelper::LoginDays; ++day)
        if (const std::string label = rt::format("coinNum%d_lbf", day);
            RT_ASSERT(optionalWidget(label), "coinNumLbf not found"))
            setText(label, FontType::FONT_OUTLINE_YELLOW,
                    rt::format("+%d", rules().getContinueLoginBonus(day - 1).amount));
}

bool DailyBonusPanel::addBonusCards(rt::Node& table) {
    for (const rt::Vec2 position : cardPositions) {
        // The listener is a private base, so the conversion has to be made here, inside the class.
        auto* card = rt::create<BonusCard>(static_cast<IBonusCardEvent*>(this));
        if (!card) return false;
        card->setName(rt::format("card%zu", cards.size() + 1));
        card->setPosition(position);
        table.addChild(card);
        cards.push_back(card);
    }
    return true;
}

void DailyBonusPanel::dealCards() {
    if (rules().isFree())
        initFreeCards();
    else
        initChargeCards();
}

void DailyBonusPanel::initFreeCards() {
    // The index is the card's place in `cards`; the card hands it back in onOpen, which finds the
    // chosen card by it.
    for (int index = 0; BonusCard * card : cards)
        card->initData(rules().randGetBonusData().forFree(), index++);
}

void DailyBonusPanel::initChargeCards() {
    for (int index = 0; BonusCard * card : cards) card->initData(rules().randGetBonusData(), index++);
}

void DailyBonusPanel::onEnterBegin() {
    BigWhiteActionPanel::onEnterBegin();
    for (BonusCard* card : cards) card->playEnterAction();
}

void DailyBonusPanel::onDelayEnter(float) {
    if (!revealLoginDay()) return;
    if (auto* check = optionalWidget(checkName(days))) stamp(*check);
}

void DailyBonusPanel::grantLoginDay() {
    // The reward is in the player's data as soon as the board is built, in the same save as the day no longer
    // owed, whether the board waits behind other panels or is closed early: a kill before that save leaves
    // the day owed to the next board. The map bar shows the reward when the board does.
    if (owedDays.empty()) return;
    for (const int day : owedDays) {
        // The reference points into the vector and is good only until the next emplace_back, so it
        // must not be kept beyond this pass.
        const Prize& reward = loginRewards.emplace_back(rules().getContinueLoginBonus(day - 1));
        reward.hide();
        reward.grant(Tracker::EarnType::LoginBonus);
        addToTotals(reward);
    }
    Application::shared()->getUserData()->receiveDailyBonus();
}

bool DailyBonusPanel::revealLoginDay() {
    // Emptied before anything is revealed, so that the second caller, be it the delayed entrance
    // or the exit, finds nothing, and neither does the destructor.
    const std::vector<Prize> rewards = std::exchange(loginRewards, {});
    for (const Prize& reward : rewards) reward.reveal();
    return !rewards.empty();
}

void DailyBonusPanel::onOpen(int index, const Prize& won) {
    if (!RT_ASSERT(index >= 0 && index < std::ssize(cards), "invalid card id")) return;
    addToTotals(won);
    for (BonusCard* card : cards) {
        const bool chosen = card == cards[index];
        // Every card is locked, the chosen one too, so no second card can be paid for until
        // closeAllCard has dealt again.
        card->forbid();
        card->setZOrder(chosen ? 1 : 0);
        if (chosen)
            card->selectOpen();
        else
            card->after("reveal", revealOthersAfter, [card] { card->normalOpen(); });
    }
    // Counted from the payment like the reveal: the other cards begin to turn at 1.2 seconds and
    // all close at 3, which leaves 1.8 seconds to look at them.
    after("deal", dealAgainAfter, [this] { closeAllCard(); });
}

void DailyBonusPanel::closeAllCard() {
    // Asks again whether a card is free, so a round with free cards can be followed by one with
    // prices.
    dealCards();
    for (BonusCard* card : cards) card->close();
}

void DailyBonusPanel::addToTotals(const Prize& won) {
    coinTotal += won.coins();
    cashTotal += won.cash();
}

void DailyBonusPanel::onExitComplete() {
    // Out of sight now: no more shuffling, and no reward that the sum would miss.
    cancelTimers();
    revealLoginDay();
    getActionTarget()->setVisible(false);
    BonusSettlementPanel* sum = coinTotal > 0 || cashTotal > 0 ? BonusSettlementPanel::create() : nullptr;
    if (!sum) return BigWhiteActionPanel::onExitComplete();

    sum->setCoin(coinTotal);
    sum->setCash(cashTotal);
    // The base class ends the exit only when the summary has closed; until then this panel stays,
    // hidden. Without a summary, the exit ends at once above.
    sum->addExitEvent(rt::whileAlive(this, [this] { BigWhiteActionPanel::onExitComplete(); }));
    PanelManager::sharePanelManager()->addPanel(sum, PanelManager::NonBlocking);
}
