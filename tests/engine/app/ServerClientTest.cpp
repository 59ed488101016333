/*
 * Runs the game client against loopback servers and checks which requests leave, in what order,
 * and what their answers do to the player's data. Calls on the user data or the app start
 * requests, and the answers are handled while frames run, so a test sets a server's behaviour,
 * acts, and then settles. The ServerClient fixture turns each answer into a digit and a sign: 0
 * for login, 1 for the start of the game, 3 for a level result, 4 for a gate. "0+3-" would be a
 * login that worked and a result that failed.
 */
#include "Config.h"
#include "PlayerFixture.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/app/LoginDays.h"
#include "engine/app/NetProtocol.h"
#include "engine/app/ServerEvent.h"
#include "engine/util/Log.h"
#include "game/main/MainApplication.h"
#include "runtime/core/Clock.h"
#include "tests/support/Game.h"

namespace {

using Endpoint = desktop::LoopbackServers::Endpoint;
using Behaviour = desktop::LoopbackServers::Behaviour;

// Supports no action, so nothing but the player's identity comes from it. The second name is the
// one that requests carry as "sns"; the first is the network under which saves are looked up.
class Provider final : public Partner::Delegate {
public:
    Provider() : Delegate("tango", "tg") {}
    bool isSupported(Partner::Action::Type) const override { return false; }
    void invoke(Partner::Action*) override {}
};

void becomeUser(const std::string& id) {
    // Made once and never destroyed, so the pointer handed to Partner stays valid from one test to
    // the next and through program exit.
    static auto& provider = *new Provider;
    Partner::instance()->setCurrentDelegate(&provider);
    Partner::instance()->me.set("id", id);
}

/// Signed in as a player whose data the game holds already.
void playAs(UserData& data, const std::string& id) {
    // Both ids have to agree: the partner's and the one in the user data. No profile is handled on
    // this path, so no init request goes out, as the "0+3+" of the first test shows.
    becomeUser(id);
    data.setSocialInfo({"tango", id});
}

class ServerClient : public test::PlayerFixture {
protected:
    ServerClient() {
        Config::edit("servers.data.live").set(servers.gameUrl());
        // A gate has three places here, so one friend, one star place and one bought place fill
        // it.
        Config::edit("unlockBlocker.defaultFriendNum").set(3);
        Log::instance()->enabled = true;
        AppEvent::add(AppEvent::ServerReply, "test", [this](AppEvent* event) {
            // A cast to a reference throws if the event is of another type, so a wrong event fails
            // the test instead of being skipped.
            const auto& reply = dynamic_cast<ServerEvent&>(*event);
            events += std::to_string(reply.requestType) + (reply.isSuccess() ? "+" : "-");
        });
    }

    // Logs out first, so that the new player cannot go on with the tokens of the one before. The
    // result is false when the profile has no id. Replies are still on their way on return, and
    // settle has to be called to see them.
    bool signIn(const std::string& id) {
        NetProtocol::onLogout();
        becomeUser(id);
        return app->onGetMeAndFriends(Partner::instance()->me, {});
    }

    /// The request types that were answered, each with a sign for how.
    std::string settle() {
        // Five frames are enough for a login and the request that waited for it. Taking the string
        // out leaves it empty, so each call tells only of the answers since the last one.
        test::runFrames(5);
        return std::exchange(events, {});
    }

    desktop::LoopbackServers servers{test::tempDir(), test::tempDir()};
    std::string events;
};

TEST_F(ServerClient, LogsInFirstAndSignsWhatFollows) {
    data().setScore(1, {100, 1}, true);
    EXPECT_EQ(settle(), "") << "a guest sends nothing";

    NetProtocol::setSocialToken("social");
    playAs(data(), "7001");
    data().setScore(1, {200, 2}, true);
    // The result waits until the login has brought the tokens it must be signed with.
    EXPECT_EQ(settle(), "0+3+");

    const auto requests = servers.requests(Endpoint::Game);
    ASSERT_EQ(requests.size(), 2u);
    // Bodies are compared as whole strings, so the order of the keys counts too. The guest's score
    // of 100 is in neither of them.
    EXPECT_EQ(requests[0].body, R"({"uid":"7001","sns":"tg","acctok":"social","cmd":"login"})");
    EXPECT_EQ(requests[1].body,
              R"({"uid":"7001","rt":1,"lv":1,"score":200,"stars":2,"max_level":2,"fids":[],"ttp":")" +
                  NetProtocol::getToken("ttp") + R"(","tok":")" + NetProtocol::getToken("tok") +
                  R"(","sns":"tg","cmd":"game","_cmd":"result"})");
}

TEST_F(ServerClient, AFailedLoginIsNoLogin) {
    playAs(data(), "7001");
    for (const Behaviour behaviour : {Behaviour::Fail, Behaviour::Garbage, Behaviour::Cut}) {
        servers.setBehaviour(Endpoint::Login, behaviour);
        data().starUnlockBlock(4, 1);
        // The gate request waits for a login that fails, and is then reported as failed itself.
        EXPECT_EQ(settle(), "0-4-");
        EXPECT_FALSE(NetProtocol::wasLogined());
    }
    // Logins count at this endpoint too. Three rounds make three requests, so these are the logins
    // alone and no gate request went out unsigned.
    EXPECT_EQ(servers.requests(Endpoint::Game).size(), 3u);

    servers.setBehaviour(Endpoint::Login, Behaviour::Normal);
    data().starUnlockBlock(4, 1);
    EXPECT_EQ(settle(), "0+4+");
}

TEST_F(ServerClient, ABadStartOfGameReplyChangesAndAnnouncesNothing) {
    data().setScore(1, {100, 1}, true);
    for (const Behaviour behaviour : {Behaviour::Fail, Behaviour::Garbage, Behaviour::Cut}) {
        servers.setBehaviour(Endpoint::GetInfos, behaviour);
        signIn("7001");
        // The login succeeds, but the spoilt init reply is not announced even as a failure: there
        // is no "1-".
        EXPECT_EQ(settle(), "0+");
        EXPECT_EQ(results(), "100/1 ");
    }
}

TEST_F(ServerClient, KeepsTokensOutOfTheLog) {
    // The quote inside the token is escaped in the request body, so masking that stopped at the
    // first quote would leave the second half in the log.
    NetProtocol::setSocialToken("secret\"secret");
    servers.setBehaviour(Endpoint::Game, Behaviour::Fail);
    signIn("7001");
    settle();
    // Set by hand, so that the next request has known secrets to carry whatever became of the
    // login.
    NetProtocol::setServerToken("secret", "secret");
    app->sendInitGame();
    settle();
    JSONRequestData login(JSONRequestData::Login);
    app->onHandleResult(R"({"ttp" : 1secret, "tok": "secret)", &login, ErrorCode::Success);

    // These two show that the request and the parse error did reach the log; without them the last
    // check could pass on an empty one.
    EXPECT_TRUE(log.contains(R"("acctok":"***")"));
    EXPECT_TRUE(log.contains("json parse error"));
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(ServerClient, AGuestsProgressGoesToANewPlayerButNeverOverAnOldOne) {
    data().addCoin(1);
    EXPECT_TRUE(signIn("7001"));
    EXPECT_EQ(saved({"tango", "7001"}).getCoin(), 1);
    data().addCoin(100);

    // The player before was 7001 and not a guest, so none of the 101 coins move over.
    signIn("7002");
    EXPECT_EQ(data().getCoin(), 0);
    EXPECT_EQ(manager().loadLastId().id, "7002");

    EXPECT_FALSE(signIn("")) << "the profile could not be fetched";
    EXPECT_EQ(data().getId(), "7002");
    EXPECT_EQ(manager().loadLastId().id, "7002");

    app.reset();
    // With no last id to load, the relaunched game starts as the guest again.
    test::writeFile("UD_lastID.txt", "");
    relaunch();
    data().addCoin(1);
    signIn("7001");
    EXPECT_EQ(data().getCoin(), 101);
    // The guest's own save kept its coin through the first sign-in, and the second coin was added
    // after the relaunch: 1 + 1.
    EXPECT_EQ(saved().getCoin(), 2);
    settle();
}

TEST_F(ServerClient, ALateReplyDoesNotReachTheNextPlayer) {
    signIn("7002");
    data().setScore(1, {222, 2}, true);
    settle();
    signIn("7001");
    settle();

    app->sendInitGame();
    // With this login refused, no init reply of 7002's own can put the results right again, so
    // 222/2 proves that the reply meant for 7001 was dropped.
    servers.setBehaviour(Endpoint::Login, Behaviour::Fail);
    signIn("7002");
    settle();
    EXPECT_EQ(results(), "222/2 ");
}

TEST_F(ServerClient, ALoginDayCountedAfterItsPlayerHasGoneIsOwedToThatPlayer) {
    const auto owed = [](const UserData& data) {
        return std::vector<int>(data.getOwedLoginDays().begin(), data.getOwedLoginDays().end());
    };
    signIn("7001");
    settle();
    // Receiving the bonus settles day 1, so that only day 2 can be owed later.
    data().receiveDailyBonus();

    // The next day's answer comes once another player has taken over: the server has counted the day all
    // the same.
    rt::clock::advance(LoginDays::SecondsPerDay);
    app->sendInitGame();
    signIn("7002");
    settle();
    EXPECT_EQ(owed(data()), std::vector<int>{1}) << "the one who took over has only a day of its own";
    EXPECT_EQ(owed(saved({"tango", "7001"})), std::vector<int>{2});

    // Signing in again on the same day must not count day 2 a second time.
    signIn("7001");
    settle();
    EXPECT_EQ(owed(data()), std::vector<int>{2});
}

TEST_F(ServerClient, ALoginAnsweredAfterALogoutLeavesNoTokens) {
    signIn("7001");
    NetProtocol::onLogout();
    becomeUser("");
    settle();

    becomeUser("7002");
    // Called directly and not through signIn, whose logout would clear any tokens left behind and
    // hide them. The "0+" shows that a new login was needed.
    app->onGetMeAndFriends(Partner::instance()->me, {});
    EXPECT_EQ(settle(), "0+1+");
}

TEST_F(ServerClient, ProgressComesBackOnAnotherDevice) {
    data().setScore(1, 2, {100, 1});
    data().starUnlockBlock(4, 3);
    data().setUnlocked(4);
    signIn("7001");
    EXPECT_EQ(settle(), "0+1+");

    // With the local levels and gates wiped, whatever comes back can only be from the server's
    // init reply.
    data().clearLevelData();
    data().clearServerData();
    app->sendInitGame();
    EXPECT_EQ(settle(), "1+");
    EXPECT_EQ(results(), "100/1 100/1 ");
    EXPECT_EQ(data().getBlockData(4).ids.size(), 3u);
    EXPECT_TRUE(data().getBlockData(4).unlocked);
}

TEST_F(ServerClient, RefusedTokensAreRenewedByTheNextRequest) {
    signIn("7001");
    EXPECT_EQ(settle(), "0+1+");

    NetProtocol::setServerToken("1", "stale");
    data().setScore(1, {100, 1}, true);
    // The refused result is not sent again by itself; the refusal only makes the next request log
    // in first.
    EXPECT_EQ(settle(), "3-");
    data().setScore(1, {200, 2}, true);
    EXPECT_EQ(settle(), "0+3+");
    EXPECT_NE(NetProtocol::getToken("tok"), "stale");

    // A failure of a request that left before newer tokens came cannot tell anything of those.
    servers.setBehaviour(Endpoint::Gate, Behaviour::Fail);
    data().starUnlockBlock(4, 1);
    NetProtocol::setServerToken("2", "fresh");
    EXPECT_EQ(settle(), "4-");
    EXPECT_EQ(NetProtocol::getToken("tok"), "fresh");
}

TEST_F(ServerClient, AGateKeepsThePlacesThatTheServerHasNotHeardOf) {
    signIn("7001");
    settle();
    servers.setBehaviour(Endpoint::Gate, Behaviour::Fail);
    data().starUnlockBlock(4, 1);
    EXPECT_EQ(settle(), "4-");

    servers.setBehaviour(Endpoint::Gate, Behaviour::Normal);
    data().addBlockFriend(4, "7101");
    // The failure dropped the tokens, hence the new login. The star place of the failed request is
    // still first in the list below.
    EXPECT_EQ(settle(), "0+4+");
    data().buyBlock(4, 1, "1000");
    EXPECT_EQ(settle(), "4+");
    EXPECT_EQ(data().getBlockData(4).ids, (std::vector<std::string>{"1001", "7101", "1000"}));
}

TEST_F(ServerClient, SendsNoLevelThatIsNotStored) {
    signIn("7001");
    settle();
    data().setScore(0, {100, 1}, true);
    data().setScore(UserData::HighestLevel + 1, {100, 1}, true);
    // A range that ends too high is refused as a whole: even level 1 stays unset.
    data().setScore(1, UserData::HighestLevel + 1, {100, 1});
    EXPECT_EQ(settle(), "");
    EXPECT_EQ(data().getMaxLevel(), 0u);
}

TEST(GameReplies, BringResultsAndGatesIntoStep) {
    desktop::LoopbackServers servers(test::tempDir(), test::tempDir());
    UserData& data = *test::createApp({.dataHost = servers.gameUrl()}).getUserData();
    data.setScore(1, 2, {900, 3});
    playAs(data, "7001");

    data.setScore(3, {100, 1}, true);
    test::runFrames(5);
    EXPECT_EQ(servers.requests(Endpoint::SyncLevels).size(), 1u) << "the server knew no earlier level";

    // This overwrites the local 900 with 100, and the server's better score then comes back with
    // the reply.
    data.setScore(2, {100, 1}, true);
    data.addBlockFriend(5, "7101");
    test::runFrames(5);
    EXPECT_EQ(data.getScore(2).score, 900);

    data.starUnlockBlock(5, 2);
    test::runFrames(5);
    EXPECT_EQ(data.getBlockData(5).ids, (std::vector<std::string>{"7101", "1001", "1001"}));
}

TEST(GameReplies, LeaveAGateThePlacesBoughtWithCashThatTheServerHasNotHeardOf) {
    desktop::LoopbackServers servers(test::tempDir(), test::tempDir());
    UserData& data = *test::createApp({.dataHost = servers.gameUrl()}).getUserData();
    playAs(data, "7001");

    servers.setBehaviour(Endpoint::Gate, Behaviour::Fail);
    data.buyBlock(5, 1, "1000");
    data.starUnlockBlock(5, 1);
    test::runFrames(5);
    servers.setBehaviour(Endpoint::Gate, Behaviour::Normal);
    data.addBlockFriend(5, "7101");
    test::runFrames(5);
    // Three requests mean that the two failed ones were really sent, so their places are missing
    // from the answer because the server refused them.
    ASSERT_EQ(servers.requests(Endpoint::Gate).size(), 3u);
    EXPECT_EQ(data.getBlockData(5).ids, (std::vector<std::string>{"7101", "1000"}))
        << "the answer holds only the friend; the cash is spent all the same, the stars are not";
}

} // namespace
