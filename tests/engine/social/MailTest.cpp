/*
 * Runs the game against a local server and checks the mail that friends and the system send:
 * fetching, accepting, answering, paying and deleting, with failures in between. Many tests write
 * a mailbox file, fetch it, accept through applyMessage, and then compare the player's lives and
 * coins with the requests the server got and the mail still in the file. The server's request
 * lists grow through a whole test, so sentMail reads on from where it last stopped while
 * deletesSent counts from the start. Replies need time to arrive, so a test runs the game,
 * directly or through fetch and sentMail, before it looks for their effect.
 */
#include "engine/social/Social.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/UserData.h"
#include "engine/util/FileUtil.h"
#include "engine/util/JsonHelper.h"
#include "tests/support/Phone.h"

#include <chrono>
#include <thread>

namespace {

using Action = Partner::Action;
using Kind = AppMessage::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts each test as a logged-in player, account A, whose mailbox is 7001.json. Account B is
// player 7002. The ids 7101 and 7102 belong to friends that appear only as senders and receivers
// of mail.
class Mail : public test::Phone {
protected:
    void SetUp() override {
        startGame();
        logIn("tango");
        // Answers the friend picker at once with whatever the test has put in picked. An empty
        // list passes false, as when nobody was chosen, so a test sets picked before it asks.
        AppEvent::add(AppEvent::FriendPicker, "test", [this](AppEvent* event) {
            dynamic_cast<Social::Event&>(*event).selectCallback(!picked.empty(), picked);
        });
    }

    /// "recipients json" of the mail that has been sent since the last look.
    std::vector<std::string> sentMail() {
        test::runFor(1);
        std::vector<std::string> sent;
        // Starts where the last call ended, because the list holds all requests of the test. With
        // three requests and seen at 2, only the third is returned and seen ends at 3. A request
        // that the server is set to fail is listed too, so this counts attempts and not
        // deliveries.
        for (const auto requests = servers->requests(Endpoint::AddMail); seen < requests.size(); ++seen) {
            JsonHelper::Document body;
            body.parse(requests[seen].body);
            sent.push_back(body["to"].asString() + " " + body["data"].asString());
        }
        return sent;
    }

    // Gives the number of messages the game lists after a fresh look at the server. That can be
    // less than inMailbox, for a message already taken is hidden while its delete has yet to
    // succeed, and a failed fetch gives 0.
    std::size_t fetch() {
        social.getAppMessage();
        test::runFor(1);
        return social.getMessages().size();
    }

    /// The player's mailbox on the server holds these messages, by id, and nothing else.
    static void putInMailbox(const std::map<std::string, std::string>& mail) {
        // Replaces the whole account file, so earlier mail is gone. Each value in the map is the
        // message's JSON as text, not as a nested object.
        JsonHelper::Document account;
        account.setValue("mail", mail).setValue("mailReceived", 100);
        // A fatal assertion returns from its function without a value, which is why this helper is
        // void and reports no result to the test.
        ASSERT_EQ(util::file::writeToPath(mailboxPath(), account.toString()), util::file::Done);
    }

    // Reads the server's own file and not the game's list, so it shows whether a delete really
    // took effect.
    static std::size_t inMailbox() {
        JsonHelper::Document account;
        account.parse(util::file::readFromPath(mailboxPath()));
        return account["mail"].members().size();
    }

    static std::string mailboxPath() { return test::dataDir() + "server/7001.json"; }

    // Counts attempts since the test began, failed ones included. Tests that need the deletes of
    // one step subtract an earlier count.
    std::size_t deletesSent() const { return servers->requests(Endpoint::DeleteMail).size(); }

    // Fills the lives first and then takes them away one by one, so the result does not depend on
    // how many there were. A number above the maximum leaves the lives full.
    static void setLives(int lives) {
        player().maxEnergy();
        while (player().getEnergy() > lives) player().subEnergy();
    }

    // Logs out before the phone's account changes, so that the old player's session ends under the
    // old account and the new login picks up the other one.
    void switchTo(const std::string& account) {
        social.logout();
        java("account " + account);
        logIn("tango");
    }

    /// Fetches the mail and accepts every message of that kind; gives how many there were.
    int acceptAll(Kind kind) {
        fetch();
        int accepted = 0;
        // A copy, for each accept deletes from the list.
        for (const AppMessage& message : std::vector(social.getMessages())) {
            if (message.kind != kind) continue;
            // The result is ignored, so the count is of messages of that kind, whether or not
            // accepting them gave anything. A test for the gain has to look at the player as well.
            social.applyMessage(message);
            ++accepted;
            // Lets the answer and the delete go out before the next message is accepted.
            test::runFor(1);
        }
        return accepted;
    }

    Social& social = *Social::shared();
    Social::Ids picked;
    std::size_t seen = 0;
};

TEST_F(Mail, AcceptingAFriendsMessageGrantsAndAnswers) {
    // One message and what accepting it does. The lives and coins are changes, not totals, and
    // answer is a piece of the one mail that must go back to the sender; left out, it is null and
    // no mail may go.
    struct Case {
        const char* json;
        Kind kind;
        int lives;
        int coins;
        const char* answer;
    };
    // Two different prices, so that a message paid from the wrong setting shows up: 7 for thanks,
    // 30 for the heart coin.
    Config::edit("thanksCoin").set(7);
    Config::edit("heartCoin").set(30);
    // The response for block 35 is answered with 30, because any level of a gate counts as the
    // gate itself: 35 falls in gate 3, which stands at 30. The last case has a type_A that is not
    // known; it still converts, but as Kind::None, and accepting it gives and sends nothing.
    const Case cases[] = {
        {R"({"type":"ask_help"})", Kind::AskHeart, 0, 0, R"("fb_source":1,"type_A":"ask_help_response"})"},
        {R"({"type":"ask_help","type_A":"ask_help_response"})", Kind::AskHeartResponse, 1, 0, R"("thanks"})"},
        {R"({"type":"ask_help","type_A":"thanks"})", Kind::AskHeartThanks, 0, 7},
        {R"({"type":"gift"})", Kind::SendHeart, 1, 0,
         R"({"type":"gift","type_A":"gift_response","fb_source":1})"},
        {R"({"type":"gift","type_A":"gift_response"})", Kind::SendHeartResponse, 1, 0},
        {R"({"type":"gift","type_A":"xinhuanjin"})", Kind::HeartCoin, 0, 30},
        {R"({"type":"help","blockId":40})", Kind::AskBlock, 0, 0,
         R"({"type":"help","blockId":40,"blockName")"},
        {R"({"type":"help","blockId":20})", Kind::AskBlock, 0, 0,
         R"("blockId":20,"blockName":"Coral Garden")"},
        {R"({"type":"help","type_A":"help_response","blockId":35})", Kind::AskBlockResponse, 0, 0, R"(:30,)"},
        {R"({"type":"help","type_A":"thanks"})", Kind::AskBlockThanks, 0, 7},
        {R"({"type":"help","type_A":"new"})", Kind::None, 0, 0}};

    // Uses up all lives, so the three cases that give one cannot meet the limit.
    while (player().subEnergy()) {
    }
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AppMessage message;
        // The id carries the sender: "tg7102_1" is the first message from friend 7102. Counting up
        // gives each case an id of its own.
        ASSERT_TRUE(message.Convert("tg7102_" + std::to_string(++number), c.json));
        EXPECT_EQ(message.kind, c.kind);
        EXPECT_EQ(message.from.name, "Leo Marsh");

        const int lives = player().getEnergy();
        const float coins = player().getCoin();
        social.applyMessage(message);
        EXPECT_EQ(player().getEnergy() - lives, c.lives);
        EXPECT_EQ(player().getCoin() - coins, c.coins);
        if (c.answer)
            EXPECT_THAT(sentMail(),
                        ElementsAre(testing::AllOf(testing::StartsWith("7102 "), HasSubstr(c.answer))));
        else
            EXPECT_THAT(sentMail(), testing::IsEmpty());
    }
    // Only the response for block 35 fills a place; the requests for 40 and 20 help the sender and
    // leave the player's own gates alone.
    EXPECT_THAT(player().getBlockData(3).ids, ElementsAre("7102"));
}

// Sends two equal requests all the way round between two accounts. B answers both, but the second
// answer finds B already among A's helpers, so A thanks once and B earns 20 coins, not 40.
TEST_F(Mail, AFriendsHelpIsThankedOnlyWhenItFillsAPlace) {
    Config::edit("thanksCoin").set(20);
    picked = {"7002"};
    for (int ask = 0; ask < 2; ++ask) social.askBlockHelp(3, {});
    EXPECT_EQ(sentMail().size(), 2u);

    // Each half of the exchange has to be accepted by the account that received it, so the test
    // changes sides three times.
    switchTo("B");
    EXPECT_EQ(acceptAll(Kind::AskBlock), 2);
    switchTo("A");
    EXPECT_EQ(acceptAll(Kind::AskBlockResponse), 2);
    EXPECT_THAT(player().getBlockData(3).ids, ElementsAre("7002"));
    switchTo("B");
    const float coins = player().getCoin();
    EXPECT_EQ(acceptAll(Kind::AskBlockThanks), 1);
    EXPECT_EQ(player().getCoin() - coins, 20);
}

// Accepts the same response at gate 3 in five states. Only a gate that is still closed, has a free
// place and lacks this friend takes the help; a thank-you in any other state would pay the friend
// for nothing.
TEST_F(Mail, HelpAtAGateThatNeedsNoneIsNeitherTakenNorThanked) {
    using Gates = LocalServer::AllBlockData;
    // The state before the response and after it. The number won is the highest level with a
    // score: 30 reaches the gate and 31 lies beyond it, where help is pointless even with no
    // record of the gate. Two helpers make it full.
    const struct {
        const char* gate;
        Gates before;
        unsigned won;
        std::vector<std::string> after;
        std::size_t thanks;
    } cases[] = {
        {"with a place free", {{3, {{"1000"}}}}, 0, {"1000", "7101"}, 1},
        {"helped by the friend before", {{3, {{"7101"}}}}, 0, {"7101"}, 0},
        {"full", {{3, {{"7102", "1000"}}}}, 0, {"7102", "1000"}, 0},
        {"opened", {{3, {{"1001"}, true}}}, 30, {"1001"}, 0},
        {"passed", {}, 31, {}, 0},
    };
    for (const auto& [gate, before, won, after, thanks] : cases) {
        SCOPED_TRACE(gate);
        // Gates and scores both carry over from the case before, so both are set anew.
        player().setAllBlockData(before);
        player().clearLevelData();
        if (won > 0) player().setScore(1, won, {100, 1});
        // Throws away mail from earlier cases, so that the count below is this case's alone.
        sentMail();
        AppMessage message;
        ASSERT_TRUE(message.Convert("tg7101_9", R"({"type":"help","type_A":"help_response","blockId":30})"));
        social.applyMessage(message);
        EXPECT_EQ(player().getBlockData(3).ids, after);
        EXPECT_EQ(sentMail().size(), thanks);
    }
}

TEST_F(Mail, OnlyTheSystemSendsPresents) {
    // Mixes the forms a present can take. The zero cash is left out of the text, the life given as
    // a string counts as 2, true counts as one item, and the unknown key x is passed over.
    const char* present =
        R"({"type":"free","coin":100,"cash":0,"life":"2","item-1002":3,"item-1001":true,"x":9})";
    AppMessage message;
    // The same present from a friend is refused, and the message gets no accept function that
    // could be called by mistake.
    EXPECT_FALSE(message.Convert("tg7102_1", present));
    EXPECT_FALSE(message.accept);
    // Refused in turn: JSON that is not an object, JSON that breaks off, and a type that is not
    // known.
    for (const char* json : {"5", "{", R"({"type":"send_brag"})"})
        EXPECT_FALSE(message.Convert("t", json)) << json;

    // With no lives left, the total after accepting equals the 2 lives of the present.
    while (player().subEnergy()) {
    }
    const float coins = player().getCoin();
    const int boosters = player().getBoosterNumber(-1002);
    ASSERT_TRUE(message.Convert("10000_1", present));
    EXPECT_THAT(message.text, testing::MatchesRegex("100 coins, 2 lives, 3 .*, 1 .*!"));
    message.accept();
    EXPECT_EQ(player().getCoin() - coins, 100);
    EXPECT_EQ(player().getEnergy(), 2);
    EXPECT_EQ(player().getBoosterNumber(-1002) - boosters, 3);
    EXPECT_TRUE(player().getIsPermanentBoosterAvailable());
}

// Checks a delete against a fetch that is already running, then a delete that failed, and at the
// end a reply that cannot be read.
TEST_F(Mail, ADeletedMessageStaysHiddenAndIsDeletedOnce) {
    const std::size_t count = fetch();
    ASSERT_GT(count, 0u);
    // A copy, because the reference into the list does not outlive the first delete.
    const std::string id = social.getMessages().front().id;

    // The server keeps the message, as it would for a fetch that overtakes the delete.
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Fail);
    social.getAppMessage();
    // Passes a reference into the very list that the call shortens, so deleteMessage must not rely
    // on it after the removal. The second call, for the same id, must not send another request.
    social.deleteMessage(social.getMessages().front().id);
    social.deleteMessage(id);
    test::runFor(1);
    EXPECT_EQ(social.getMessages().size(), count - 1);
    EXPECT_EQ(servers->requests(Endpoint::DeleteMail).size(), 1u);
    // A plain delete hides the message only from the fetch it overlapped. As the server still has
    // it, the next fetch lists it again, unlike a message that was accepted.
    EXPECT_EQ(fetch(), count);

    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Normal);
    social.deleteMessage(id);
    test::runFor(1);
    EXPECT_EQ(fetch(), count - 1);

    servers->setBehaviour(Endpoint::GetMail, Behaviour::Garbage);
    EXPECT_EQ(fetch(), 0u);
    EXPECT_TRUE(log.contains("json parse error"));
}

// Accepts one message of each paying kind while no delete gets through. The player's record of
// taken mail must then keep later fetches from offering them again, and must empty once the server
// has let go of them.
TEST_F(Mail, AMessageTakenHereIsPaidOnceHoweverOftenItComesBack) {
    struct Case {
        const char* id;
        const char* json;
        int lives;
        float coins;
        float cash;
        int boosters;
    };
    Config::edit("thanksCoin").set(20);
    const Case cases[] = {{"10000_1", R"({"type":"free","coin":100})", 0, 100, 0, 0},
                          {"10000_2", R"({"type":"free","cash":5})", 0, 0, 5, 0},
                          {"10000_3", R"({"type":"free","life":2})", 2, 0, 0, 0},
                          {"10000_4", R"({"type":"free","item-1010":3})", 0, 0, 0, 3},
                          {"tg7101_5", R"({"type":"gift","fb_source":1})", 1, 0, 0, 0},
                          {"tg7101_6", R"({"type":"gift","type_A":"gift_response"})", 1, 0, 0, 0},
                          {"tg7102_7", R"({"type":"ask_help","type_A":"ask_help_response"})", 1, 0, 0, 0},
                          {"tg7102_8", R"({"type":"ask_help","type_A":"thanks"})", 0, 20, 0, 0},
                          {"tg7102_9", R"({"type":"help","type_A":"thanks"})", 0, 20, 0, 0}};
    // The gains add up to 140 coins (100 + 20 + 20), 5 cash, 3 boosters and 5 lives (2 + 1 + 1 +
    // 1). Five lives just fit from zero, so none of the messages is held back.
    std::map<std::string, std::string> mail;
    for (const Case& c : cases) mail[c.id] = c.json;
    putInMailbox(mail);
    setLives(0);
    const float coinsBefore = player().getCoin();
    const float cashBefore = player().getCash();
    const int boostersBefore = player().getBoosterNumber(-1010);

    // Every delete fails, so the server offers everything again.
    ASSERT_EQ(fetch(), std::size(cases));
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Fail);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int lives = player().getEnergy();
        const float coins = player().getCoin();
        const float cash = player().getCash();
        const int boosters = player().getBoosterNumber(-1010);
        EXPECT_TRUE(social.applyMessage(c.id));
        EXPECT_EQ(player().getEnergy() - lives, c.lives);
        EXPECT_EQ(player().getCoin() - coins, c.coins);
        EXPECT_EQ(player().getCash() - cash, c.cash);
        EXPECT_EQ(player().getBoosterNumber(-1010) - boosters, c.boosters);
    }
    test::runFor(1);
    EXPECT_EQ(deletesSent(), std::size(cases));
    EXPECT_EQ(inMailbox(), std::size(cases));

    // One write of the save holds both what the mail gave and what has yet to leave the server.
    JsonHelper::Document save;
    save.parse(Application::shared()->getDataManager()->serialize());
    // Were the coins saved without the ids, or the ids without the coins, a restart in between
    // could pay twice or not at all.
    EXPECT_EQ(save["udata"]["coin"].asFloat(), coinsBefore + 140);
    EXPECT_EQ(save["udata"]["takenMail"].asStrings().size(), std::size(cases));

    // Accepts whatever is still listed. It should find nothing, and expectPaidOnce would show the
    // gain if it did.
    const auto takeAll = [&] {
        for (const AppMessage& message : std::vector(social.getMessages())) social.applyMessage(message);
    };
    const auto expectPaidOnce = [&] {
        EXPECT_EQ(player().getCoin() - coinsBefore, 140);
        EXPECT_EQ(player().getCash() - cashBefore, 5);
        EXPECT_EQ(player().getEnergy(), 0);
        EXPECT_EQ(player().getBoosterNumber(-1010) - boostersBefore, 3);
    };
    // Back to zero, for with full lives a second gift would be refused and the fault would not
    // show.
    setLives(0);
    EXPECT_EQ(fetch(), 0u);
    takeAll();
    test::runFor(1);
    expectPaidOnce();
    // The fetch sends the delete again for each message taken but not yet gone, so nine more
    // follow the first nine.
    EXPECT_EQ(deletesSent(), 2 * std::size(cases));

    // The server comes back; the next look at the mail lets everything go there too.
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Normal);
    EXPECT_EQ(fetch(), 0u);
    EXPECT_EQ(inMailbox(), 0u);
    EXPECT_EQ(fetch(), 0u);
    takeAll();
    expectPaidOnce();
    save.parse(Application::shared()->getDataManager()->serialize());
    // The record does not grow for ever: with the mail gone from the server, no id is kept.
    EXPECT_THAT(save["udata"]["takenMail"].asStrings(), testing::IsEmpty());
}

// Applies a copy of a message after a failed fetch has emptied the list it came from, as when its
// row is still on the screen. It must pay and be deleted all the same, or the next good fetch
// would offer it again.
TEST_F(Mail, AMessageTakenFromAListThatAFailedFetchEmptiedIsStillDeleted) {
    putInMailbox({{"10000_1", R"({"type":"free","coin":100})"}});
    ASSERT_EQ(fetch(), 1u);
    const AppMessage shown = social.getMessages().front();

    servers->setBehaviour(Endpoint::GetMail, Behaviour::Fail);
    EXPECT_EQ(fetch(), 0u);
    const float coins = player().getCoin();
    social.applyMessage(shown);
    test::runFor(1);
    EXPECT_EQ(deletesSent(), 1u);
    EXPECT_EQ(inMailbox(), 0u);

    servers->setBehaviour(Endpoint::GetMail, Behaviour::Normal);
    EXPECT_EQ(fetch(), 0u);
    for (const AppMessage& message : std::vector(social.getMessages())) social.applyMessage(message);
    EXPECT_EQ(player().getCoin() - coins, 100);
}

// A message with lives is taken whole or not at all. Five lives are the most the player can hold,
// so a gift of one needs 4 or fewer and the present of two needs 3 or fewer.
TEST_F(Mail, ALifeThatDoesNotFitWaitsInTheMailUntilItDoes) {
    putInMailbox({{"tg7101_1", R"({"type":"gift","fb_source":1})"},
                  {"tg7101_2", R"({"type":"gift","type_A":"gift_response"})"},
                  {"tg7102_3", R"({"type":"ask_help","type_A":"ask_help_response"})"},
                  {"10000_4", R"({"type":"free","coin":10,"life":2})"}});
    ASSERT_EQ(fetch(), 4u);
    sentMail();

    struct Step {
        int lives;
        const char* id;
        bool taken;
        const char* answer;
    };
    // Tries each message first with too little room and later with enough. At 4 lives the present
    // would bring 6, so even its 10 coins wait; at 3 it brings exactly 5.
    const Step steps[] = {{5, "tg7101_1", false},
                          {5, "tg7101_2", false},
                          {5, "tg7102_3", false},
                          {4, "10000_4", false},
                          {4, "tg7101_1", true, R"("type_A":"gift_response")"},
                          {4, "tg7101_2", true},
                          {4, "tg7102_3", true, R"("type_A":"thanks")"},
                          {3, "10000_4", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        setLives(step.lives);
        const float coins = player().getCoin();
        const std::size_t deletes = deletesSent();
        // A copy, since a message that is taken leaves the list, and its kind is still needed
        // below.
        const AppMessage message = *std::ranges::find(social.getMessages(), step.id, &AppMessage::id);
        EXPECT_EQ(social.applyMessage(message), step.taken);
        test::runFor(1);
        EXPECT_EQ(player().getEnergy(), step.taken ? 5 : step.lives);
        EXPECT_EQ(player().getCoin() - coins, step.taken && message.kind == Kind::System ? 10 : 0);
        // A refused message must stay on the server and in the list, with no delete and no answer,
        // so that it can be accepted later.
        EXPECT_EQ(deletesSent() - deletes, step.taken ? 1u : 0u);
        EXPECT_EQ(std::ranges::count(social.getMessages(), step.id, &AppMessage::id), step.taken ? 0 : 1);
        if (step.answer)
            EXPECT_THAT(sentMail(), ElementsAre(HasSubstr(step.answer)));
        else
            EXPECT_THAT(sentMail(), testing::IsEmpty());
    }
    EXPECT_EQ(inMailbox(), 0u);
}

// A reply without mail could be read as proof that the server no longer holds the taken message.
// If its id were forgotten for that, the next good fetch would offer the message again and pay
// another 100 coins.
TEST_F(Mail, AMessageTakenHereStaysTakenThroughAnAnswerThatListsNothing) {
    putInMailbox({{"10000_1", R"({"type":"free","coin":100})"}});
    ASSERT_EQ(fetch(), 1u);
    const float coins = player().getCoin();
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Fail);
    EXPECT_TRUE(social.applyMessage("10000_1"));
    test::runFor(1);

    // A reply of nothing readable, as from a portal that answers in the server's place, lists no mail.
    servers->setBehaviour(Endpoint::GetMail, Behaviour::Garbage);
    EXPECT_EQ(fetch(), 0u);
    servers->setBehaviour(Endpoint::GetMail, Behaviour::Normal);
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Normal);
    EXPECT_EQ(fetch(), 0u);
    for (const AppMessage& message : std::vector(social.getMessages())) social.applyMessage(message);
    test::runFor(1);
    EXPECT_EQ(player().getCoin() - coins, 100);
    EXPECT_EQ(inMailbox(), 0u);
}

// A leaves one message untaken and one taken with its delete still owed, then B signs in. Neither
// may touch B: not the coins, and not B's own message with the same id.
TEST_F(Mail, AMessageIsTakenOnlyIntoTheDataOfThePlayerItWasSentTo) {
    // Each mailbox numbers its own mail, so both players have a message of that id.
    putInMailbox({{"10000_1", R"({"type":"free","coin":100})"}, {"10000_2", R"({"type":"free","cash":7})"}});
    const std::string boxOfB = test::dataDir() + "server/7002.json";
    ASSERT_EQ(util::file::writeToPath(boxOfB, R"({"mail":{"10000_1":"{\"type\":\"free\",\"coin\":5}"},)"
                                              R"("mailReceived":1})"),
              util::file::Done);
    ASSERT_EQ(fetch(), 2u);
    // A holds on to the message of 100 coins here; the one of 7 cash is accepted next, while
    // deletes fail.
    const AppMessage shownToA = social.getMessages().front();
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Fail);
    EXPECT_TRUE(social.applyMessage("10000_2"));
    test::runFor(1);
    servers->setBehaviour(Endpoint::DeleteMail, Behaviour::Normal);
    const float coinsOfA = player().getCoin();
    const float cashOfA = player().getCash();

    // The rows that A's mailbox still shows are tapped once B has signed in.
    switchTo("B");
    ASSERT_EQ(player().getSocialInfo().id, "7002");
    const float coinsOfB = player().getCoin();
    social.applyMessage(shownToA);
    test::runFor(1);
    EXPECT_EQ(player().getCoin(), coinsOfB);
    // The one delete is A's failed attempt. Another one here would have gone out in B's name and
    // removed B's message 10000_1.
    EXPECT_EQ(deletesSent(), 1u);
    EXPECT_THAT(util::file::readFromPath(boxOfB), HasSubstr("10000_1"));

    switchTo("A");
    EXPECT_EQ(player().getCoin(), coinsOfA);
    // A's record of taken mail came back with A's data: the 7 cash stays hidden and only the 100
    // coins are offered.
    EXPECT_EQ(fetch(), 1u);
    for (const AppMessage& message : std::vector(social.getMessages())) social.applyMessage(message);
    test::runFor(1);
    EXPECT_EQ(player().getCoin() - coinsOfA, 100);
    EXPECT_EQ(player().getCash(), cashOfA);
    EXPECT_EQ(inMailbox(), 0u);
}

// An answer that failed is sent again at a look at the mail, but here one such look happens before
// the friends are known. The answer must wait then, and not go out in another form or be dropped.
TEST_F(Mail, AnAnswerOwedSinceALaunchWaitsForTheFriendsToGoAsMail) {
    putInMailbox({{"tg7101_1", R"({"type":"ask_help"})"}});
    ASSERT_EQ(fetch(), 1u);
    sentMail();
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Fail);
    EXPECT_TRUE(social.applyMessage("tg7101_1"));
    EXPECT_EQ(sentMail().size(), 1u);
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Normal);

    // As after a relaunch: a level won before the friends have come logs in to the game server, which
    // looks at the mail.
    social.logout();
    java("delay Tango.GetFriends 5");
    logIn("tango");
    // The case depends on this: with the friends already loaded, the early look at the mail would
    // prove nothing.
    ASSERT_TRUE(social.getFriends().empty());
    const std::size_t gets = servers->requests(Endpoint::GetMail).size();
    player().setScore(1, {100, 1}, true);
    test::runFor(1);
    // Makes sure that the mail was looked at while the friends were still missing.
    ASSERT_GT(servers->requests(Endpoint::GetMail).size(), gets);
    java("normal Tango.GetFriends");
    test::runFor(5);
    EXPECT_EQ(fetch(), 0u);
    // Holds all attempts since the failed one, so a single entry shows that nothing went before
    // the friends came and nothing went twice.
    EXPECT_THAT(sentMail(), ElementsAre(testing::StartsWith(R"(7101 {"type":"ask_help")")));
    EXPECT_EQ(inMailbox(), 0u);
}

// The gain is given at once, but the message is deleted only after its answer has left. In
// between, the message is still on the server and must neither give again nor lose its answer,
// even across a save.
TEST_F(Mail, AnAnswerThatFailsGoesAgainUntilItLeavesAndItsMessageGivesOnce) {
    struct Case {
        const char* id;
        const char* json;
        const char* answer; ///< To whom, and what.
    };
    const Case cases[] = {
        {"tg7101_1", R"({"type":"ask_help"})",
         R"(7101 {"type":"ask_help","fb_source":1,"type_A":"ask_help_response"})"},
        {"tg7101_2", R"({"type":"ask_help","type_A":"ask_help_response"})",
         R"(7101 {"type":"ask_help","fb_source":1,"type_A":"thanks"})"},
        {"tg7102_3", R"({"type":"gift"})", R"(7102 {"type":"gift","type_A":"gift_response","fb_source":1})"},
        {"tg7102_4", R"({"type":"help","blockId":30})", "7102 {\"type\":\"help\",\"blockId\":30,"},
        {"tg7101_5", R"({"type":"help","type_A":"help_response","blockId":30})",
         "7101 {\"type\":\"help\",\"blockId\":30,"}};
    std::map<std::string, std::string> mail;
    for (const Case& c : cases) mail[c.id] = c.json;
    putInMailbox(mail);
    setLives(0);
    ASSERT_EQ(fetch(), std::size(cases));
    sentMail();

    servers->setBehaviour(Endpoint::AddMail, Behaviour::Fail);
    for (const Case& c : cases) EXPECT_TRUE(social.applyMessage(c.id)) << c.id;
    test::runFor(1);
    // Two lives come from the heart response and the gift; the one helper at gate 3 comes from the
    // block response.
    const auto expectGivenOnce = [&] {
        EXPECT_EQ(player().getEnergy(), 2);
        EXPECT_THAT(player().getBlockData(3).ids, ElementsAre("7101"));
    };
    expectGivenOnce();
    // No delete yet: the mail on the server stays until the answer is through.
    EXPECT_EQ(deletesSent(), 0u);
    EXPECT_EQ(inMailbox(), std::size(cases));

    // What is owed is in the save, and goes at the next look at the mail once the server takes it.
    DataManagerBase& data = *Application::shared()->getDataManager();
    // Replaces the data in memory with what the save holds, so anything kept outside the save
    // would be lost here.
    data.deserialize(data.serialize().c_str());
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Normal);
    // Passes over the failed attempts, so that the next look holds only what the fetch sends
    // again.
    sentMail();
    EXPECT_EQ(fetch(), 0u);
    std::vector<testing::Matcher<std::string>> answers;
    for (const Case& c : cases) answers.push_back(testing::StartsWith(c.answer));
    // The order in which owed answers leave is not fixed, only that each goes once.
    EXPECT_THAT(sentMail(), testing::UnorderedElementsAreArray(answers));
    EXPECT_EQ(inMailbox(), 0u);
    EXPECT_EQ(fetch(), 0u);
    EXPECT_THAT(sentMail(), testing::IsEmpty());
    expectGivenOnce();
}

// The server has the answer, but the game has not heard so when the player logs out. The look at
// the mail after the next login must not take it for one that failed and send it again.
TEST_F(Mail, AnAnswerStillOnItsWayAcrossALogoutGoesOnce) {
    putInMailbox({{"tg7101_1", R"({"type":"ask_help","type_A":"ask_help_response"})"}});
    ASSERT_EQ(fetch(), 1u);
    sentMail();
    setLives(0);

    // The acknowledgement comes a byte at a time, so the answer is still on its way at the logout.
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Trickle);
    EXPECT_TRUE(social.applyMessage("tg7101_1"));
    social.logout();
    // No delete so far shows that the answer had not been acknowledged at the logout.
    ASSERT_EQ(deletesSent(), 0u);
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Normal);
    social.login(true);
    // The game server's login looks at the mail.
    ASSERT_TRUE(test::runUntil(
        [&] { return social.getFetchStatus(Social::FetchItems::Mail) == Social::FetchStatus::Fetched; }, 3));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    test::runFor(1);
    // Looks twice with time in between, for a second answer or a second life could follow either
    // fetch.
    EXPECT_EQ(fetch(), 0u);
    test::runFor(1);
    EXPECT_EQ(fetch(), 0u);
    EXPECT_THAT(sentMail(), ElementsAre(testing::StartsWith(R"(7101 {"type":"ask_help")")));
    EXPECT_EQ(inMailbox(), 0u);
    EXPECT_EQ(player().getEnergy(), 1);
}

// A failed game request makes the next game request log in again, but mail goes on with the tokens
// it has, before that login and after it.
TEST_F(Mail, GoesOnThroughAGameRequestThatFailsUntilTheGameLogsInAgain) {
    const std::size_t count = fetch();
    ASSERT_GT(count, 0u);
    const std::size_t logins = servers->requests(Endpoint::Login).size();

    servers->setBehaviour(Endpoint::LevelResult, Behaviour::Fail);
    player().setScore(1, {100, 1}, true);
    test::runFor(1);
    EXPECT_EQ(fetch(), count) << "the tokens that signed the failed request still hold";

    servers->setBehaviour(Endpoint::LevelResult, Behaviour::Normal);
    player().setScore(1, {200, 2}, true);
    test::runFor(1);
    EXPECT_EQ(servers->requests(Endpoint::Login).size(), logins + 1);
    // One failed result and one that went through; the new login did not repeat a request.
    EXPECT_EQ(servers->requests(Endpoint::LevelResult).size(), 2u);
    EXPECT_EQ(fetch(), count);
}

// Asks with nobody, with a player and a non-player, and with a non-player alone. Only 7101 gets
// game mail; 7109 is invited, and a mixed choice is reported as a request.
TEST_F(Mail, ARequestInvitesThoseWhoDoNotPlayAndCallsBackOnce) {
    std::vector<Action::Type> answers;
    // The action is null when nobody was picked, which is noted as None. As each call adds an
    // entry, a callback that came twice would lengthen the list.
    const auto note = [&](Action* action) { answers.push_back(action ? action->type : Action::Type::None); };
    for (const Social::Ids& choice : {Social::Ids{}, {"7101", "7109"}, {"7109"}}) {
        picked = choice;
        social.askHeart({}, note);
        test::runFor(1);
    }
    EXPECT_THAT(answers, ElementsAre(Action::Type::None, Action::Type::Request, Action::Type::Invite));
    EXPECT_THAT(sentMail(), ElementsAre(R"(7101 {"type":"ask_help","fb_source":1})"));
    java("expect-count share 3");
}

// A friend can be sent one life, and that is used up only by a send that worked. The failed try
// leaves it open, the next double tap sends one mail, and a later double tap sends none.
TEST_F(Mail, ALifeIsRationedOnlyOnceItHasGoneOut) {
    std::string errorKey;
    AppEvent::add(AppEvent::SocialFailed, "test", [&](AppEvent* event) { errorKey = event->attr("key"); });
    // An empty id sends nothing, which the count of one below confirms.
    social.sendHeart("");
    servers->setBehaviour(Endpoint::AddMail, Behaviour::Fail);
    social.sendHeart("7101");
    EXPECT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(errorKey, "Social_serverError");

    servers->setBehaviour(Endpoint::AddMail, Behaviour::Normal);
    for (const std::size_t expected : {1u, 0u}) {
        social.sendHeart("7101");
        social.sendHeart("7101"); // A double tap.
        EXPECT_EQ(sentMail().size(), expected);
    }

    int prompts = 0;
    AppEvent::add(AppEvent::SocialLoginNeeded, "test", [&](AppEvent*) { ++prompts; });
    social.logout();
    // Goes to a friend who has had no life yet, so it is the missing login that stops it and not
    // the ration.
    social.sendHeart("7102");
    EXPECT_EQ(prompts, 1);
    EXPECT_THAT(sentMail(), testing::IsEmpty());
}

// With a limit of one a day, the failed share must not count: the second post still goes, and the
// third is refused.
TEST_F(Mail, AFeedPostHasItsPicturesAndADailyLimit) {
    Config::edit("share.picUrl").set("https://pics.example/");
    Config::edit("share.timeLimit.tango").set(1);
    EXPECT_FALSE(social.postFeed(999, {}, true, {}, {}));

    java("fail Tango.Share");
    // True means that the share was started; its failure comes later and does not change the
    // result.
    EXPECT_TRUE(social.postFeed(1, {{"levelNum", "17"}}, true, {}, {}));
    test::runFor(1);
    java("normal Tango.Share");
    EXPECT_TRUE(social.postFeed(1, {{"levelNum", "17"}}, true, {}, {}));
    test::runFor(1);
    java("expect share Robin Shore");
    java("expect share level 17");
    // Both picture addresses are built from the configured base, with main/ and thumb/ after it.
    java(
        R"(expect share "display_target":"my_feed","attachment":{"main":{"url":"https://pics.example/main/)");
    java(R"(expect share "mime":"image/png"},"thumbnail":{"url":"https://pics.example/thumb/)");
    EXPECT_FALSE(social.postFeed(1, {}, true, {}, {}));
}

} // namespace
