#include "game/sdk/SDK.h"

#include "Config.h"
#include "engine/app/UserData.h"
#include "engine/util/Base64.h"
#include "game/sdk/AdNetworks.h"
#include "game/sdk/Attribution.h"
#include "tests/support/Phone.h"

namespace {

using SDK::AdPlacement;
using SDK::AdState;
using testing::ElementsAre;

constexpr float interval = 14400;

class Ads : public test::Phone {
protected:
    void SetUp() override {
        startGame();
        SDK::AarkiHelper::getInstance()->rewardCallback = [this](const std::string&, int) { ++rewards; };
        SDK::Fyber::getInstance()->rewardCallback = [this](int, const std::string&) { ++rewards; };
    }

    /// The states that the advertisement went through; none when it was refused.
    static std::vector<AdState> watch(AdPlacement placement) {
        const auto states = std::make_shared<std::vector<AdState>>();
        SDK::showAds(
            placement, [states](AdState state, SDK::AdInfo*) { states->push_back(state); }, interval);
        test::runFor(2);
        return *states;
    }

    int rewards = 0;
};

TEST_F(Ads, AVideoPaysAndStartsTheIntervalOnlyWhenItWasShown) {
    java("fail Fyber.ShowAd");
    EXPECT_THAT(watch(AdPlacement::FyberVideo), ElementsAre(AdState::NoneAvailable));
    java("cancel Fyber.ShowAd");
    EXPECT_THAT(watch(AdPlacement::FyberVideo), ElementsAre(AdState::Interrupted));
    java("normal Fyber.ShowAd");
    SDK::showAds(AdPlacement::FyberVideo, {}, interval);
    SDK::cancelShowAd();
    test::runFor(2);
    EXPECT_EQ(rewards, 0);

    EXPECT_THAT(watch(AdPlacement::FyberVideo), ElementsAre(AdState::Shown, AdState::Closed));
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(watch(AdPlacement::FyberVideo), ElementsAre());
    EXPECT_THAT(watch(AdPlacement::AarkiAward), ElementsAre());
    EXPECT_THAT(watch(AdPlacement::BootUp), ElementsAre(AdState::Shown, AdState::Closed));

    Config::edit("testAD").set(true);
    EXPECT_THAT(watch(AdPlacement::AarkiVideo), ElementsAre());
    EXPECT_THAT(watch(AdPlacement::AarkiAward), ElementsAre(AdState::Shown, AdState::Closed));
    EXPECT_EQ(rewards, 2);
    player().addPurchaseCost(1);
    EXPECT_THAT(watch(AdPlacement::AarkiAward), ElementsAre());
}

TEST_F(Ads, ReportsAreHarmlessWithNoAdvertisementOrACallbackThatClearsItself) {
    SDK::AarkiHelper::getInstance()->onReward("cash", 1);
    SDK::AarkiHelper::getInstance()->onExit();

    std::vector<std::string> heard;
    const auto once = [&, note = std::string(40, 'x')](AdState, SDK::AdInfo* info) {
        info->callback = nullptr;
        heard.push_back(note);
    };
    SDK::showAds(AdPlacement::FyberVideo, once, interval);
    test::runFor(2);
    EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
}

using Services = test::Phone;

TEST_F(Services, AnAdvertisementsRewardIsThePlayersBeforeItHasFlown) {
    startGame();
    const float cash = player().getCash();
    const float coins = player().getCoin();
    SDK::AarkiHelper::getInstance()->onReward("cash", 2);
    SDK::Fyber::getInstance()->onReward(100, "coins");
    EXPECT_EQ(player().getCash(), cash + 2) << "no map is shown, so nothing has flown";
    EXPECT_EQ(player().getCoin(), coins + 100);
}

TEST_F(Services, JavaHasEveryMethodThatTheyCall) {
    startGame();
    SDK::AppsFlyer::setAppUserId("user");
    SDK::AppsFlyer::setCurrencyCode("USD");
    SDK::AppsFlyer::setUseHTTPFalback(true);
    SDK::AppsFlyer::setDeviceTrackingDisabled(false);
    SDK::AppsFlyer::trackEvent("name", "value");
    SDK::trackEvent("token");
    SDK::Adjust::trackPurchase(99, "pack", "token", {{"productName", "pack"}});
    SDK::setDelegate(nullptr);
    AppEvent::fire(AppEvent(AppEvent::Exit));

    EXPECT_FALSE(log.contains("findJavaMethod"));
    for (const std::string call : {"setUseHTTPFalback true", "setDeviceTrackingDisabled false", "Tango.Stop",
                                   "SetSocialDelegateWithName null", "Chartboost.OnEvent 0",
                                   R"(AdjustTrackPurchase 99.0 pack token {"productName":"pack"})"})
        java("expect call " + call);
}

TEST_F(Services, TheFaqLinkDescribesThePlayerAndTheDevice) {
    startGame();
    Config::edit("support.faq").set("");
    SDK::openSupport(SDK::FAQ);
    java("expect-count link 0");

    Config::edit("support.faq").set("https://help.example/{game}?d=");
    const std::string page = "https://help.example/tidewyntango?d=";
    const auto record = [&] {
        const std::string link = java("list link");
        java("forget link");
        EXPECT_THAT(link, testing::StartsWith(page));
        return util::base64::decode(link.substr(std::min(page.size(), link.size())));
    };
    SDK::openSupport(SDK::FAQ);
    EXPECT_THAT(record(), testing::StartsWith(R"({"game":"tidewyntango","ver":")")) << "nobody to name";

    logIn("tango");
    SDK::openSupport(SDK::FAQ);
    EXPECT_THAT(
        record(),
        testing::AllOf(testing::StartsWith(R"({"game":"tidewyntango","uid":"tg7001","ver":")"),
                       testing::EndsWith(R"("name":"Sandbox phone","system":"android","ver":"4.4"}})")));
}

} // namespace
