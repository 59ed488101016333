#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Splitting, joining and formatting of text.
namespace util {

std::string join(const std::vector<std::string>& items, const std::string& separator);

std::string& replace(std::string& text, char from, char to);
/// Replaces from left to right and never looks at a replacement again. An empty `from` changes nothing.
std::string& replace(std::string& text, const std::string& from, const std::string& to);

/// Empty pieces count: "a,,b," has four, and the empty text has one.
void split(const std::string& text, const std::string& separator,
           const std::function<void(std::string piece, bool last)>& visit);
std::vector<std::string> split(const std::string& text, const std::string& separator);

/// A whole number in full and without a point, any other with six significant digits.
std::string stringWithNumber(double number);
std::string stringWithResponseData(const std::vector<char>* data);

/// The decimal number that the text starts with, 0 when there is none, held within the range of an int.
int toInt(const std::string& text);
/// The number that the text starts with, read as the C library's `strtod` reads it in the "C" locale,
/// whatever the locale: leading blanks and a sign, decimal or "0x" hexadecimal, "inf" and "nan". Too large a
/// number gives an infinity, too small a one 0, and a text without a number 0.
double toDouble(const std::string& text);

/// "a=1&b=2" as a map. Nothing is percent-decoded.
std::map<std::string, std::string> parseQueryString(const std::string& text);

template <class Map>
auto setMap(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    return map.insert_or_assign(key, std::move(value)).first;
}

} // namespace util
