#pragma once

#include "tests/fuzz/Target.h"

class UserData;
namespace rt {
class Node;
}

/// The running game that the targets feed. It has no JVM and no network: what it asks waits here for an
/// answer.
namespace fuzz {

/// Boots the game. When replaying, every input is `chosen` and the game's log is shown.
void openStage(bool replaying);
/// Answers whatever is still waiting, closes the panels and forgets the player, so that the next input starts
/// as this one did.
void clearStage();

/// Ends the run with a finding unless the condition holds.
void require(bool condition, const char* promise);
/// Picks, by its bytes, one input in so many for a step that is too slow for all.
bool chosen(const std::string& input, unsigned oneIn);

/// An input whose first byte says which of several ways it takes: "0…", "1…".
struct Routed {
    Routed(const std::string& input, int routes);

    int route = 0;
    std::string text;
};

/// The files of the pack with that extension that hold the marker, without the very long ones.
Samples packFiles(const std::string& extension, const std::string& marker);

UserData& player();
/// Long frames, which pass game time cheaply.
void skipFrames(int frames, float secondsEach);
/// Walks the node as a frame does, without GL.
void draw(rt::Node& node);
/// Goes to the map, stays a while, and restarts the game.
void visitMap();

/// Answers the requests that are waiting now with this body. False when there were none.
bool answerRequests(const std::string& body);

/// Logs in with a provider. Its Java side gives this same answer to everything.
void logInWithFacebook(const std::string& answer);
void logInWithTango(const std::string& answer);
/// Gives that answer to what has been asked of the provider since.
void answerProvider(const std::string& answer);
/// Becomes player 7001 without the requests of a login.
void assumeLogin();

} // namespace fuzz
