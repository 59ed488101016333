#pragma once

#include "engine/util/PicCache.h"

namespace rt {
class Armature;
class Bone;
class Node;
class Sprite;
namespace ui {
class Image;
}
} // namespace rt

/// Shows users' photos in place of a default picture, at that picture's size. A spinner turns during a
/// download; when there is no photo to be had, the default stays.
class FriendPicCache final {
public:
    /// Asked after a download, before the photo is shown; never for a cached photo. Empty means yes.
    using StillWanted = std::function<bool(rt::Sprite*)>;

    static FriendPicCache* shared();
    static rt::Armature* createLoading();

    /// With `onPath`, showing the file is left to the caller.
    void initWithId(const std::string& id, rt::Sprite* sprite, StillWanted stillWanted = {},
                    PicCache::PathCallback onPath = {});
    void initWithId(const std::string& id, rt::ui::Image* imageView, StillWanted stillWanted = {});
    /// The photo becomes the bone's first display: in a new sprite, or in the given one.
    void initWithId(const std::string& id, rt::Bone* bone, rt::Sprite* sprite = nullptr);
    /// Puts the photo, clipped round, behind a frame. Null does nothing.
    void addRoundPhoto(const std::string& id, rt::Node* frame);
};
