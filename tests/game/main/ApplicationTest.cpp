/*
 * Starts the application, in part or as a whole, and checks how it reacts to events, to time
 * passing and to the process being paused or ended. Most tests boot the game, fire an event or
 * call the object concerned, let time run and then look at which panels stand open. A second group
 * runs the game against local servers and a Java side, so that requests, notifications and updates
 * take their full way. What is saved is checked by reading it back from disk.
 */
#include "Config.h"
#include "EntryPoints.h"
#include "desktop/java/JavaSide.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/app/Update.h"
#include "engine/social/Social.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/gameui/panel/QuitPanel.h"
#include "game/main/FTUEManager.h"
#include "game/main/GM.h"
#include "game/main/GlobalPanels.h"
#include "game/main/MainApplication.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/ui/Widget.h"
#include "tests/support/Finger.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

using desktop::JavaSide;
using Endpoint = desktop::LoopbackServers::Endpoint;
using Behaviour = desktop::LoopbackServers::Behaviour;

// Finds panels by their class among the children of the panel layer. One that is still on screen
// but already closing is left out, so a test need not wait for it to disappear.
template <class Panel>
std::vector<Panel*> openPanels() {
    std::vector<Panel*> panels;
    for (rt::Node* node : UIManager::shared()->getPanelLayer()->children())
        if (auto* panel = dynamic_cast<Panel*>(node); panel && !panel->isClosing()) panels.push_back(panel);
    return panels;
}

void announceLoading(const char* status) {
    AppEvent::fire(AppEvent(AppEvent::UILoading).attr("status", status));
}

// Loads the save into a data manager of its own. It therefore sees what has been written, and not
// the coins the running game holds in memory.
float savedCoins() {
    DataManager onDisk;
    onDisk.loadWithLastId();
    return onDisk.getUserData().getCoin();
}

/// Answers nothing by itself.
struct Network final : Partner::Delegate {
    // It takes on every action and asks for the game's own panel, but does nothing when invoked,
    // so the test alone decides when progress begins and ends.
    Network() : Delegate("network", "nw") {}
    bool shouldShowCustomUIForAction(Partner::Action*) const override { return true; }
    bool isSupported(Partner::Action::Type) const override { return true; }
    void invoke(Partner::Action*) override {}
};

TEST(Application, TheScrambledTreeBootsToTheTitleWithoutAFault) {
    // Begun before the boot, so faults during loading count too.
    const test::LogCapture log;
    test::bootGame({.release = true});
    EXPECT_FALSE(Config::isDebug());
    EXPECT_TRUE(UIManager::shared()->getTitleLayer());
    EXPECT_EQ(log.faults, std::vector<std::string>());
}

TEST(Application, AWaitingSaveIsWrittenBeforeTheProcessMayEnd) {
    UserData& player = *test::bootGame().getUserData();
    // Shutting down comes last, as the other two need a game that still runs.
    const std::function<void()> endings[] = {
        tidewyn::enterBackground, [] { AppEvent::fire(AppEvent(AppEvent::Exit)); }, tidewyn::shutDown};
    for (const auto& end : endings) {
        player.addCoin(7);
        const float coins = player.getCoin();
        // Makes sure that the new coins are still waiting to be written. Otherwise the comparison
        // after the ending would prove nothing.
        ASSERT_NE(savedCoins(), coins);
        end();
        EXPECT_EQ(savedCoins(), coins);
    }
    tidewyn::enterForeground();
    test::runFor(3); // The data tick must not outlive the data.
}

TEST(Application, LivesAreCheckedOnlyOnceASecondHasFullyPassed) {
    MainApplication& app = test::createApp();
    UserData& player = *app.getUserData();
    // One life is missing and the clock is moved far enough for it to be due, so whether it comes
    // back depends only on whether this update makes the check.
    const auto regainsALifeAfter = [&](float dt) {
        player.maxEnergy();
        player.subEnergy();
        const int lives = player.getEnergy();
        rt::clock::advance(2000);
        app.update(dt);
        return player.getEnergy() > lives;
    };
    // The time adds up across the calls. 1 is not yet past a second; 1.5 more makes 2.5, which is,
    // and 0.5 is carried over. The next 0.5 makes exactly 1, which is again too little, and 0.1
    // takes it to 1.1.
    EXPECT_FALSE(regainsALifeAfter(1));
    EXPECT_TRUE(regainsALifeAfter(1.5f));
    EXPECT_FALSE(regainsALifeAfter(0.5f));
    EXPECT_TRUE(regainsALifeAfter(0.1f));
}

TEST(Application, AssertsOnceWhenTheLanguageTwiceFailsToLoad) {
    // The root element is not closed, so the text does not parse. It is written for three
    // languages, so that falling back from one to another fails as well.
    for (const char* language : {"enUS", "esES", "arAR"})
        test::writeFile("data/up_files/infos_" + std::string(language) + ".xml", "<infos>");
    const test::LogCapture log;
    test::createApp();
    const auto count = [](const std::vector<std::string>& lines, std::string_view text) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    // Both attempts leave their line in the log, but the assert follows just once.
    EXPECT_EQ(count(log.faults, "Assert failed: infos load error."), 1);
    EXPECT_EQ(count(log.lines, "MainApplication.cpp function:init line:"), 2);
}

TEST(Application, TheExitQuestionTogglesHoweverItWasClosed) {
    MainApplication& app = test::bootGame();
    app.exitConfirm();
    // The second call closes the question that the first one opened.
    app.exitConfirm();
    EXPECT_TRUE(openPanels<QuitPanel>().empty());
    app.exitConfirm();
    // Closes the panel without the application taking part. The next call must open a new one, and
    // not take the old one for still open.
    PanelManager::sharePanelManager()->removeAllPanel();
    test::runFor(1);
    app.exitConfirm();
    EXPECT_EQ(openPanels<QuitPanel>().size(), 1u);
}

TEST(Application, ASocialErrorWaitsForTheInterfaceAndNeedsNoProvider) {
    test::bootGame();
    announceLoading("began");
    // Fired while the interface is still loading, so the panel has to wait. No social provider has
    // been set up in this test, and the message must come all the same.
    AppEvent::fire(AppEvent(AppEvent::SocialFailed).attr("key", "Game_title").attr("code", 4));
    EXPECT_TRUE(openPanels<CommonPanel>().empty());
    announceLoading("ended");
    EXPECT_EQ(openPanels<CommonPanel>().size(), 1u);
}

// Only a lesson's hole takes a touch, so an invitation over it could never be closed.
TEST(Application, AnInvitationToConnectWaitsForNoLessonAndIsLeftOutDuringOne) {
    MainApplication& app = test::bootGame();
    app.getLanguage()->LoadXml(R"(<infos><ftue>
      <item id="13" trigger="1"><layer circles="300,300,40"/><layer circles="300,300,40"/></item>
    </ftue></infos>)");
    FTUEManager& tutorial = *FTUEManager::shared();
    // Reads the lessons from the language's texts, so the XML has to be loaded before.
    tutorial.loadFtueData();
    tutorial.controlFtue(13);
    ASSERT_TRUE(tutorial.isShowing());
    AppEvent::fire(AppEvent(AppEvent::SocialLoginNeeded));
    EXPECT_TRUE(openPanels<SocialConnectPanel>().empty());

    // The first invitation was dropped and not put off: after the lesson it takes a new event to
    // open the panel, and then there is exactly one.
    tutorial.removeFtue();
    AppEvent::fire(AppEvent(AppEvent::SocialLoginNeeded));
    EXPECT_EQ(openPanels<SocialConnectPanel>().size(), 1u);
}

TEST(Application, TheSharePanelStaysItsTimeAndThenCallsBackWithALivingAction) {
    test::bootGame();
    // Static, because the partner is a shared object that is left with this pointer when the test
    // returns.
    static Network network;
    Partner::instance()->setCurrentDelegate(&network);
    std::string reported;
    {
        // The event lives in this block only, while the callback comes well after it. The action
        // must be kept alive until then, since the callback reads its description.
        Social::Event event(AppEvent::SocialProgress);
        auto* post = Partner::ShareAction::create(Partner::Action::Type::Feed, {});
        post->setDescription("Three stars");
        event.action = post;
        event.callback = [&](Partner::Action* action) { reported = action->getAttribute("description"); };
        AppEvent::fire(event.attr("state", "began"));
        test::runFor(0.5f);
        AppEvent::fire(event.attr("state", "ended"));
    }
    // The time runs from the end of the post and not from its start. Counted from the start, the
    // half second before would already have closed the panel by now.
    test::runFor(Config::at("share.postFeed.minPanelShowDur").getFloat() - 0.1f);
    EXPECT_EQ(openPanels<CommonPanel>().size(), 1u);
    EXPECT_EQ(reported, "");
    test::runFor(0.2f);
    EXPECT_TRUE(openPanels<CommonPanel>().empty());
    EXPECT_EQ(reported, "Three stars");
}

TEST(GlobalPanels, ThereIsOneTipAndAnEarlyReplyWithdrawsIt) {
    test::bootGame();
    GlobalPanels panels;
    panels.setLoading(true);
    panels.requestTip();
    // The tip was asked for during loading and withdrawn before loading ended, so it must not
    // appear afterwards.
    panels.closeTips();
    panels.setLoading(false);
    EXPECT_TRUE(openPanels<CommonPanel>().empty());

    panels.requestTip();
    panels.requestTip();
    EXPECT_EQ(openPanels<CommonPanel>().size(), 1u);
    // Closes the tip from outside. The two calls that follow deal with a tip that no longer exists
    // and must not touch it.
    PanelManager::sharePanelManager()->removeAllPanel();
    test::runFor(1);
    panels.announceFetched();
    panels.closeTips();
}

class Online : public testing::Test {
protected:
    MainApplication& boot() {
        // The Java side has to be up before the game boots, as the game turns to it from the
        // start.
        EXPECT_TRUE(JavaSide::start({.dataDir = test::tempDir(), .serverUrl = servers.url()}));
        // What the Java side has to report is handed over inside the frame loop. Without this pump
        // its answers would not reach the game.
        rt::Scheduler::shared().everyFrame(rt::make<rt::Object>(), "java", JavaSide::pump);
        return test::bootGame({.dataHost = servers.gameUrl(), .updateHost = servers.updateUrl()});
    }

    desktop::LoopbackServers servers{test::tempDir() + "server/", test::buildDir() + "pack/"};
};

TEST_F(Online, AFailedStartOffersARetryAndNoTipIsLeftOpen) {
    servers.setBehaviour(Endpoint::GetInfos, Behaviour::Garbage);
    MainApplication& app = boot();
    // A reply that cannot be read must end in the question with its retry button, and the tip
    // shown while waiting must be closed by then.
    ASSERT_TRUE(test::runUntil([] { return !openPanels<QuitPanel>().empty(); }));
    EXPECT_FALSE(app.isGameInited());
    EXPECT_TRUE(openPanels<CommonPanel>().empty());

    // The server has to answer properly again before the button is tapped, because the tap sends
    // the request anew.
    servers.setBehaviour(Endpoint::GetInfos, Behaviour::Normal);
    test::runFor(1);
    test::finger::tap(openPanels<QuitPanel>()[0]->find("ok_btn")->worldBounds().centre());
    // The retry shows the waiting tip again. It is still there once the game has started and goes
    // when the login is found to be done.
    EXPECT_EQ(openPanels<CommonPanel>().size(), 1u);
    ASSERT_TRUE(test::runUntil([&] { return app.isGameInited(); }));

    Social::shared()->login(true); // Already logged in, so no request follows.
    EXPECT_TRUE(openPanels<CommonPanel>().empty());
}

TEST_F(Online, RemindersAreScheduledOnlyWhileAway) {
    // With a life missing there is something to remind the player of. Going to the background
    // schedules five notifications, and coming back withdraws them.
    boot().getUserData()->subEnergy();
    tidewyn::enterBackground();
    EXPECT_TRUE(JavaSide::command("expect-count notification 5"));
    EXPECT_TRUE(JavaSide::command("expect notification LocalNotification_LivesFilled"));
    tidewyn::enterForeground();
    EXPECT_TRUE(JavaSide::command("expect-count notification 0"));
}

TEST_F(Online, NewLevelsRestartTheGameAtTheTitle) {
    boot();
    Update& update = *Update::instance();
    ASSERT_TRUE(update.serverVersion.wasSet());
    EXPECT_TRUE(JavaSide::command("expect-count alert 0"));
    // The version is known from the start of the game, so asking again must not send a second
    // request.
    GM::getInstance()->requestServerVersion();
    test::runFrames(2);
    EXPECT_EQ(servers.requests(Endpoint::UpdateVersion).size(), 1u);

    // Listening begins after the boot, so the loading counted here is the one of the restart.
    int loadings = 0;
    AppEvent::add(AppEvent::UILoading, "test",
                  [&](AppEvent* event) { loadings += event->attr("status") == "ended"; });
    const test::LogCapture log;
    ASSERT_TRUE(update.start(Update::Cate::Block));
    ASSERT_TRUE(test::runUntil([&] { return loadings == 1; }));
    // The update has to record the new level version as its own, or the same levels would count as
    // new again.
    EXPECT_EQ(update.currentVersion.levels, update.serverVersion.levels);
    EXPECT_TRUE(UIManager::shared()->getTitleLayer());
    EXPECT_EQ(log.faults, std::vector<std::string>());
}

} // namespace
