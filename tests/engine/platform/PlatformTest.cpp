/*
 * Exercises the calls from the engine into Java and the callbacks that come back, on a simulated
 * phone. Commands to java() list what Java received or press an alert's button, and a pressed
 * button reaches its C++ callback only when frames run. The tests therefore press, run a frame and
 * then compare.
 */
#include "engine/platform/Platform.h"

#include "desktop/java/JavaSide.h"
#include "engine/app/AppEvent.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/PlatformJni.h"
#include "runtime/scene/Director.h"
#include "tests/support/Phone.h"

namespace {

using Device = test::Phone;

TEST_F(Device, WidensWhatJavaReturns) {
    startJava();
    struct Case {
        const char *className, *method, *argument, *returnType, *type, *text;
    };
    for (const Case& c :
         {Case{"java/lang/Boolean", "parseBoolean", "true", "Z", "Z", "true"},
          {"java/lang/Integer", "parseInt", "5", "I", "I", "5"},
          {"java/lang/Long", "parseLong", "8589934591", "J", "J", "-1"},
          {"java/lang/Byte", "parseByte", "-3", "B", "B", "-3"},
          {"java/lang/Float", "parseFloat", "2.5", "F", "F", "2.5"},
          {"java/lang/System", "getProperty", "file.separator", rt::jni::stringType, "string", "/"},
          {"java/lang/System", "missing", "", "I", "", ""}}) {
        const auto value =
            Platform::callJavaMethodWithStrings(c.className, c.method, 1, &c.argument, c.returnType);
        EXPECT_EQ(value.type, c.type) << c.method;
        EXPECT_EQ(value.toString(), c.text) << c.method;
    }
}

TEST_F(Device, ServicesReachJava) {
    startJava();
    Platform::vibrate(200);
    Platform::setKeepScreenWake(true);
    // Arguments must arrive letter by letter, so the address below carries characters that a shell
    // would expand.
    EXPECT_EQ(java("list call"), "vibrate 200\nsetKeepScreenWake true");
    Platform::openURL("https://a.example/?b=$(c)");
    Platform::openStore("");
    EXPECT_EQ(java("list link"), "https://a.example/?b=$(c)\nmarket://details?id=com.brimloft.tidewyn");

    Platform::LocalNotification{.secondsAfter = 60, .id = 2, .text = "Hi", .userInfo = {{"type", "x"}}}
        .send();
    EXPECT_EQ(java("list notification"),
              R"({"id":2,"secondsAfter":60,"fireDate":0,"repeatType":0,"sound":"","title":"","text":"Hi",)"
              R"("buttonText":"","iconBadgeNumber":1,"userInfo":{"type":"x"}})");
    Platform::LocalNotification::cancelAllScheduled(5);
    java("expect-count notification 0");
}

TEST_F(Device, AnAlertsCallbackMayOpenTheNext) {
    startJava();
    std::vector<std::string> pressed;
    // The name is 40 characters long so that it needs storage of its own. It is read after the
    // second alert has been opened, which fails if opening that one destroys the callback still
    // running.
    Platform::alert("One", "", {"No", "Yes"}, [&, name = std::string(40, '1')](unsigned button) {
        Platform::alert("Two", "", {"OK"}, [&](unsigned) { pressed.push_back("second"); });
        pressed.push_back(name.substr(0, 1) + ":" + std::to_string(button));
    });
    for (const char* press : {"press 1", "press 0"}) {
        java(press);
        test::runFrames(1);
    }
    EXPECT_THAT(pressed, testing::ElementsAre("1:1", "second"));
}

TEST_F(Device, ConfirmingTheExitTellsTheGameBeforeJava) {
    startJava();
    int exits = 0;
    AppEvent::add(AppEvent::Exit, "test", [&](AppEvent*) {
        ++exits;
        // At this moment Java must not yet know of the exit. Only one of the two buttons leaves
        // the game, so the two rounds give one exit.
        EXPECT_FALSE(desktop::JavaSide::exitRequested());
    });
    for (const char* press : {"press 1", "press 0"}) {
        BrimloftHelper::instance()->exitConfirm();
        java(press);
        test::runFrames(1);
    }
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(desktop::JavaSide::exitRequested());
    EXPECT_TRUE(rt::Director::shared().isEnding());
}

} // namespace
