/*
 * Runs the built launcher as a separate process and judges it by its exit status, its stderr and
 * the picture it writes. `launch` does the running for both tests, in the test's folder, so
 * scripts and pictures go by bare names. One test feeds it mistakes, the other repeats a scripted
 * game to see that the seed alone decides the result.
 */
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string complaint;
};

/// Runs the launcher in the test's own folder, with no display.
Outcome launch(const std::string& arguments) {
    // `arguments` reach the shell unquoted, so that one string can hold several options, or '' for
    // an empty value.
    const std::string command = "cd '" + test::tempDir() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                                test::buildDir() + "bin/tidewyn' " + arguments + " 2>stderr";
    // The result is a wait status, not the exit code itself, hence `WEXITSTATUS` below.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), test::readFile(test::tempDir() + "stderr")};
}

TEST(Launcher, ABadOptionOrFileGetsOneLine) {
    test::writeFile("idle.txt", "wait 1");
    test::writeFile("typo.txt", "# A comment.\nwiat 1");
    test::writeFile("endless.txt", "wait inf");
    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "unknown option '--fast'"},
        {"--size 640", "--size wants WxH"},
        {"--seed -1", "--seed wants a whole number"},
        {"--data-dir --headless", "--data-dir needs a value"},
        {"--data-dir ''", "--data-dir needs a value"},
        {"--headless", "needs --script"},
        {"--headless --script none.txt", "cannot read the script none.txt"},
        {"--headless --script .", "cannot read the script ."},
        {"--headless --script idle.txt --data-dir idle.txt", "cannot write to the data folder"},
        {"--headless --script typo.txt", "typo.txt:2: wiat 1: unknown command"},
        {"--headless --script endless.txt", "'inf' is not a number"}};
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = launch(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        // The expression must match the whole text, so a second line or a missing line end fails.
        EXPECT_THAT(outcome.complaint, testing::MatchesRegex("tidewyn: [^\n]*\n"));
        EXPECT_THAT(outcome.complaint, testing::HasSubstr(reason));
    }
}

TEST(Launcher, TheSameSeedAndScriptGiveTheSamePicture) {
    test::writeFile("play.txt", R"(
        player levels=18 ftue=[12,91,111,131,141,151]
        java tango off
        until btnSupport
        tap btnPlay
        until btntango
        key back
        await panels = 0
        tap mission_19
        tap play_btn
        autoplay frugally 2
        shot board.png)");
    const auto pictureWith = [](const std::string& seed) {
        // Each run writes the same board.png, so the picture is read before the next run replaces
        // it.
        const Outcome outcome = launch("--headless --offline --script play.txt --seed " + seed);
        EXPECT_EQ(outcome.status, 0) << outcome.complaint;
        return test::readFile(test::tempDir() + "board.png");
    };
    const std::string first = pictureWith("7");
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing two binary pictures.
    EXPECT_TRUE(first == pictureWith("7"));
    // A picture that ignored the seed would pass the check above, but not this one.
    EXPECT_FALSE(first == pictureWith("8"));
}

} // namespace
