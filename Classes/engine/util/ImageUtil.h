#pragma once

#include "runtime/core/Geometry.h"

namespace rt {
class Bone;
class Node;
class Sprite;
} // namespace rt

/// Puts photos, clipped round, behind frames. An empty photo size stands for the photo's own, and nothing
/// happens when the frame or the photo is missing.
class ImageUtil final {
public:
    static ImageUtil* shared();

    /// Takes the photo from its parent and shows it through the stencil (by default a disc) at `targetSize`.
    static rt::Node* createClipNode(rt::Node* photo, rt::Size targetSize, rt::Size photoSize = {},
                                    rt::Node* stencil = nullptr);

    /// The frame is an image widget or a sprite.
    static void addRoundPhotoToFrame(rt::Node* frame, rt::Node* photo, rt::Size photoSize = {});
    /// The frame is the bone's first display.
    static void addRoundPhotoToFrame(rt::Bone* bone, rt::Node* photo, rt::Size photoSize = {});

    static rt::Node* getRenderDisplay(rt::Bone* bone, int index);
    /// Replaces a display that the bone has. `fitToOld` scales the bone so that the size on screen stays.
    static bool changeDisplay(rt::Bone* bone, int index, rt::Node* node, bool fitToOld);
    /// Gives the bone the standard frame with the default photo, and returns that photo.
    static rt::Sprite* initBonePic(rt::Bone* bone);
};
