#include "game/components/consumeeffect/Prize.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"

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
