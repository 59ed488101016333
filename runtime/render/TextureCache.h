#pragma once

#include "runtime/render/Texture.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace rt {

/// Holds one texture for each image file. Removing one never harms those who still draw with it.
class TextureCache final {
public:
    /// The name under which `Texture::white` is always found.
    static constexpr const char* whiteKey = "/builtin/white2x2";

    static TextureCache& shared();

    /// Null, with a log line, when the file is missing or no image.
    Texture* load(const std::string& file);
    /// While on, `load` also starts decoding at once, on another thread, for a screen that is being built to
    /// be shown at once. Off, a picture is decoded when it is first drawn, which costs no memory until then.
    void setDecodesAhead(bool eager) { eager_ = eager; }
    /// Decodes in the background. Calls back exactly once, in a later frame, with null on failure.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);

    /// Null when it is not cached.
    Texture* find(const std::string& file) const;
    /// Caches a texture that was made elsewhere, in place of any other of that name.
    void add(const std::string& file, Texture* texture);

    void remove(const std::string& file);
    void clear();
    int count() const { return static_cast<int>(textures_.size()); }

    /// Is told the name of every image that is added.
    void setObserver(std::function<void(const std::string& file)> observer) {
        observer_ = std::move(observer);
    }

private:
    std::unordered_map<std::string, Ref<Texture>> textures_; ///< By full path, so that an updated file wins.
    std::function<void(const std::string&)> observer_;
    bool eager_ = false;
};

} // namespace rt
