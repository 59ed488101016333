#pragma once

#include <string>

namespace rt {
class Texture;
}

/// Holds the scramble key, and knows how each shipped file is scrambled with it.
class UpdateUtil final {
public:
    /// From now on the texture cache unscrambles images too.
    static void setCryptoKey(const std::string& key);
    /// A file's key is its base name followed by the rest of the scramble key; no name gives the whole key.
    static std::string cryptoKey(const char* name = nullptr);

    /// Unscrambles, in place, a PNG file that lacks its signature.
    static void unscrambleImage(const std::string& path, std::string& bytes);
    /// Null when the file cannot be read or decoded.
    static rt::Texture* loadTexture(const std::string& path);

    /// The updater's own key files.
    static std::string getStringForKey(const std::string& key, const std::string& fallback);
    static void setUserDefault(const std::string& key, const std::string& text);
};
