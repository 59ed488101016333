/*
 * Fills names between marks, formats as printf does, cuts text into tokens and converts numbers
 * and times. `replaceWithKey` is one call of `replaceWithBrackets` with its own replacer, and both
 * forms of `cFormat` go through `formatString`, which does the cutting. Only the compiled pattern
 * in `parseISO8601` is kept between calls.
 */
#include "engine/util/EngineUtil.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

namespace EngineUtil {
namespace {

constexpr std::size_t defaultFormatSize = 128;

std::string formatString(std::size_t size, const char* pattern, std::va_list arguments) {
    // Zero is handled apart because `size` - 1 would wrap round to the largest value and nothing
    // would be cut.
    return size == 0 ? "" : rt::formatList(pattern, arguments).substr(0, size - 1);
}

} // namespace

std::string replaceWithBrackets(const std::string& text, const Replacer& replacer, std::string_view open,
                                std::string_view close) {
    std::string result;
    std::size_t done = 0;
    // `done` is the first character not yet copied. In "a{x}b" the marks are at 1 and 3: "a" is
    // copied, the replacer gets "x", and `done` becomes 4. What the replacer returns is not
    // searched again, so it may contain marks.
    while (done < text.size()) {
        const std::size_t opening = text.find(open, done);
        if (opening == std::string::npos) break;
        const std::size_t name = opening + open.size();
        const std::size_t closing = text.find(close, name);
        if (closing == std::string::npos) break;

        result.append(text, done, opening - done);
        result += replacer(text.substr(name, closing - name));
        done = closing + close.size();
    }
    return result.append(text, done);
}

void replaceWithKey(std::string& text, const std::string& key, const std::string& value) {
    text = replaceWithBrackets(text, [&](const std::string& name) { return name == key ? value : name; });
}

std::string cFormat(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatString(defaultFormatSize, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string cFormat(std::size_t size, const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatString(size, pattern, arguments);
    va_end(arguments);
    return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> tokens;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further delimiter the search gives `npos`, which `min` turns into the end of
        // the text. In "a,,b" the second comma is found at `start` itself, so no token is added.
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start) tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

std::string formatCurrency(double value) {
    std::ostringstream text;
    try {
        // The constructor throws when the platform has no locale of this name; the classic one
        // then gives "1234.6" for 1234.56.
        text.imbue(std::locale("chs"));
    } catch (const std::runtime_error&) {
        text.imbue(std::locale::classic());
    }
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

std::int32_t parseISO8601(const std::string& text) {
    // The values are the pattern's group numbers, counted by opening brackets; a bracket added
    // there shifts them.
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, ZoneSign = 9, ZoneHours, ZoneMinutes = 12 };
    static const std::regex form(
        R"((\d{4})-+(\d{2})-+(\d{2})T(\d{2}):+(\d{2}):+(\d{2})((Z)|(\+|-)(\d{2})(:?(\d{2}))?))");
    std::smatch match;
    if (!std::regex_match(text, match, form)) return 0;
    // Groups that took no part count as 0, so "Z" gives no offset and "+08" gives no minutes.
    const auto number = [&](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };

    std::tm time{};
    time.tm_year = number(Year) - 1900;
    time.tm_mon = number(Month) - 1;
    time.tm_mday = number(Day);
    time.tm_hour = number(Hour);
    time.tm_min = number(Minute);
    time.tm_sec = number(Second);
    const int zone = number(ZoneHours) * 3600 + number(ZoneMinutes) * 60;
    // `timegm` reads the fields as UTC whatever the device's zone, so an offset ahead of UTC is
    // taken off: 12:00 at +08:00 loses 28800 seconds and becomes 04:00.
    return static_cast<std::int32_t>(timegm(&time) + (match[ZoneSign] == "-" ? zone : -zone));
}

std::string formatByArray(const std::string& pattern, const std::string*, int) {
    return pattern;
}

std::string regex_format(const std::string& text, const std::string& pattern, const Replacer&) {
    rt::log("EngineUtil::regex_format(%s,%s)", text.c_str(), pattern.c_str());
    rt::log("after while");
    return text;
}

} // namespace EngineUtil
