/*
 * Reads the command line into the fields of Options. Switches set a flag, and the other options
 * take the next argument as their value, converted by small strict parsers. The first argument
 * that does not fit ends the parsing with a Failure that names it.
 */
#include "desktop/host/Options.h"

#include "desktop/host/Failure.h"

#include <charconv>
#include <map>

namespace desktop {
namespace {

std::optional<std::uint32_t> wholeNumber(std::string_view text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, so "12x" fails, as do an empty text, a sign and numbers
    // above 4294967295.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

rt::Size parseSize(const std::string& text) {
    constexpr std::uint32_t smallest = 100;
    constexpr std::uint32_t largest = 4096;

    const std::size_t cross = text.find('x');
    const auto width = wholeNumber(text.substr(0, cross));
    // Without an "x" there is no height, and the size is refused. "100x200x300" fails too, as
    // "200x300" is not a number.
    const auto height = cross == text.npos ? std::nullopt : wholeNumber(text.substr(cross + 1));
    // The missing numbers are tested first, since the comparisons after them read both values.
    if (!width || !height || std::min(*width, *height) < smallest || std::max(*width, *height) > largest)
        throw Failure("--size wants WxH, each from 100 to 4096, not '" + text + "'");
    return {*width, *height};
}

std::uint32_t parseSeed(const std::string& text) {
    if (const auto seed = wholeNumber(text)) return *seed;
    throw Failure("--seed wants a whole number, not '" + text + "'");
}

} // namespace

const char* const Options::usage = R"(usage: ./play [options]

  --data-dir DIR  where saves go (default: $XDG_DATA_HOME/tidewyn; a temporary folder when headless)
  --size WxH      the window in pixels (default: 684x1024, or less to fit the screen)
  --debug         run the plain scripts, with the developer buttons
  --offline       start no local servers
  --seed N        deal the same boards every time
  --headless      no display, and a simulated clock that runs as fast as it can; needs --script
  --script FILE   play the commands in FILE and exit (see docs/scenarios.md)
  --help          show this

The mouse is a finger, Escape is the back key and M is the menu key.
)";

void Options::parse(std::span<const std::string> arguments) {
    // The pointers lead to this object's own members, so a new switch needs only an entry here.
    const std::map<std::string, bool*> switches{
        {"--debug", &debug}, {"--offline", &offline}, {"--headless", &headless}, {"--help", &help}};

    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        const auto value = [&] {
            // An argument that starts with "--" is not taken as a value, so "--script --debug"
            // reports a missing file name instead of playing a file called "--debug".
            if (next == arguments.end() || next->empty() || next->starts_with("--"))
                throw Failure(option + " needs a value");
            // Steps past the value, so the loop goes on with the next option. Switches do not call
            // this and use up one argument only.
            return *next++;
        };

        // Each option is judged alone, and combinations are not checked. If one with a value is
        // repeated, the last one counts.
        if (const auto found = switches.find(option); found != switches.end())
            *found->second = true;
        else if (option == "--data-dir")
            dataDir = value();
        else if (option == "--script")
            script = value();
        else if (option == "--size")
            size = parseSize(value());
        else if (option == "--seed")
            seed = parseSeed(value());
        else
            throw Failure("unknown option '" + option + "'; try --help");
    }
}

} // namespace desktop
