#pragma once

#include "tests/support/Fixtures.h"

#include <functional>
#include <string>

class MainApplication;

/// Brings the real game up inside a test, without a window, a JVM or servers. A process has one game.
namespace test {

struct GameOptions {
    /// The scrambled tree that a player gets, in place of the plain one.
    bool release = false;
    /// A folder that holds "res", in place of the generated pack.
    std::string packageRoot = {};
    /// By default a loopback port that refuses every connection.
    std::string dataHost = "http://127.0.0.1:1/gateway";
    std::string updateHost = "http://127.0.0.1:1";
    int frameWidth = 684;
    int frameHeight = 1024;
};

/// The game's writable folder, ending in "/". What is put there before the start is found by the game.
std::string dataDir();

/// The pack, the writable folder and the simulated clock; nothing of the game yet.
void prepareGame(const GameOptions& options = {});
/// With the configuration, the language and the player's data, but no scene and no screens.
MainApplication& createApp(const GameOptions& options = {});
/// Launched as a host does it, and run until the title shows with the interface's resources loaded.
MainApplication& bootGame(const GameOptions& options = {});

/// Runs frames until the condition holds; false when it does not within so much game time.
bool runUntil(const std::function<bool()>& condition, float seconds = 10);

} // namespace test
