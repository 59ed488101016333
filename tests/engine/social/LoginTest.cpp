/*
 * Signs simulated accounts in and out through the social layer and checks which player's data the
 * game holds, what is saved, and which id each server request bears. The parameterised tests run
 * once for each provider, with Java told beforehand to fail, delay or garble certain answers. Much
 * of the code concerns the stretch of a switch in which the social layer already knows the next
 * player while the game still holds the one before. The last tests work on the partner layer
 * directly, with its actions and their callbacks.
 */
#include "engine/social/Social.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/LocalServer.h"
#include "engine/app/ServerEvent.h"
#include "engine/app/UserData.h"
#include "engine/util/JsonHelper.h"
#include "game/sdk/SDK.h"
#include "runtime/net/Http.h"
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

// GoogleTest finds this by the type of its argument and uses it to show the parameter by name, so
// it must stay in the namespace of Provider.
void PrintTo(const Provider& provider, std::ostream* out) {
    *out << provider.name;
}

class Login : public test::Phone, public testing::WithParamInterface<Provider> {
protected:
    void SetUp() override {
        startGame();
        AppEvent::add(AppEvent::SocialLoginState, "test", [this](AppEvent* event) {
            // The three attributes are joined without a separator. A failed login, for example,
            // reads "login", "0" and the message key in one word:
            // "login0Social_networkDown_login".
            states.push_back(event->attr("status") + event->attr("logined") + event->attr("key"));
        });
    }

    static void steer(const std::string& verb, const std::string& call, const std::string& rest = {}) {
        java(verb + " " + GetParam().javaName + "." + call + " " + rest);
    }

    void switchTo(const std::string& account) {
        // The logout comes before Java's account changes, so that the session of the old account
        // is closed first and the login that follows meets the new one.
        social.logout();
        java("account " + account);
        logIn(GetParam().name);
    }

    static std::string idOf(const std::string& account) {
        return GetParam().idPrefix + (account == "A" ? "001" : "002");
    }

    /// The game server's commands that bore this id, but for logins and mail.
    std::vector<std::string> sentAs(const std::string& id) const {
        std::vector<std::string> commands;
        for (const auto& request : servers->requests(Endpoint::Game)) {
            JsonHelper::Document body;
            // Bodies that are not JSON or bear another id are skipped. A command with a detail is
            // written as "cmd/_cmd", so the expected lists can tell such commands apart.
            if (!body.parse(request.body) || body["uid"].asString() != id) continue;
            const std::string command = body["cmd"].asString();
            const std::string detail = body["_cmd"].asString();
            // Mail is the social layer's, which fetches it for whoever is signed in.
            if (command != "login" && !detail.ends_with("_message"))
                commands.push_back(detail.empty() ? command : command + "/" + detail);
        }
        return commands;
    }

    /// Signs in to the account and runs `meanwhile` once its profile is in and its friends are not, so that
    /// the game still holds the data of whoever played before. Returns what went out under the account's id
    /// from then until its own start of game has been answered.
    std::vector<std::string> switchSlowlyTo(const std::string& account,
                                            const std::function<void()>& meanwhile) {
        const std::string id = idOf(account);
        // The servers keep their requests for the whole test, so the number already sent under
        // this id is noted here and cut from the front of the list at the end.
        const std::size_t before = sentAs(id).size();
        steer("delay", "GetFriends", "3");
        social.logout();
        java("account " + account);
        SDK::setDelegate(Partner::instance()->getDelegate(GetParam().name));
        // The login is started directly, so that the code below can stop between the arrival of
        // the profile and that of the friends, which Java holds back by 3.
        social.login(true);
        EXPECT_TRUE(test::runUntil([&] { return social.getMe().getId() == id; }));
        // This confirms that the stretch of interest is open: the social layer has the new id and
        // the game does not. Without it `meanwhile` could run too late and show nothing.
        EXPECT_NE(player().getId(), id);
        meanwhile();
        EXPECT_TRUE(test::runUntil([&] { return player().getId() == id; }));
        steer("normal", "GetFriends");
        // The extra time lets the game's start be answered and lets a stray command, if there is
        // one, go out in time to be listed.
        test::runFor(2);
        std::vector<std::string> sent = sentAs(id);
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        return sent;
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
    // A login while signed in answers inside the call, with no action to hand over, so no frame is
    // run before the check.
    social.login(true, [&](bool logined, Action* action) { answered = logined && !action; });
    EXPECT_TRUE(answered);
}

TEST_P(Login, AFailureIsReportedAndLeavesThePlayerAGuest) {
    steer("fail", "Login");
    switchTo("A");
    EXPECT_THAT(states, ElementsAre("login0Social_networkDown_login"));
    steer("cancel", "Login");
    switchTo("A");
    // A cancelled login, like a failed one, must leave no session and no account name in the
    // player's data.
    EXPECT_FALSE(social.isLogined(false));
    EXPECT_TRUE(player().getSocialInfo().empty());
}

TEST_P(Login, EachAccountKeepsItsSaveWhateverFailsInBetween) {
    switchTo("A");
    // The amounts added for A and B differ, so coins that ended up in the wrong save would show in
    // the comparisons below.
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
        // The account signed in before each attempt has to be logged out, and both mishaps end
        // with the same message, although one is an error and the other an unreadable profile.
        // Further states may come in between, hence the superset.
        EXPECT_THAT(states, testing::IsSupersetOf({"logout", "login0Social_networkDown_login"}));
        EXPECT_FALSE(social.isLogined(false));
    }
    EXPECT_TRUE(log.contains("json parse error"));
    steer("normal", "GetMe");

    // The coins must return whether the game server fails, answers garbage or works, so a switch
    // has to rely on the save kept on the device for each account.
    for (const Behaviour server : {Behaviour::Fail, Behaviour::Garbage, Behaviour::Normal}) {
        servers->setBehaviour(Endpoint::Game, server);
        switchTo("A");
        EXPECT_EQ(player().getCoin(), coinsOfA);
        switchTo("B");
        EXPECT_EQ(player().getCoin(), coinsOfB);
    }
}

TEST_P(Login, AnswersFromBeforeALogoutAreIgnored) {
    // These answers belong to A and are held back so that they fall due after B has signed in. The
    // provider is set to normal again before B's login, so only A's answers are late.
    steer("delay", "GetMe", "5");
    steer("delay", "GetFriends", "5");
    switchTo("A");
    steer("normal", "GetMe");
    steer("normal", "GetFriends");
    switchTo("B");
    test::runFor(5);
    EXPECT_EQ(social.getMe().getId(), GetParam().idPrefix + "002");
    // A is among B's friends, so the name is found only if B's own list is in place.
    EXPECT_EQ(social.getFriend(GetParam().idPrefix + "001").getName(), "Robin Shore");

    social.getAppMessage();
    // The logout comes before the mail can arrive, so the answer must be dropped and the list stay
    // empty.
    social.logout();
    test::runFor(1);
    EXPECT_THAT(social.getMessages(), testing::IsEmpty());
}

TEST_P(Login, WhatThePlayerBeforeDoesDuringASwitchNeverGoesOutAsTheNextPlayer) {
    constexpr const char* PaidWithCash = LocalServer::BlockData::PaidWithCash;
    switchTo("A");
    servers->setBehaviour(Endpoint::LevelResult, Behaviour::Garbage);
    player().setScore(1, 3, {100, 1});
    test::runFor(1);
    servers->setBehaviour(Endpoint::LevelResult, Behaviour::Normal);

    std::vector<std::string> answers;
    AppEvent::add(AppEvent::ServerReply, "test", [&](AppEvent* event) {
        const auto& reply = dynamic_cast<ServerEvent&>(*event);
        // Only successful level results count. Each entry notes whose data the game holds and who
        // is signed in when the answer comes, which proves for the first case that A's late answer
        // really fell into the switch.
        if (reply.requestType != JSONRequestData::LevelResult || !reply.isSuccess()) return;
        answers.push_back("for " + player().getId() + " with " + social.getMe().getId() + " signed in");
    });
    const struct {
        const char* what;
        std::function<void()> before, meanwhile;
    } cases[] = {
        // The server lacks levels 1 to 3, and its call for them all comes once B is signed in.
        {"the resync that a late answer calls for",
         [] {
             // The latency is raised only around these two calls, so their answers come late while
             // the requests of the switch itself are answered without delay.
             rt::simulateHttpLatency(1);
             player().setScore(4, {100, 1}, true);
             player().buyBlock(4, 2, PaidWithCash);
             rt::simulateHttpLatency(0);
         },
         [] {}},
        {"a retried start of game", [] {}, [] { Application::shared()->sendInitGame(); }},
        {"a level won", [] {},
         [] {
             player().setScore(player().getMaxLevel() + 1, {100, 1}, true);
         }},
        {"a place bought", [] {}, [] { player().buyBlock(4, 1, PaidWithCash); }},
    };
    for (const auto& [what, before, meanwhile] : cases) {
        before();
        answers.clear();
        std::size_t levels = 0;
        std::size_t places = 0;
        EXPECT_THAT(switchSlowlyTo("B",
                                   [&] {
                                       meanwhile();
                                       // Taken at the end of the stretch, while the game still
                                       // holds A's data. The cases add levels and places one after
                                       // another, so fixed numbers would not do.
                                       levels = player().getMaxLevel();
                                       places = player().getBlockData(4).ids.size();
                                   }),
                    ElementsAre("getInfos"))
            << what;
        // B must start with nothing of A's, and after switching back A must have it all. Together
        // the checks rule out both a leak to the next player and a loss for the one before.
        EXPECT_EQ(player().getMaxLevel(), 0u) << what;
        EXPECT_THAT(player().getBlockData(4).ids, testing::IsEmpty()) << what;
        // This compares pointers, which suffices because `what` refers to the element's own
        // member.
        if (what == cases[0].what) {
            EXPECT_THAT(answers, ElementsAre("for " + idOf("A") + " with " + idOf("B") + " signed in"));
        }

        switchTo("A");
        EXPECT_EQ(player().getMaxLevel(), levels) << what;
        EXPECT_EQ(player().getBlockData(4).ids.size(), places) << what;
    }

    // One more win after all the switches must not set off another sync of levels, which would
    // mean that the server still missed some of them.
    const std::size_t syncs = servers->requests(Endpoint::SyncLevels).size();
    player().setScore(player().getMaxLevel() + 1, {100, 1}, true);
    test::runFor(1);
    EXPECT_EQ(servers->requests(Endpoint::SyncLevels).size(), syncs) << "the server has all of A's levels";
}

TEST_P(Login, AGuestsResultsDuringASwitchGoNowhere) {
    DataManager().saveAs({GetParam().name, idOf("B")}); // B has played here before, and won nothing.
    // Nobody signs in first, so the data held during the switch is a guest's. The level won must
    // neither be sent under B's id nor turn up in B's save.
    EXPECT_THAT(switchSlowlyTo("B", [] { player().setScore(1, {100, 1}, true); }), ElementsAre("getInfos"));
    EXPECT_EQ(player().getMaxLevel(), 0u);
}

TEST_P(Login, TheNextPlayersMailWaitsUntilTheGameHoldsTheirData) {
    constexpr float MailRoundTrips = 0.5f; // Well within the delay of B's friends.
    switchTo("A");
    const float coinsOfA = player().getCoin();
    float coinsDuring = 0;
    EXPECT_THAT(switchSlowlyTo("B",
                               [&] {
                                   // A result under B's id would bring B's tokens, and with them B's mail.
                                   player().setScore(player().getMaxLevel() + 1, {100, 1}, true);
                                   social.getAppMessage();
                                   test::runFor(MailRoundTrips);
                                   // The list is copied before the loop, since applying a message
                                   // may change the list it came from.
                                   for (const AppMessage& message : std::vector(social.getMessages()))
                                       social.applyMessage(message);
                                   test::runFor(MailRoundTrips);
                                   // If the switch were over by now, the coins noted next would be
                                   // B's and the comparison with A's would mean nothing. The two
                                   // waits of 0.5 stay well below the delay of 3.
                                   EXPECT_EQ(player().getId(), idOf("A")) << "the switch came too soon";
                                   coinsDuring = player().getCoin();
                               }),
                ElementsAre("getInfos"));
    EXPECT_EQ(coinsDuring, coinsOfA) << "B's present went into A's data";

    const float coinsOfB = player().getCoin();
    for (const AppMessage& message : std::vector(social.getMessages())) social.applyMessage(message);
    test::runFor(1);
    // The same mail is applied once more after the switch and now has to bring exactly 100, so it
    // was held back and not lost.
    EXPECT_EQ(player().getCoin() - coinsOfB, 100) << "B's present is B's once the game holds B's data";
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
    // An empty answer does not mean the same everywhere: it cancels a login, a profile request or
    // a dialog, but fails a request for Tango's friends. A list with malformed entries still
    // counts as done.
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
        // A feed needs the sharing kind of action. The cast gives both branches one type, and the
        // reference keeps the action readable after it has finished.
        const rt::Ref<Action> action = c.type == Feed
                                           ? static_cast<Action*>(Partner::ShareAction::create(Feed, count))
                                           : Partner::UserAction::create(c.type, count);
        // Naming the provider on the action directs it there without a login. Java's answer was
        // set above, before the action is invoked.
        action->set("delegateName", c.provider);
        Partner::instance()->invoke(action);
        test::runFor(1);
        // The callback comes exactly once in each case, even where the result is still Waiting.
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
    // Both requests are open together, but the first frame with a result may finish only the
    // friends. The token follows one frame later.
    test::runUntil([&] { return !finished.empty(); });
    EXPECT_THAT(finished, ElementsAre(Action::Type::Friends));
    test::runFrames(1);
    EXPECT_THAT(finished, ElementsAre(Action::Type::Friends, Action::Type::AccessToken));
    EXPECT_TRUE(log.contains("Tango.onSDKCallback(type=1,"));
    // Debug mode is on and the line before shows that the callback was logged, so the missing
    // token means that it was left out and not that logging was off.
    EXPECT_FALSE(log.contains("sandbox-token"));
}

TEST_F(Providers, TheServerLoginWaitsForALateToken) {
    startGame();
    java("delay Tango.GetAccessToken 1");
    logIn("tango");
    // A single request that already carries the token shows that none went out early without it.
    ASSERT_EQ(servers->requests(Endpoint::Login).size(), 1u);
    EXPECT_THAT(servers->requests(Endpoint::Login)[0].body, HasSubstr("sandbox-token-7001"));
}

TEST_F(Providers, WithoutTheMessengerALoginOpensItsInstallPage) {
    startGame();
    java("tango off");
    std::string state;
    Partner::instance()->login(true, [&](Action* action) { state = action->data; });
    // No frame runs before this check, so the login must call back at once when the messenger is
    // absent.
    EXPECT_EQ(state, "installing");
    java("expect link ?src=sdk-android");
}

TEST_F(Providers, AnActionThatNobodyTakesIsFinishedAtOnce) {
    int calls = 0;
    // With no provider to take the action, invoke returns null and has already called back.
    // Reporting a number that belongs to no running action must not call it again.
    EXPECT_EQ(Partner::instance()->invoke(Action::create(Action::Type::Me, [&](Action*) { ++calls; })),
              nullptr);
    Partner::instance()->onInvoked(1u);
    EXPECT_EQ(calls, 1);
}

} // namespace
