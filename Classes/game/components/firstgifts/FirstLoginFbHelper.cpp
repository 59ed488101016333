/*
 * Pays the configured cash and coins at the first social login, and reports them to the tracker.
 */
#include "game/components/firstgifts/FirstLoginFbHelper.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/sdk/Tracker.h"

FirstLoginFbHelper* FirstLoginFbHelper::getInstance() {
    static auto& instance = *new FirstLoginFbHelper;
    return &instance;
}

void FirstLoginFbHelper::onLoginFb() {
    UserData& player = *Application::shared()->getUserData();
    if (!player.getIsFirstLoginFB()) return;
    // The flag falls before the payment, so a second call finds nothing due.
    player.setIsFirstLoginFB(false);
    reward();
}

void FirstLoginFbHelper::reward() {
    const int cash = Config::at("firstLoginFb.cash").getInt();
    const int coins = Config::at("firstLoginFb.coin").getInt();
    UserData& player = *Application::shared()->getUserData();
    player.addCash(static_cast<float>(cash));
    player.addCoin(static_cast<float>(coins));
    // Coins go before cash here, the reverse of the payments above.
    Tracker::onEarn(Tracker::EarnType::FirstLogin, coins, cash);
}
