#pragma once

#include <map>
#include <string>

namespace util {

/// A bag of named texts: the base of products, social actions, users and providers.
class attribute_set {
public:
    std::string get(const std::string& key, const std::string& fallback = {}) const;
    /// The pointer is good until the attribute changes.
    const char* getAsChars(const std::string& key, const char* fallback = nullptr) const;
    bool has(const std::string& key) const { return attributes.contains(key); }

    attribute_set& set(const std::string& key, const std::string& text);
    attribute_set& set(const std::string& key, double number);

    std::map<std::string, std::string> attributes;
};

} // namespace util
