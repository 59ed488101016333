#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace rt {

/// The number that a text begins with, whatever the locale; the fallback when there is none that fits.
template <class T>
T parseNumber(std::string_view text, T fallback = 0) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    T value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : fallback;
}

} // namespace rt
