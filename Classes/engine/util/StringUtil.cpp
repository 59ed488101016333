#include "engine/util/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

/// In any case of ASCII, whatever the locale.
bool startsWithWord(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() < lowerCaseWord.size()) return false;
    for (std::size_t i = 0; i < lowerCaseWord.size(); ++i) {
        const char character = text[i];
        if ((character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character) != lowerCaseWord[i])
            return false;
    }
    return true;
}

/// A digit, or a point followed by one.
bool startsWithDigit(std::string_view text, bool hex) {
    if (text.starts_with('.')) text.remove_prefix(1);
    if (text.empty()) return false;
    const auto byte = static_cast<unsigned char>(text[0]);
    return hex ? std::isxdigit(byte) != 0 : std::isdigit(byte) != 0;
}

/// For a number that a double cannot hold: whether it is too large, rather than too near 0. Its magnitude is
/// then so far from 1 that the place of its leading digit and its exponent are enough to tell.
bool isTooLarge(std::string_view number, bool hex) {
    // In hexadecimal, "e" is a digit, so the exponent is marked by "p" there.
    const std::size_t mark = number.find_first_of(hex ? "pP" : "eE");
    long long exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view digits = number.substr(mark + 1);
        const bool belowOne = digits.starts_with('-');
        if (belowOne || digits.starts_with('+')) digits.remove_prefix(1);
        // An exponent too long even for a long long becomes half the maximum, which leaves room to
        // add the place below without overflow.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = LLONG_MAX / 2;
        if (belowOne) exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_not_of("0.");
    if (leading == std::string_view::npos) return false;
    // The power of the base at the first digit that is not 0: 2 for "300", 0 for "3", -3 for
    // "0.003".
    const long long place = leading < point ? static_cast<long long>(point - leading) - 1
                                            : -static_cast<long long>(leading - point);
    // A hexadecimal digit is worth four powers of 2, the unit of a "p" exponent. "1e400" gives 0 +
    // 400, too large; "0.001e-400" gives -3 - 400, too near 0.
    return place * (hex ? 4 : 1) + exponent > 0;
}

} // namespace

namespace util {

std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) {
        // Compares addresses, not contents, so an empty first item still gets its separator: ""
        // and "a" become ",a".
        if (&item != &items.front()) text += separator;
        text += item;
    }
    return text;
}

std::string& replace(std::string& text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

std::string& replace(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would be found at every position, and the loop would not end.
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void split(const std::string& text, const std::string& separator,
           const std::function<void(std::string piece, bool last)>& visit) {
    if (!visit) return;
    std::size_t start = 0;
    // An empty separator skips the loop, and the whole text is the one, last piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        visit(text.substr(start, end - start), false);
        start = end + separator.size();
    }
    // After a trailing separator `start` equals the size, which `substr` allows: the last piece is
    // then empty.
    visit(text.substr(start), true);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    split(text, separator, [&](std::string piece, bool) { pieces.push_back(std::move(piece)); });
    return pieces;
}

std::string stringWithNumber(double number) {
    // Catches -0.0 too, which would otherwise be written as "-0".
    if (number == 0) return "0";
    constexpr int significantDigits = 6;
    char text[320]; // The largest double has 309 digits.
    const auto written =
        number == std::trunc(number)
            ? std::to_chars(text, std::end(text), number, std::chars_format::fixed, 0)
            : std::to_chars(text, std::end(text), number, std::chars_format::general, significantDigits);
    return {text, written.ptr};
}

std::string stringWithResponseData(const std::vector<char>* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

int toInt(const std::string& text) {
    // `strtoll` stops at its own limits and the clamp at those of an int: "3000000000" gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

double toDouble(const std::string& text) {
    // Goes through `c_str()` so that the text ends at its first null character, as it does for
    // `strtod`.
    std::string_view rest(text.c_str());
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    const auto withSign = [negative](double number) { return negative ? -number : number; };

    if (startsWithWord(rest, "inf")) return withSign(std::numeric_limits<double>::infinity());
    if (startsWithWord(rest, "nan")) return withSign(std::numeric_limits<double>::quiet_NaN());

    // Without a hexadecimal digit after it, "0x" is no prefix: "0xg" is read as the decimal 0.
    const bool hex =
        (rest.starts_with("0x") || rest.starts_with("0X")) && startsWithDigit(rest.substr(2), true);
    if (hex) rest.remove_prefix(2);
    // Also turns away a second sign, which `from_chars` would accept if it were a minus: "+-5"
    // gives 0.
    if (!startsWithDigit(rest, hex)) return 0;

    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    // `from_chars` leaves `number` untouched here but still sets `end` behind the whole number, so
    // its text can be examined.
    if (error == std::errc::result_out_of_range)
        number =
            isTooLarge(rest.substr(0, end - rest.data()), hex) ? std::numeric_limits<double>::infinity() : 0;
    return withSign(number);
}

std::map<std::string, std::string> parseQueryString(const std::string& text) {
    std::map<std::string, std::string> values;
    for (const std::string& piece : split(text, "&")) {
        const std::size_t equals = piece.find('=');
        // Cuts at the first "=", so "a=b=c" gives "b=c" for "a". A piece without "=" is dropped,
        // and a repeated key keeps its last value.
        if (equals != std::string::npos) values[piece.substr(0, equals)] = piece.substr(equals + 1);
    }
    return values;
}

} // namespace util
