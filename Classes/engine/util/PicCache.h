#pragma once

#include <functional>
#include <string>

/// The photos of the player and of friends, as files in the temporary folder.
class PicCache final {
public:
    /// Is given the photo's file, or an empty path when there is none to be had.
    using PathCallback = std::function<void(const std::string& path)>;

    static PicCache* shared();

    /// Whether the user is known and has a photo on the web.
    bool hasPhoto(const std::string& id) const;
    /// The file of a user's photo; empty while it has not been fetched.
    std::string cachedPath(const std::string& id) const;

    /// Fetches the photo afresh. For one that is cached it answers twice: at once, and after the download.
    void getPicFromInternet(const std::string& id, PathCallback onPath);
};
