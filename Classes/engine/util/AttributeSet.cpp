/*
 * Stores and looks up texts by key in one map; numbers are turned into text first, so they are
 * read back as text too.
 */
#include "engine/util/AttributeSet.h"

#include "engine/util/StringUtil.h"

namespace util {

std::string attribute_set::get(const std::string& key, const std::string& fallback) const {
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second : fallback;
}

const char* attribute_set::getAsChars(const std::string& key, const char* fallback) const {
    const auto found = attributes.find(key);
    // Points into the map's own string without copying; for a missing key the caller's `fallback`
    // comes back as it is, null included.
    return found != attributes.end() ? found->second.c_str() : fallback;
}

attribute_set& attribute_set::set(const std::string& key, const std::string& text) {
    setMap(attributes, key, text);
    return *this;
}

attribute_set& attribute_set::set(const std::string& key, double number) {
    return set(key, stringWithNumber(number));
}

} // namespace util
