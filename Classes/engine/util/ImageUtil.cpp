/*
 * Builds a clip node around a photo and hangs it behind a frame, which is either a plain node or
 * the display of an armature bone. Both variants of `addRoundPhotoToFrame` get the clip from
 * `createClipNode` at the frame's size and differ in how they find its centre and attach it. The
 * bone functions reach a display through `getRenderDisplay`, which passes a missing bone on as
 * null.
 */
#include "engine/util/ImageUtil.h"

#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/Bone.h"
#include "runtime/scene/ClipNode.h"
#include "runtime/scene/Sprite.h"

namespace {

constexpr int behindFrame = -1;

bool hasArea(rt::Size size) {
    return size.width > 0 && size.height > 0;
}

} // namespace

ImageUtil* ImageUtil::shared() {
    static auto* instance = new ImageUtil;
    return instance;
}

rt::Node* ImageUtil::createClipNode(rt::Node* photo, rt::Size targetSize, rt::Size photoSize,
                                    rt::Node* stencil) {
    if (!stencil) stencil = rt::Sprite::fromFrameName("graphResources/photoClipper.png");
    auto* clip = rt::make<rt::ClipNode>(stencil);
    clip->setAlphaThreshold(0.5f);
    if (!photo) return clip;

    photo->detach();
    clip->addChild(photo);
    if (photoSize == rt::Size{}) photoSize = photo->size();
    // A photo size without area would divide by zero, so the scale is then left alone. A size of
    // 200 by 100 for a target of 100 by 50 gives 0.5.
    if (hasArea(photoSize)) clip->setScale(targetSize.extent() / photoSize.extent());
    return clip;
}

void ImageUtil::addRoundPhotoToFrame(rt::Node* frame, rt::Node* photo, rt::Size photoSize) {
    if (!frame || !photo) return;
    rt::Node* clip = createClipNode(photo, frame->size(), photoSize);
    clip->setPosition(frame->localBounds().centre());
    frame->addChild(clip, behindFrame);
}

void ImageUtil::addRoundPhotoToFrame(rt::Bone* bone, rt::Node* photo, rt::Size photoSize) {
    const rt::Node* frame = getRenderDisplay(bone, 0);
    if (!frame || !photo || !bone->armature()) return;
    rt::Node* clip = createClipNode(photo, frame->size(), photoSize);
    // The bone's origin lies at the frame's anchor, so this is the way from there to the centre:
    // (40, 40) for an 80 by 80 frame anchored at (0, 0).
    clip->setPosition(frame->size().extent() * (rt::centreAnchor - frame->anchor()));

    AnimationHelper::addDisplayBone(*bone->armature(), bone->name() + "photo", clip, bone->name(),
                                    bone->zOrder() + behindFrame);
}

rt::Node* ImageUtil::getRenderDisplay(rt::Bone* bone, int index) {
    return bone ? bone->display(index) : nullptr;
}

bool ImageUtil::changeDisplay(rt::Bone* bone, int index, rt::Node* node, bool fitToOld) {
    const rt::Node* old = getRenderDisplay(bone, index);
    if (!old || !node) return false;
    // Measured before the swap, while the slot still holds the old display. An old width of 60 and
    // a new one of 120 halve the bone's scale.
    if (fitToOld && hasArea(node->size()))
        bone->setScale(bone->scale() * old->size().extent() / node->size().extent());
    bone->setDisplay(index, node);
    return true;
}

rt::Sprite* ImageUtil::initBonePic(rt::Bone* bone) {
    // The frame comes first because `addRoundPhotoToFrame` takes its size from display 0. For a
    // bone without that display both calls do nothing, and the photo is returned unattached.
    changeDisplay(bone, 0, rt::Sprite::fromFrameName("graphResources/photoFrame.png"), true);
    rt::Sprite* photo = rt::Sprite::fromFrameName("graphResources/photoDefault.png");
    addRoundPhotoToFrame(bone, photo);
    return photo;
}
