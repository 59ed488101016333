/*
 * Credits a reward, then sends its picture to a counter or, while there is no target, queues the
 * flight until the map is shown. Coins and cash are hidden from their counters at the credit and
 * revealed on landing, while chips are credited without hiding. All kinds meet in `showPickItem`,
 * which either starts a `PickItemWork`, queues the start, or runs the arrival callback at once.
 */
#include "game/components/consumeeffect/PickItem.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/consumeeffect/PickItemWork.h"
#include "game/components/consumeeffect/Prize.h"
#include "game/components/mapUI/MapController.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Image.h"

namespace {

// Beyond this many waiting flights a reward is not flown; its callback runs at once, so a hidden
// amount still gets revealed.
constexpr std::size_t mostPending = 10001;
constexpr float coinScale = 0.4f;
constexpr float chipScale = 0.5f;

rt::ui::Image* icon(const char* picture, rt::Vec2 scale) {
    auto* image = rt::make<rt::ui::Image>(picture);
    image->setScale(scale);
    return image;
}

/// Credits it at once, but keeps it off its counter until it has flown there. Hidden first, for the credit
/// redraws the counter at once.
void credit(const Prize& prize) {
    prize.hide();
    UserData& player = *Application::shared()->getUserData();
    if (prize.type == Prize::Type::Coin)
        player.addCoin(static_cast<float>(prize.amount));
    else
        player.addCash(static_cast<float>(prize.amount));
}

/// Chips have no counter, so a stand-in marks where they go.
rt::Node* chipTarget() {
    const rt::Vec2 position = MapController::getInstance()->getChipPosition();
    // A position of exactly (0, 0) is taken to mean that there is no place for chips yet, which
    // makes the reward wait.
    if (position == rt::Vec2(0, 0)) return nullptr;
    auto* target = rt::make<rt::Node>();
    target->setPosition(position);
    target->setScale(chipScale);
    return target;
}

} // namespace

PickItem* PickItem::getInstance() {
    static auto& instance = *new PickItem;
    return &instance;
}

PickItem::PickItem() {
    // Registered on the first use of the instance, so the queue is served from then on.
    MapController::getInstance()->setMapEventListener([this](unsigned, MapController::Event event) {
        if (event == MapController::Event::Shown) onMapEnter();
    });
}

void PickItem::pickCash(int amount, Callback onArrive) {
    const Prize prize{Prize::Type::Cash, amount};
    credit(prize);
    flyCredited(prize, std::move(onArrive));
}

void PickItem::pickCoin(int amount, Callback onArrive) {
    const Prize prize{Prize::Type::Coin, amount};
    credit(prize);
    flyCredited(prize, std::move(onArrive));
}

void PickItem::flyCredited(Prize prize, Callback onArrive) {
    auto landed = [prize, onArrive = std::move(onArrive)] {
        // Revealed before the caller's callback, which may therefore rely on the counter's total.
        prize.reveal();
        if (onArrive) onArrive();
    };
    // The icon is passed as a lookup and not as a node, for a waiting reward may start on a later
    // map with other icons.
    if (prize.type == Prize::Type::Coin)
        showPickItem([] { return MapController::getInstance()->getCoinIcon(); },
                     icon("graphResources/cashcoin/coin.png", {coinScale, coinScale}),
                     rt::format("+%d coin", prize.amount), std::move(landed));
    else
        showPickItem([] { return MapController::getInstance()->getCashIcon(); },
                     icon("graphResources/cashcoin/cash.png", {-1, 1}), rt::format("+%d cash", prize.amount),
                     std::move(landed));
}

void PickItem::pickChip(int amount, Callback onArrive) {
    Application::shared()->getUserData()->addTurntableChips(amount);
    showPickItem(chipTarget, icon("graphResources/turntable5.png", {chipScale, chipScale}),
                 rt::format("+%d chip", amount), std::move(onArrive));
}

void PickItem::showPickItem(std::function<rt::Node*()> getTarget, rt::ui::Image* image, std::string text,
                            Callback onArrive) {
    // An empty callback is replaced once here, so the paths below can call it without a test.
    if (!onArrive) onArrive = [] {};
    if (!RT_ASSERT(getTarget, "Pick::showPickItem failed.")) return onArrive();

    // The reference keeps the image alive while the start waits in the queue, where it has no
    // parent yet.
    const auto start = [getTarget, image = rt::Ref(image), text = std::move(text), onArrive] {
        rt::Node* target = getTarget();
        // Even without a target the callback runs, or the amount would stay hidden from its
        // counter.
        if (!RT_ASSERT(target, "PickItem::showPickItem, can not get icon")) return onArrive();
        UIManager::shared()->addEffects(rt::create<PickItemWork>(target, image, text, onArrive));
    };
    if (getTarget())
        start();
    else if (pending.size() < mostPending)
        pending.push_back(start);
    else
        onArrive();
}

void PickItem::onMapEnter() {
    // The list is emptied before the first start, so a reward picked from one of the callbacks can
    // join the queue without disturbing this loop.
    for (const Callback& start : std::exchange(pending, {})) start();
}
