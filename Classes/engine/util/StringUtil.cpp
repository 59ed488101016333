#include "engine/util/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace util {

std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) {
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
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void split(const std::string& text, const std::string& separator,
           const std::function<void(std::string piece, bool last)>& visit) {
    if (!visit) return;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        visit(text.substr(start, end - start), false);
        start = end + separator.size();
    }
    visit(text.substr(start), true);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    split(text, separator, [&](std::string piece, bool) { pieces.push_back(std::move(piece)); });
    return pieces;
}

std::string stringWithNumber(double number) {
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
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

double toDouble(const std::string& text) {
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n+"), text.size());
    double number = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::map<std::string, std::string> parseQueryString(const std::string& text) {
    std::map<std::string, std::string> values;
    for (const std::string& piece : split(text, "&")) {
        const std::size_t equals = piece.find('=');
        if (equals != std::string::npos) values[piece.substr(0, equals)] = piece.substr(equals + 1);
    }
    return values;
}

} // namespace util
