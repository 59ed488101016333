/*
 * Runs a script against the game, one command to a line, and turns a failed command or a logged
 * fault into a Failure. execute() finds the command by name, and the first one that needs the game
 * starts it, after which commands that prepare the phone are refused. The log sink gathers lines
 * and faults under logMutex_, and failOnFault() empties the faults after each line. A relaunch
 * replaces the process, and the new one takes up the script after the line that asked for it.
 */
#include "desktop/driver/Driver.h"

#include "desktop/bot/Bot.h"
#include "desktop/driver/Screen.h"
#include "desktop/driver/StartingSave.h"
#include "desktop/host/Failure.h"
#include "desktop/java/JavaSide.h"
#include "desktop/servers/LoopbackServers.h"
#include "runtime/core/Clock.h"
#include "runtime/net/Http.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace desktop {
namespace {

/// Carries "LINE TIME" from a run to the launch that replaces it.
constexpr const char* resumeVariable = "TIDEWYN_RESUME";

// The whole word must be a number: "3.5" is one, "3x" is not. strtod also accepts "inf" and "nan",
// which isfinite() turns away.
std::optional<double> asNumber(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    return word.empty() || *end || !std::isfinite(number) ? std::nullopt : std::optional(number);
}

float number(const std::string& word) {
    if (const auto value = asNumber(word)) return static_cast<float>(*value);
    throw Failure("'" + word + "' is not a number");
}

rt::Vec2 point(const std::vector<std::string>& words, std::size_t first) {
    return {number(words[first]), number(words[first + 1])};
}

// Joins with single spaces, so wider gaps in a script line are lost.
std::string joined(const std::vector<std::string>& words, std::size_t first = 0) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text += (i == first ? "" : " ") + words[i];
    return text;
}

bool holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    // Purely a search in text, even between numbers: "10" has "1".
    if (relation == "has") return actual.find(expected) != actual.npos;

    const auto left = asNumber(actual);
    const auto right = asNumber(expected);
    // Two numbers compare by value, so 10 > 9; otherwise both are text, where "10" comes before
    // "9".
    const std::partial_ordering order = left && right ? *left <=> *right : actual <=> expected;
    const std::map<std::string, bool> outcomes{{"=", order == 0},  {"!=", order != 0}, {"<", order < 0},
                                               {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!outcomes.contains(relation)) throw Failure("'" + relation + "' is no comparison");
    return outcomes.at(relation);
}

rt::Key keyNamed(const std::string& name) {
    if (name != "back" && name != "menu") throw Failure("the keys are 'back' and 'menu'");
    return name == "back" ? rt::Key::Back : rt::Key::Menu;
}

std::string askJava(const std::string& line) {
    if (const auto answer = JavaSide::command(line)) return *answer;
    throw Failure("the Java side refused '" + line + "'");
}

LoopbackServers& serversOf(const Host& host) {
    if (!host.servers()) throw Failure("there are no servers when offline");
    return *host.servers();
}

LoopbackServers::Endpoint endpointNamed(const std::string& name) {
    if (const auto endpoint = LoopbackServers::endpointNamed(name)) return *endpoint;
    throw Failure("no server has '" + name + "'");
}

} // namespace

// clang-format off
const std::map<std::string, Driver::Command> Driver::commands{
    {"options", {1, [](Driver& d, const Words& w) { d.options_.parse(w); }, true}},
    {"locale", {1, [](Driver& d, const Words& w) { d.options_.locale = w[0]; }, true}},
    {"player", {1, [](Driver& d, const Words& w) { if (!d.resumeAfter_) writeStartingSave(d.dataDir(), w, d.options_.startTime); }, true}},

    {"wait", {1, [](Driver& d, const Words& w) { d.wait(number(w[0])); }}},
    {"until", {1, [](Driver& d, const Words& w) { d.until(w, true); }}},
    {"gone", {1, [](Driver& d, const Words& w) { d.until(w, false); }}},
    {"expect", {3, [](Driver& d, const Words& w) { d.expect(w, 0); }}},
    {"await", {3, [](Driver& d, const Words& w) { d.expect(w, Player::usualPatience); }}},
    {"tolerate", {1, [](Driver& d, const Words& w) { d.tolerated_.push_back(joined(w)); }}},

    {"tap", {1, [](Driver& d, const Words& w) { d.tap(w); }}},
    {"drag", {4, [](Driver& d, const Words& w) { d.player().drag(point(w, 0), point(w, 2)); }}},
    {"type", {1, [](Driver& d, const Words& w) { d.host().type(joined(w)); }}},
    {"key", {1, [](Driver& d, const Words& w) { d.host().key(keyNamed(w[0])); }}},
    {"autoplay", {0, [](Driver& d, const Words& w) { d.autoplay(w); }}},
    {"follow-tutorial", {0, [](Driver& d, const Words&) { d.pupil().followTutorial(); }}},
    {"follow-step", {0, [](Driver& d, const Words&) { d.pupil().followStep(); }}},

    {"background", {0, [](Driver& d, const Words&) { d.host().setInBackground(true); }}},
    {"foreground", {0, [](Driver& d, const Words&) { d.host().setInBackground(false); }}},
    {"lose-context", {0, [](Driver& d, const Words&) { d.host().loseContext(); }}},
    {"relaunch", {0, [](Driver& d, const Words& w) { d.relaunch(true, w); }}},
    {"kill", {0, [](Driver& d, const Words& w) { d.relaunch(false, w); }}},
    {"java", {1, [](Driver& d, const Words& w) { d.host(), askJava(joined(w)); }}},
    {"server", {2, [](Driver& d, const Words& w) { d.setServer(w); }}},
    {"latency", {1, [](Driver&, const Words& w) { rt::simulateHttpLatency(number(w[0])); }}},

    {"shot", {1, [](Driver& d, const Words& w) { d.host().saveScreenshot(joined(w)); }}},
    {"look", {0, [](Driver& d, const Words&) { d.printScreen(); }}},
};
// clang-format on

Driver::Driver(Options options, std::vector<std::string> arguments)
    : options_(std::move(options)), arguments_(std::move(arguments)) {
    // Set by relaunch(): "12 5000" means that the lines up to 12 are done and that the clock
    // starts at 5000.
    if (const char* resume = std::getenv(resumeVariable))
        std::istringstream(resume) >> resumeAfter_ >> options_.startTime;

    rt::setLogSink([this](rt::LogLevel level, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        // A string_view need not end in a null character, so the stored copy is printed.
        std::fprintf(stderr, "%s\n", log_.emplace_back(line).c_str());
        if (level == rt::LogLevel::Fault) faults_.emplace_back(line);
    });
}

Driver::~Driver() {
    // The host goes first, since it may log while it closes; the sink refers to this object and
    // must not outlive it.
    host_.reset();
    rt::setLogSink({});
}

void Driver::run() {
    std::ifstream script(options_.script);
    // Opening can succeed where reading fails, as with a directory, so one character is tried. An
    // empty script merely meets its end and passes.
    if (!script || (script.peek(), script.bad())) throw Failure("cannot read the script " + options_.script);

    for (std::string line; std::getline(script, line);) {
        ++lineNumber_;
        try {
            execute(line);
            failOnFault();
        } catch (const Failure& failure) {
            throw Failure(rt::format("%s:%zu: %s: %s", options_.script.c_str(), lineNumber_, line.c_str(),
                                     failure.what()));
        }
    }
    // Closing the game can log faults too, so the last check comes after it.
    host_.reset();
    failOnFault();
}

void Driver::execute(const std::string& line) {
    std::istringstream text(line);
    std::string name;
    if (!(text >> name) || name.starts_with('#')) return;
    const Words words{std::istream_iterator<std::string>(text), {}};

    const auto found = commands.find(name);
    if (found == commands.end()) throw Failure("unknown command");
    const Command& command = found->second;
    if (words.size() < command.fewestWords) throw Failure("too few words");
    // The host is built from the options and the data folder, so changing them later would come
    // too late.
    if (command.preparesPhone && host_) throw Failure("too late: the game is running");

    if (lineNumber_ > resumeAfter_ || command.preparesPhone || name == "tolerate") command.run(*this, words);
}

void Driver::failOnFault() {
    const std::lock_guard lock(logMutex_);
    // Takes the list away, so that no fault is reported twice. A tolerated text need only occur
    // somewhere in the fault.
    for (const std::string& fault : std::exchange(faults_, {}))
        if (std::ranges::none_of(tolerated_,
                                 [&](const std::string& text) { return holds(fault, "has", text); }))
            throw Failure("the game reported: " + fault);
}

const std::string& Driver::dataDir() {
    // Made at first use, from the options read up to then.
    if (!dataDir_) dataDir_.emplace(options_);
    return dataDir_->path();
}

Player& Driver::player() {
    // This starts the game. The host must exist first, as the player is built on it.
    if (!player_) player_.emplace(host_.emplace(options_, dataDir()));
    return *player_;
}

void Driver::tap(const Words& words) {
    // One word names a node, two are a point: "tap btnPlay" or "tap 100 200".
    if (words.size() == 1)
        player().tap(words[0]);
    else
        player().tap(point(words, 0));
}

void Driver::autoplay(const Words& words) {
    const std::map<std::string, Bot::Style> styles{{"frugally", Bot::Style::Frugal},
                                                   {"badly", Bot::Style::Bad}};
    Bot::Style style = Bot::Style::Keen;
    int moves = std::numeric_limits<int>::max();
    bool toWin = false;
    // The words may come in any order, and one that is neither a style nor "won" must be a number:
    // "badly 10" plays ten moves badly. With "won" the number has no effect.
    for (const std::string& word : words) {
        if (styles.contains(word))
            style = styles.at(word);
        else if (word == "won")
            toWin = true;
        else
            moves = static_cast<int>(number(word));
    }
    Bot bot(player(), style, options_.seed.value_or(0) + lineNumber_);
    if (toWin)
        bot.playToWin();
    else
        bot.play(moves);
}

Bot Driver::pupil() {
    // Fails if no tutorial step shows in time. The seed below does not matter, as following a
    // tutorial draws no random numbers.
    expect({"tutorial", "!=", "0"}, Player::usualPatience);
    return {player(), Bot::Style::Frugal, 0};
}

void Driver::until(const Words& words, bool shown) {
    const float patience = words.size() > 1 ? number(words[1]) : Player::usualPatience;
    if (player().waitFor([&] { return (screen::find(words[0]) != nullptr) == shown; }, patience)) return;
    // A fault that the game has logged takes precedence over the plain timeout.
    failOnFault();
    throw Failure(shown ? "it did not appear" : "it is still there");
}

void Driver::expect(const Words& comparison, float patience) {
    // Reads the value anew at each poll. All words from the third on form the expected text, so it
    // may contain spaces.
    const auto isMet = [&] { return holds(valueOf(comparison[0]), comparison[1], joined(comparison, 2)); };
    if (player().waitFor(isMet, patience)) return;
    failOnFault();
    // The value of "log" is the entire log, so it is left out of the message.
    throw Failure(comparison[0] == "log" ? "no such line" : "it is '" + valueOf(comparison[0]) + "'");
}

std::string Driver::valueOf(const std::string& name) {
    if (const auto value = screen::value(name)) return *value;
    if (name == "ended") return host().isOver() ? "1" : "0";
    if (name == "log") {
        // The sink may be called from another thread while the lines are joined.
        const std::lock_guard lock(logMutex_);
        return joined(log_);
    }

    // A name is a single word, so colons stand in for spaces: "java:a:b" asks the Java side "a b".
    // Without a colon npos + 1 wraps to 0 and the whole name is kept, which then matches neither
    // prefix.
    std::string argument = name.substr(name.find(':') + 1);
    if (name.starts_with("requests:"))
        return std::to_string(serversOf(host()).requests(endpointNamed(argument)).size());
    if (!name.starts_with("java:")) throw Failure("there is no value '" + name + "'");
    std::ranges::replace(argument, ':', ' ');
    return askJava(argument);
}

void Driver::setServer(const Words& words) {
    const auto behaviour = LoopbackServers::behaviourNamed(words[1]);
    if (!behaviour) throw Failure("a server cannot '" + words[1] + "'");
    // The third word is optional and counts as 0 when absent.
    serversOf(host()).setBehaviour(endpointNamed(words[0]), *behaviour,
                                   words.size() > 2 ? number(words[2]) : 0);
}

void Driver::printScreen() {
    // Starts the game if need be, since there are no nodes to list before.
    host();
    for (const rt::Node* node : screen::namedNodes()) {
        const rt::Vec2 pixel = screen::pixelOf(*node);
        // A node with two or more children is listed without text.
        const bool isLeaf = node->children().size() <= 1;
        std::printf("%s %.0f %.0f %s\n", node->name().c_str(), pixel.x, pixel.y,
                    isLeaf ? screen::textOf(*node).c_str() : "");
    }
}

// The game is full of singletons and a process has one JVM for good, so a new launch is a new program.
void Driver::relaunch(bool inOrder, const Words& words) {
    host();
    // A kill skips this, so the game gets no chance to shut down; execv() runs no destructors
    // either.
    if (inOrder) host_.reset();
    // Pending faults would vanish with this process, so they are raised now.
    failOnFault();

    const auto away = static_cast<std::int64_t>(words.empty() ? 1 : number(words[0]));
    const std::string resume =
        std::to_string(lineNumber_) + " " + std::to_string(rt::clock::seconds() + away);
    // Overwrites the value of an earlier relaunch, which would otherwise repeat lines.
    setenv(resumeVariable, resume.c_str(), true);

    std::string program = "tidewyn";
    // execv() wants a list of mutable pointers that ends in null; the strings behind them must
    // live until the call.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments_) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Output still in the buffer would be lost when the program is replaced.
    std::fflush(stdout);
    // Marks all descriptors above stderr to close at the exec, so the new program does not inherit
    // open files or sockets. They stay usable here if the exec fails.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Starts the same executable whatever the working directory, and returns only on failure.
    execv("/proc/self/exe", argv.data());
    throw Failure("cannot launch again");
}

} // namespace desktop
