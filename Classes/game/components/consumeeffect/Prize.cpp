/*
 * Credits coins or cash and keeps, for each kind, the total that is credited but not yet shown.
 * These totals are shared by all prizes, so each `hide` has to be matched by one `reveal` or
 * `unhide` of the same prize.
 */
#include "game/components/consumeeffect/Prize.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/app/UserDataChange.h"

#include <algorithm>

namespace {

int hiddenCoins = 0;
int hiddenCash = 0;

// Gives null for None, which turns hiding and revealing such a prize into nothing.
int* hiddenOf(Prize::Type type) {
    if (type == Prize::Type::Coin) return &hiddenCoins;
    return type == Prize::Type::Cash ? &hiddenCash : nullptr;
}

} // namespace

Prize::Type Prize::typeNamed(const std::string& name) {
    if (name == "coin") return Type::Coin;
    return name == "cash" ? Type::Cash : Type::None;
}

void Prize::grant(Tracker::EarnType source) const {
    UserData* player = Application::shared()->getUserData();
    switch (type) {
    case Type::None: return;
    case Type::Coin: player->addCoin(static_cast<float>(amount)); break;
    case Type::Cash: player->addCash(static_cast<float>(amount)); break;
    }
    Tracker::onEarn(source, coins(), cash());
}

void Prize::hide() const {
    // A negative amount counts as zero, here and in `unhide`, so the two stay in balance.
    if (int* hidden = hiddenOf(type)) *hidden += std::max(amount, 0);
}

void Prize::reveal() const {
    if (!hiddenOf(type)) return;
    // The total is lowered before the change is reported, so whoever redraws on the report reads
    // the new value.
    unhide();
    reportUserDataChange(type == Type::Coin ? UserDataType::Coins : UserDataType::Cash);
}

void Prize::unhide() const {
    // The total never drops below zero: taking 80 from a hidden 50 leaves 0.
    if (int* hidden = hiddenOf(type)) *hidden = std::max(*hidden - std::max(amount, 0), 0);
}

int Prize::hidden(Type type) {
    const int* hidden = hiddenOf(type);
    return hidden ? *hidden : 0;
}
