#pragma once

#include "desktop/servers/LoopbackServers.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <optional>

class UserData;

namespace test {

/// A fixture for the game on its whole stand-in phone: the real JVM, pumped every frame, and the loopback
/// servers. A warning of the JVM's, an exception on the Java side or a missing text fails the test.
class Phone : public testing::Test {
protected:
    using Endpoint = desktop::LoopbackServers::Endpoint;
    using Behaviour = desktop::LoopbackServers::Behaviour;

    void TearDown() override;

    /// The servers and the Java side, with nothing of the game.
    void startJava();
    /// Also the application with its outside services, but no screens.
    void startGame();

    /// Runs a command of the Java side's, which must succeed, and gives its answer.
    static std::string java(const std::string& command);
    static UserData& player();
    /// Logs in with that provider and waits for the profile, the friends and the game server.
    static void logIn(const std::string& provider);

    /// Lets the test pass in spite of the faults that hold this text, of which there must be one.
    void expectFault(const std::string& text);

    LogCapture log;
    std::optional<desktop::LoopbackServers> servers;
};

} // namespace test
