#pragma once

#include "desktop/driver/Player.h"
#include "desktop/host/DataDir.h"
#include "runtime/core/Log.h"

#include <map>
#include <mutex>
#include <vector>

namespace desktop {

class Bot;

/// Plays a script, one command a line (docs/scenarios.md). The game is launched by the first command that
/// needs it, so that those before can prepare the phone.
class Driver final {
public:
    /// `arguments` are the command line that `options` came from, for launching again.
    Driver(Options options, std::vector<std::string> arguments);
    ~Driver();

    /// Throws `Failure` at a command that fails, and at a fault in the log that the script did not announce.
    void run();

private:
    using Words = std::vector<std::string>;

    struct Command {
        std::size_t fewestWords;
        void (*run)(Driver&, const Words&);
        bool preparesPhone = false;
    };
    static const std::map<std::string, Command> commands;

    void execute(const std::string& line);
    void failOnFault();
    Player& player();
    Host& host() { return player().host(); }
    const std::string& dataDir();

    void wait(float seconds) { player().wait(seconds); }
    void tap(const Words& words);
    void autoplay(const Words& words);
    Bot pupil();
    void until(const Words& words, bool shown);
    void expect(const Words& comparison, float patience);
    void setServer(const Words& words);
    void printScreen();
    [[noreturn]] void relaunch(bool inOrder, const Words& words);
    std::string valueOf(const std::string& name);

    Options options_;
    std::vector<std::string> arguments_;
    std::size_t lineNumber_ = 0;
    std::size_t resumeAfter_ = 0; ///< The line that launched this process, if one did.

    std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> faults_;
    std::vector<std::string> tolerated_;

    std::optional<DataDir> dataDir_;
    std::optional<Host> host_;
    std::optional<Player> player_;
};

} // namespace desktop
