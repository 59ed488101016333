#include "engine/social/Social.h"

#include "Config.h"
#include "engine/app/UserData.h"
#include "tests/support/Phone.h"

namespace {

using Action = Partner::Action;
using testing::ElementsAre;
using testing::HasSubstr;

struct Provider {
    std::string name;
    std::string javaName;
    std::string idPrefix;
    std::size_t friendCount;
};

void PrintTo(const Provider& provider, std::ostream* out) {
    *out << provider.name;
}

class Login : public test::Phone, public testing::WithParamInterface<Provider> {
protected:
    void SetUp() override {
        startGame();
        AppEvent::add(AppEvent::SocialLoginState, "test", [this](AppEvent* event) {
            states.push_back(event->attr("status") + event->attr("logined") + event->attr("key"));
        });
    }

    static void steer(const std::string& verb, const std::string& call, const std::string& rest = {}) {
        java(verb + " " + GetParam().javaName + "." + call + " " + rest);
    }

    void switchTo(const std::string& account) {
        social.logout();
        java("account " + account);
        logIn(GetParam().name);
    }

    Social& social = *Social::shared();
    std::vector<std::string> states;
};

TEST_P(Login, BringsTheProfileTheFriendsAndTheServersData) {
    switchTo("A");
    EXPECT_THAT(states, ElementsAre("login1", "fetched"));
    EXPECT_EQ(player().getSocialInfo(), (UserData::SocialInfo{GetParam().name, GetParam().idPrefix + "001"}));
    EXPECT_EQ(social.getMe().getName(), "Robin Shore");
    EXPECT_EQ(social.getFriends().size(), GetParam().friendCount);

    const Partner::User& zoe = social.getFriend(GetParam().idPrefix + "103");
    EXPECT_EQ(zoe.getName(), "Zoë 🐬");
    EXPECT_EQ(zoe.getPhoto(), servers->url() + "/photos/3.png");
    EXPECT_TRUE(zoe.hasTheApp());
    EXPECT_FALSE(social.getFriend(GetParam().idPrefix + "109").hasTheApp());
    EXPECT_EQ(servers->requests(Endpoint::GetInfos).size(), 1u);

    bool answered = false;
    social.login(true, [&](bool logined, Action* action) { answered = logined && !action; });
    EXPECT_TRUE(answered);
}

TEST_P(Login, AFailureIsReportedAndLeavesThePlayerAGuest) {
    steer("fail", "Login");
    switchTo("A");
    EXPECT_THAT(states, ElementsAre("login0Social_networkDown_login"));
    steer("cancel", "Login");
    switchTo("A");
    EXPECT_FALSE(social.isLogined(false));
    EXPECT_TRUE(player().getSocialInfo().empty());
}

TEST_P(Login, EachAccountKeepsItsSaveWhateverFailsInBetween) {
    switchTo("A");
    player().addCoin(111);
    const float coinsOfA = player().getCoin();
    switchTo("B");
    EXPECT_THAT(servers->requests(Endpoint::Login).back().body,
                HasSubstr("token-" + GetParam().idPrefix + "002"));
    player().addCoin(2222);
    const float coinsOfB = player().getCoin();

    for (const char* mishap : {"fail", "garble"}) {
        steer(mishap, "GetMe");
        states.clear();
        switchTo("A");
        EXPECT_THAT(states, testing::IsSupersetOf({"logout", "login0Social_networkDown_login"}));
        EXPECT_FALSE(social.isLogined(false));
    }
    EXPECT_TRUE(log.contains("json parse error"));
    steer("normal", "GetMe");

    for (const Behaviour server : {Behaviour::Fail, Behaviour::Garbage, Behaviour::Normal}) {
        servers->setBehaviour(Endpoint::Game, server);
        switchTo("A");
        EXPECT_EQ(player().getCoin(), coinsOfA);
        switchTo("B");
        EXPECT_EQ(player().getCoin(), coinsOfB);
    }
}

TEST_P(Login, AnswersFromBeforeALogoutAreIgnored) {
    steer("delay", "GetMe", "5");
    steer("delay", "GetFriends", "5");
    switchTo("A");
    steer("normal", "GetMe");
    steer("normal", "GetFriends");
    switchTo("B");
    test::runFor(5);
    EXPECT_EQ(social.getMe().getId(), GetParam().idPrefix + "002");
    EXPECT_EQ(social.getFriend(GetParam().idPrefix + "001").getName(), "Robin Shore");

    social.getAppMessage();
    social.logout();
    test::runFor(1);
    EXPECT_THAT(social.getMessages(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Providers, Login,
                         testing::Values(Provider{"tango", "Tango", "7", 13},
                                         Provider{"facebook", "Facebook", "5", 9}));

using Providers = test::Phone;

TEST_F(Providers, ReadJavasAnswers) {
    using enum Action::Type;
    using Result = Action::Result;
    using Error = Action::ErrorType;
    struct Case {
        const char* provider;
        Action::Type type;
        const char* answer;
        Result result;
        Error error;
    };
    const Case cases[] = {
        {"facebook", Login, "Facebook.Login cancelled", Result::Cancelled, Error::None},
        {"facebook", Login, "Facebook.Login java.net.UnknownHostException", Result::Failed,
         Error::NetworkDown},
        {"facebook", Login, "Facebook.Login error_auth", Result::Failed, Error::Internal},
        {"facebook", Friends, "Facebook.GetFriends [5, {}]", Result::Waiting, Error::None},
        {"facebook", Friends, R"(Facebook.GetFriends {"error":"error_server"})", Result::Failed,
         Error::Server},
        {"facebook", Feed, "Facebook.ShowDialog {}", Result::Cancelled, Error::None},
        {"facebook", Feed, R"(Facebook.ShowDialog {"id":1})", Result::Done, Error::None},
        {"facebook", Feed, "Facebook.ShowDialog false", Result::Done, Error::None},
        {"facebook", Feed, "Facebook.ShowDialog 0", Result::Cancelled, Error::None},
        {"facebook", Feed, "Facebook.ShowDialog {", Result::Failed, Error::Unreadable},
        {"tango", Login, "Tango.Login {}", Result::Cancelled, Error::None},
        {"tango", Login, R"(Tango.Login {"error_code":23})", Result::Failed, Error::TimedOut},
        {"tango", Login, R"(Tango.Login {"error_code":99})", Result::Failed, Error::Unknown},
        {"tango", Me, "Tango.GetMe []", Result::Cancelled, Error::None},
        {"tango", Friends, "Tango.GetFriends {}", Result::Failed, Error::Unknown},
        {"tango", Friends, R"(Tango.GetFriends {"Friends":[{}, 5]})", Result::Done, Error::None},
        {"tango", Feed, "Tango.Share {", Result::Failed, Error::Unreadable}};

    startGame();
    for (const Case& c : cases) {
        java(std::string("answer ") + c.answer);
        int calls = 0;
        const auto count = [&](Action*) { ++calls; };
        const rt::Ref<Action> action = c.type == Feed
                                           ? static_cast<Action*>(Partner::ShareAction::create(Feed, count))
                                           : Partner::UserAction::create(c.type, count);
        action->set("delegateName", c.provider);
        Partner::instance()->invoke(action);
        test::runFor(1);
        EXPECT_EQ(calls, 1) << c.answer;
        EXPECT_EQ(action->result, c.result) << c.answer;
        EXPECT_EQ(action->errorType, c.error) << c.answer;
    }
}

TEST_F(Providers, TangoFinishesOneActionAFrameAndLogsNoToken) {
    startGame();
    Config::setDebugMode(true);
    logIn("tango");
    EXPECT_THAT(servers->requests(Endpoint::Login).back().body, HasSubstr("sandbox-token-7001"));

    std::vector<Action::Type> finished;
    const auto note = [&](Action* action) { finished.push_back(action->type); };
    Partner::instance()->getFriends(note);
    Partner::instance()->getAccessToken(note);
    test::runUntil([&] { return !finished.empty(); });
    EXPECT_THAT(finished, ElementsAre(Action::Type::Friends));
    test::runFrames(1);
    EXPECT_THAT(finished, ElementsAre(Action::Type::Friends, Action::Type::AccessToken));
    EXPECT_TRUE(log.contains("Tango.onSDKCallback(type=1,"));
    EXPECT_FALSE(log.contains("sandbox-token"));
}

TEST_F(Providers, TheServerLoginWaitsForALateToken) {
    startGame();
    java("delay Tango.GetAccessToken 1");
    logIn("tango");
    ASSERT_EQ(servers->requests(Endpoint::Login).size(), 1u);
    EXPECT_THAT(servers->requests(Endpoint::Login)[0].body, HasSubstr("sandbox-token-7001"));
}

TEST_F(Providers, WithoutTheMessengerALoginOpensItsInstallPage) {
    startGame();
    java("tango off");
    std::string state;
    Partner::instance()->login(true, [&](Action* action) { state = action->data; });
    EXPECT_EQ(state, "installing");
    java("expect link ?src=sdk-android");
}

TEST_F(Providers, AnActionThatNobodyTakesIsFinishedAtOnce) {
    int calls = 0;
    EXPECT_EQ(Partner::instance()->invoke(Action::create(Action::Type::Me, [&](Action*) { ++calls; })),
              nullptr);
    Partner::instance()->onInvoked(1u);
    EXPECT_EQ(calls, 1);
}

} // namespace
