/*
 * Runs the game against the Java side and loopback servers, and judges each test by its log when
 * it ends. `startGame` builds on `startJava`, since the servers must exist before their addresses
 * can be handed out.
 */
#include "tests/support/Phone.h"

#include "Config.h"
#include "desktop/java/JavaSide.h"
#include "engine/app/Application.h"
#include "engine/social/Social.h"
#include "game/sdk/SDK.h"
#include "runtime/core/Scheduler.h"

namespace test {

void Phone::TearDown() {
    // The game tries to show panels on the way, which without its screens is a fault of no interest here.
    EXPECT_THAT(log.faults, testing::Each(testing::Not(testing::ContainsRegex("^(JVM|Java|Language)"))));
    // Counts the check just above too, so an unexpected fault also prints the whole log.
    if (!HasFailure()) return;
    for (const std::string& line : log.lines) std::cerr << line << '\n';
}

void Phone::startJava() {
    servers.emplace(dataDir(), buildDir() + "pack");
    ASSERT_TRUE(desktop::JavaSide::start({.dataDir = dataDir(), .serverUrl = servers->url()}));
    startScene();
    // From here each frame that runs also pumps the Java side, so waiting for its work means
    // running frames.
    rt::Scheduler::shared().everyFrame(rt::make<rt::Object>(), "pump", desktop::JavaSide::pump);
}

void Phone::startGame() {
    startJava();
    createApp({.dataHost = servers->gameUrl(), .updateHost = servers->updateUrl()});
    Config::shared()->start();
}

std::string Phone::java(const std::string& command) {
    const std::optional<std::string> answer = desktop::JavaSide::command(command);
    EXPECT_TRUE(answer) << command;
    // The expectation doesn't stop the test, so a failed command goes on with an empty answer.
    return answer.value_or("");
}

UserData& Phone::player() {
    return *Application::shared()->getUserData();
}

void Phone::logIn(const std::string& provider) {
    SDK::setDelegate(Partner::instance()->getDelegate(provider));
    Social::shared()->login(true);
    runFor(2);
}

void Phone::expectFault(const std::string& text) {
    const auto expected = [&](const std::string& fault) { return fault.find(text) != fault.npos; };
    // Removes the matching faults, so that `TearDown` no longer sees them. Call it after the fault
    // has been logged; later ones still count.
    EXPECT_GT(std::erase_if(log.faults, expected), 0u) << "no fault says: " << text;
}

} // namespace test
