/*
 * Checks which panels are on screen, in what order they close and which callbacks run, as panels
 * are added, held back, tapped, closed with the back key or swept off together. The fixture boots
 * the game and clears the panels; its plain panels append their name to one string on exit, and a
 * second string is read from the panel layer's children. Later tests put real dialogs, the loading
 * screen, the login spinner and tips through the same handling, letting time or frames pass where
 * opening and closing are not immediate.
 */
#include "game/components/panel/PanelManager.h"
#include "game/gameui/layer/TitleLayer.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/gameui/panel/QuitPanel.h"
#include "game/main/LoadingManager.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "runtime/input/Input.h"
#include "tests/support/Finger.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

struct Panels : testing::Test {
    Panels() {
        test::bootGame();
        manager.removeAllPanel();
    }

    // Mode 0 shows beside whatever is up; 1 and 2 wait for one another, with 1 going ahead of 2.
    // The exit event keeps the pointer and not the text, so the name has to be a literal or
    // outlive the panel.
    PanelBase* add(const char* name, int mode) {
        auto* panel = rt::create<PanelBase>();
        panel->setName(name);
        panel->addExitEvent([this, name] { closed += name; });
        manager.addPanel(panel, PanelManager::ShowMode(mode));
        return panel;
    }
    // The names run from the bottom panel up, so the last letter is the one the back key closes
    // first. A panel still waiting is not a child of the layer and does not appear.
    static std::string onScreen() {
        std::string names;
        for (rt::Node* panel : UIManager::shared()->getPanelLayer()->children()) names += panel->name();
        return names;
    }
    static void pressBack(int times = 1) {
        for (int i = 0; i < times; ++i) rt::Input::shared().key(rt::Key::Back);
    }
    // Touches the widget itself rather than a point on the screen, so a second tap reaches the
    // button even when the dialog has begun to close.
    static void tap(PanelBase& panel, const char* button) {
        panel.widget(button)->injectTouch(rt::TouchPhase::Began);
        panel.widget(button)->injectTouch(rt::TouchPhase::Ended);
    }

    PanelManager& manager = *PanelManager::sharePanelManager();
    std::string closed;
};

TEST_F(Panels, BlockingOnesTakeTurnsByPriorityBesideTheOthers) {
    add("a", 2), add("b", 2), add("c", 1), add("d", 2), add("n", 0);
    EXPECT_EQ(onScreen(), "an");
    // n lies on top and goes first, then a. Of those waiting, c has mode 1 and comes next; b and d
    // share mode 2 and keep the order in which they were added.
    pressBack(5);
    EXPECT_EQ(closed, "nacbd");
    EXPECT_FALSE(manager.isPanelShowing());
}

TEST_F(Panels, WaitWhilePausedAndTheMostUrgentComesFirst) {
    manager.pause();
    // The pause after this one must hold again, and the single resume further down must be enough
    // to end it.
    manager.resume();
    manager.pause();
    add("a", 2), add("b", 1), add("c", 1), add("n", 0);
    EXPECT_EQ(onScreen(), "");
    manager.resume();
    EXPECT_EQ(onScreen(), "nb");
    // b is on top of n. As it closes, c and then a take its place, again above n, which therefore
    // goes last.
    pressBack(4);
    EXPECT_EQ(closed, "bcan");
}

TEST_F(Panels, OneThatExitsBeforeItsTurnNeverShowsAndDisplacesNobody) {
    add("a", 1);
    add("b", 1)->exit();
    add("c", 1);
    EXPECT_EQ(onScreen(), "a");
    pressBack();
    EXPECT_EQ(onScreen(), "c");
    pressBack();

    // The same while paused: d and n leave before they were ever shown, so e is the first to come
    // up.
    manager.pause();
    PanelBase* held = add("d", 1);
    add("e", 1);
    held->exit();
    add("n", 0)->exit();
    manager.resume();
    EXPECT_EQ(onScreen(), "e");
}

TEST_F(Panels, RemovingAllRunsOnlyTheExitEventsOfNonBlockingOnes) {
    add("a", 1), add("b", 1), add("n", 0);
    // The weak reference does not keep the panel alive, so it turns null once the manager has let
    // go of it.
    const rt::Weak<CommonPanel> neverEntered = CommonPanel::createWithText("title", "text");
    manager.addPanel(neverEntered, PanelManager::NonBlocking);
    LoadingManager::shared()->showOnStartLoadLayer();
    manager.removeAllPanel();
    // Gives the removed panels time to be released before the weak reference is looked at.
    test::runFrames(2);

    EXPECT_EQ(closed, "n");
    EXPECT_FALSE(neverEntered);
    EXPECT_FALSE(manager.isPanelShowing());

    // No hook is left behind, so the key reaches the title, which asks whether to quit.
    pressBack();
    EXPECT_TRUE(manager.isPanelShowing());
}

TEST_F(Panels, AnAllExitEventRunsOnceAndOneThatItAddsWaitsForTheNextTime) {
    add("a", 1), add("n", 0);
    manager.addAllExitEvent([&] {
        closed += "1";
        add("b", 0)->exit();
        add("c", 1);
        manager.addAllExitEvent([&] { closed += "2"; });
    });
    // The first key closes n, the second a. That empties the screen and runs the event: it appends
    // 1, b exits within it, and c comes up. The third key closes c, and only then does 2 follow;
    // run in the same round, it would stand before c.
    pressBack(3);
    EXPECT_EQ(closed, "na1bc2");
}

TEST_F(Panels, ADialogAnswersOnceHoweverOftenItIsTapped) {
    int answers = 0;
    QuitPanel* question = QuitPanel::create();
    // The 100 makes a stray cancel show in the sum: one ok from each dialog gives 2, and a cancel
    // that also got through would give 102.
    question->setCallback([&](bool ok) { answers += ok ? 1 : 100; });
    CommonPanel* message = CommonPanel::createWithText("title", "text", [&](auto) { ++answers; });

    for (PanelBase* dialog : std::initializer_list<PanelBase*>{question, message}) {
        dialog->addExitEvent([&] { closed += "x"; });
        manager.addPanel(dialog, PanelManager::Blocking);
    }
    // The message is blocking too and waits behind the question, so it is tapped only after the
    // question has had time to leave.
    test::runFor(1);
    tap(*question, "ok_btn"), tap(*question, "ok_btn"), tap(*question, "cancel_btn"), pressBack();
    test::runFor(1);
    tap(*message, "ok_btn"), tap(*message, "ok_btn");
    test::runFor(1);

    EXPECT_EQ(answers, 2);
    EXPECT_EQ(closed, "xx");
}

TEST_F(Panels, AFingerThatWasDownBeforeAPanelCameUpPressesNothingBeneathIt) {
    const auto middleOf = [](const rt::Node* node) { return node->worldBounds().centre(); };
    rt::Node& title = *UIManager::shared()->getTitleLayer();
    // A title button, and one of the gear's, which has a debug tool for a finger that slides off it.
    for (const bool inTheGear : {false, true}) {
        if (inTheGear) {
            test::finger::tap(middleOf(title.find("touchPanel")));
            test::runFor(1);
        }
        const rt::Vec2 held =
            middleOf(inTheGear ? title.find("help")->find("bg_img") : title.find("btnSupport"));
        // The order matters: the finger goes down on the title's button, the back key then brings
        // up the quit question, and the lift comes with the question already above the button.
        test::finger::down(held);
        pressBack();
        test::runFor(1);
        test::finger::up(held);
        test::runFor(1);

        // What the lift would have opened beneath the question would take its touches, or follow it.
        ASSERT_EQ(UIManager::shared()->getPanelLayer()->children().size(), 1u) << inTheGear;
        auto* question =
            dynamic_cast<QuitPanel*>(UIManager::shared()->getPanelLayer()->children().front().get());
        ASSERT_TRUE(question);
        test::finger::tap(middleOf(question->find("cancel_btn")));
        test::runFor(1);
        EXPECT_FALSE(manager.isPanelShowing()) << inTheGear;
    }
}

TEST_F(Panels, TheLoginSpinnerIgnoresBackAndIsForgottenWhenSweptAway) {
    UIManager& ui = *UIManager::shared();
    ui.showFBLogining(true);
    ui.showFBLogining(true);
    test::runFor(1);
    pressBack();
    test::runFor(1);
    EXPECT_EQ(ui.getPanelLayer()->children().size(), 1u);

    manager.removeAllPanel();
    // The result arrives after its spinner is gone; it must neither need the old one nor bring up
    // another.
    ui.showFBLoginResult(true);
    EXPECT_FALSE(manager.isPanelShowing());
}

TEST_F(Panels, ThereIsOneLoadingScreenAndANewOneAfterItWasSweptAway) {
    LoadingManager& loading = *LoadingManager::shared();
    // The second round shows that sweeping the screen away does not leave it marked as still
    // showing.
    for (int round = 0; round < 2; ++round) {
        loading.showOnStartLoadLayer();
        loading.showOnStartLoadLayer();
        pressBack();
        EXPECT_EQ(UIManager::shared()->getPanelLayer()->children().size(), 1u);
        manager.removeAllPanel();
    }
}

TEST_F(Panels, ALoadingScreenHiddenBeforeItsTurnNeverComesUp) {
    LoadingManager& loading = *LoadingManager::shared();
    rt::Node& layer = *UIManager::shared()->getPanelLayer();
    manager.pause();
    loading.showOnStartLoadLayer();
    loading.hideOnStartLoadLayer();
    manager.resume();
    test::runFrames(2);
    EXPECT_TRUE(layer.children().empty());
    EXPECT_FALSE(manager.isPanelShowing());

    // Having been hidden early must not spoil the next showing, which comes up at once and leaves
    // within two frames.
    loading.showOnStartLoadLayer();
    EXPECT_EQ(layer.children().size(), 1u);
    loading.hideOnStartLoadLayer();
    test::runFrames(2);
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(Panels, NoMovesAreOfferedOnceThePlayerHasAgreedToLeave) {
    UIManager& ui = *UIManager::shared();
    ui.showExitMission();
    // The offer has to wait behind the exit question. Once that is answered with ok, the offer's
    // callback still runs, but its panel does not come up.
    ui.inGameShowAddStepPanel([&] { closed += "offer"; });
    test::runFor(1);
    tap(dynamic_cast<PanelBase&>(*ui.getPanelLayer()->children().front()), "ok_btn");
    test::runFor(1);

    EXPECT_EQ(closed, "offer");
    EXPECT_FALSE(manager.isPanelShowing());
}

TEST_F(Panels, ATipStaysInTheWindowOutlivesItsForerunnersTimerAndGoesAtATouch) {
    TipsManager& tips = *TipsManager::shared();
    const auto part = [&](const char* name) { return tips.getLayer()->find(name); };
    tips.showTips("", "first", {300, 300}, 0, -1);
    test::runFor(1.5f);
    tips.showTips("Title", "A text that needs some room", {60, 500}, 1, -1);
    // By now 3 seconds have passed since the first tip but only 1.5 since the second, which has to
    // be there still.
    test::runFor(1.5f);

    ASSERT_TRUE(part("bg_img"));
    // Centred on x = 60 the bubble would stick out on the left, so it is pushed to 0, while its
    // arrow keeps pointing at 60.
    EXPECT_NEAR(part("bg_img")->worldBounds().x, 0, 0.01);
    EXPECT_NEAR(part("arrow_img")->worldPosition().x, 60, 0.01);
    test::finger::tap({600, 500});
    EXPECT_FALSE(part("bg_img"));
}

} // namespace
