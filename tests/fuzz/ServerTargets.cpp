/*
 * Plays the servers to the running game: each feed function brings the game to ask for something,
 * answers the waiting requests with the input and then uses what was read. The first character of
 * an input picks the request and the rest is the body, so the samples carry a digit in front. A
 * request has to be waiting before answerRequests is called, because that call answers nothing
 * that comes later. A broken promise ends in require, which aborts the run.
 */
#include "engine/app/DataManager.h"
#include "engine/app/NetProtocol.h"
#include "engine/app/Update.h"
#include "engine/social/Social.h"
#include "engine/util/JsonHelper.h"
#include "game/components/mail/MailHelper.h"
#include "game/main/GM.h"
#include "game/main/MainApplication.h"
#include "runtime/scene/Director.h"
#include "tests/fuzz/Stage.h"
#include "tests/support/Fixtures.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Money is compared exactly, so a value that changes on its way through the text of the save
// fails, and so does a NaN, which equals nothing.
void requireReadableSave() {
    JsonHelper::Document save;
    require(save.parse(Application::shared()->getDataManager()->serialize()), "the save can still be read");
    require(save["udata"]["cash"].asFloat() == player().getCash() &&
                save["udata"]["coin"].asFloat() == player().getCoin(),
            "the save holds the player's money");
}

// The game server.

enum ReplyRoute { Login, StartOfGame, LevelResult, Gate, ReplyRouteCount };

// The digit is an index into ReplyRoute: "2-1" is a LevelResult answered with the body "-1".
Samples replySamples() {
    return {
        R"(0{"ttp":"1700000000","tok":"0123abcd"})",
        R"(1{"udata":{"uid":"7001","ver":"1.220.0","daily":{"days":3,"has_get_today":false,"remain_seconds":900}},
"lvData":{"1":{"score":900,"stars":2},"2":{"score":50,"stars":1}},"bkData":{"data":{"20":{"bk":0,"id":["7101","1001"]}}},
"fdData":[{"id":"7101","max_lv":2,"lvData":{"1":{"score":1200,"stars":3}}}]})",
        R"(2{"lvData":{"1":{"score":900,"stars":2}}})", "2-1",
        R"(3{"bk":{"20":{"friends":["7101","1000"]}}})"};
}

void feedReply(const std::string& input) {
    const auto [route, text] = Routed(input, ReplyRouteCount);
    assumeLogin();
    player().internalSetScore(1, {500, 1});
    player().setAllBlockData({{2, {.ids = {"7102"}}}});

    if (route == Login) NetProtocol::onLogout();
    // Not an else of the line above: a Login input has logged out by now and goes on to the last
    // branch, so it reports the same level result as LevelResult does.
    if (route == StartOfGame)
        Application::shared()->sendInitGame();
    else if (route == Gate)
        player().addBlockFriend(2, "7101");
    else
        player().setScore(2, {700, 2}, true);
    answerRequests(text);

    for (const LocalServer::FriendLevel& rival : player().getFriendScore(1)) player().getFriend(rival.id);
    player().getFriendMaxLevel(player().getMaxPlayableLevel());
    // One level number can make a save of megabytes.
    constexpr unsigned manyLevels = 100;
    if (player().getMaxLevel() < manyLevels || chosen(input, 1000)) requireReadableSave();
    if (chosen(input, 20'000)) visitMap();
}

// Mail.

Samples mailSamples() {
    return {R"(0{"data":{"fb7101_1":"{\"type\":\"gift\"}","10000_2":"{\"type\":\"free\",\"coin\":5}"}})",
            R"(1{"type":"ask_help"})",
            R"(1{"type":"ask_help","type_A":"ask_help_response"})",
            R"(1{"type":"gift","type_A":"xinhuanjin"})",
            R"(1{"type":"help","blockId":20})",
            R"(1{"type":"help","type_A":"help_response","blockId":20})",
            R"(1{"type":"help","type_A":"thanks","blockId":20})",
            R"(1{"type":"free","coin":100,"cash":2,"life":1,"item-1010":2,"item-1001":1})"};
}

/// A message is JSON within a JSON string, which mutations would hardly get into.
std::string mailboxWith(const std::string& message) {
    // The same message goes in under three keys, so one input also shows what happens when a
    // message comes repeatedly and from different senders.
    JsonHelper::Document mailbox;
    mailbox.setValue("data", std::map<std::string, std::string>{
                                 {"fb7101_1", message}, {"10000_2", message}, {"10000_3", message}});
    return mailbox.toString();
}

void feedMail(const std::string& input) {
    const auto [isOneMessage, text] = Routed(input, 2);
    Social& post = *Social::shared();
    assumeLogin();
    const bool opensMailbox = chosen(input, 500);
    if (opensMailbox)
        MailHelper::getInstance()->showMailPanel();
    else
        post.getAppMessage();
    answerRequests(isOneMessage ? mailboxWith(text) : text);
    if (opensMailbox) {
        skipFrames(5, 0.2f);
        draw(*rt::Director::shared().scene());
    }

    // Goes over a copy, so the loop stays valid even if applying a message changes the list.
    for (const AppMessage& message : std::vector(post.getMessages())) post.applyMessage(message);
    answerRequests("null");
    require(player().getCoin() >= 0 && player().getCash() >= 0 && player().getEnergy() >= 0,
            "mail takes nothing away");
    requireReadableSave();
}

// The update server.

enum UpdateRoute { PatchList, LevelList, ListOnDisk, ServerVersion, UpdateRouteCount };

Samples updateSamples() {
    const std::string list =
        R"({"script/a b.lua":{"ts":1700000000,"s":4,"p":2},"mission/221.json":{"ts":5,"s":4,"b":230}})";
    return {"0" + list, "1" + list, "2" + list, "31_2.230.7", "31.220.0"};
}

void feedUpdate(const std::string& input) {
    const auto [route, text] = Routed(input, UpdateRouteCount);
    // Deep enough that a path which climbs out still lands where it is seen.
    const std::string outer = test::tempDir() + "updates/";
    // clearStage does not reset this shared object, so its folder and both versions are set here,
    // or one input's versions would reach the next.
    Update& update = *Update::instance();
    update.setStorageDirectory(outer + "storage/");
    update.currentVersion = update.packageVersion;
    update.serverVersion = {};

    if (route == ServerVersion) {
        GM::getInstance()->requestServerVersion();
    } else if (route == ListOnDisk) {
        test::writeFile("updates/storage/filelist", text);
        update.serverVersion.set("1.230.2");
        update.currentVersion = update.serverVersion;
        update.checkDonwloadedFiles();
        update.start(Update::Cate::Patch);
    } else {
        update.start(route == PatchList ? Update::Cate::Patch : Update::Cate::Block);
    }
    // Only the first round of requests gets the input. Later rounds get fixed bytes, with a frame
    // between them in which the game can ask for more, until a round finds nothing waiting.
    answerRequests(text);
    while (answerRequests("the bytes of a file")) test::runFrames(1);
    DataManager::getAvilibleLevel();
    require(!update.action, "an update run comes to an end");

    for (const std::string& allowed : {update.filesDirectory, update.tempDirectory, update.fileListPath})
        fs::remove_all(allowed);
    // remove_all counts what it deletes: the outer folder and the empty storage folder make 2. A
    // stray file beside storage would make it 3, and one left inside fails is_empty first.
    require(fs::is_empty(outer + "storage") && fs::remove_all(outer) == 2, "updates stay in their folders");
}

} // namespace

// A constant at namespace scope is private to its file unless declared extern before, which
// Target.h does for these. The name is what the command line selects by.
const Target replies{"replies", replySamples, feedReply};
const Target mail{"mail", mailSamples, feedMail};
const Target updates{"updates", updateSamples, feedUpdate};

} // namespace fuzz
