/*
 * Puts users' photos on sprites, image views and bones. Each form of `initWithId` supplies a
 * callback that shows a file, and `fetch` decides when it runs: at once for a cached photo, or
 * after a download by `PicCache`. The image view's form goes through the sprite's form, and
 * `addRoundPhoto` places a default sprite and does the same.
 */
#include "engine/util/FriendPicCache.h"

#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/Bone.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Image.h"

namespace {

constexpr int spinnerTag = 9346022;
constexpr int spinnerFileSeconds = 10;

/// Changes nothing, and gives false, when the file is no picture.
bool showAtSize(rt::Sprite& sprite, const std::string& path, rt::Vec2 shownSize) {
    rt::SpriteFrame* photo = rt::FrameCache::wholeFile(path);
    if (!photo) return false;
    sprite.setFrame(photo);
    // The scale makes up for the photo's own size: a photo of 200 by 200 shown at 100 by 100 gets
    // 0.5.
    sprite.setScale(shownSize / photo->size().extent());
    return true;
}

/// Calls back with the photo's file, at once when it is cached, and not at all when there is none. A download
/// holds `host` and turns a spinner on it.
void fetch(const std::string& id, rt::Node* host, std::function<bool()> stillWanted,
           PicCache::PathCallback show) {
    PicCache* cache = PicCache::shared();
    if (!cache->hasPhoto(id)) return;
    if (const std::string cached = cache->cachedPath(id); !cached.empty()) return show(cached);

    rt::Armature* spinner = FriendPicCache::createLoading();
    spinner->setPosition(host->size().centre());
    host->addChild(spinner, 0, spinnerTag);
    // The reference keeps `host` alive until the download ends, so callbacks may use a sprite that
    // is the host through a plain pointer.
    cache->getPicFromInternet(id, [host = rt::Ref(host), stillWanted, show](const std::string& path) {
        // Before the checks, so that the spinner also goes after a failed download or when the
        // photo is no longer wanted.
        host->removeChildWithTag(spinnerTag);
        if (!path.empty() && (!stillWanted || stillWanted())) show(path);
    });
}

} // namespace

FriendPicCache* FriendPicCache::shared() {
    static auto* instance = new FriendPicCache;
    return instance;
}

rt::Armature* FriendPicCache::createLoading() {
    AnimationHelper::loadArmatureInfo("load/loading3.ExportJson", spinnerFileSeconds);
    rt::Armature* spinner = AnimationHelper::getArmature("loading3");
    spinner->animation().play(0, {.loop = rt::Playback::looped});
    return spinner;
}

void FriendPicCache::initWithId(const std::string& id, rt::Sprite* sprite, StillWanted stillWanted,
                                PicCache::PathCallback onPath) {
    if (!sprite) return;
    if (!onPath) {
        onPath = [sprite](const std::string& path) {
            // The size is worked out before `showAtSize` changes the frame, so it is that of the
            // picture the photo replaces.
            showAtSize(*sprite, path, sprite->size().extent() * sprite->scale());
        };
    }
    fetch(
        id, sprite, [sprite, stillWanted] { return !stillWanted || stillWanted(sprite); }, std::move(onPath));
}

void FriendPicCache::initWithId(const std::string& id, rt::ui::Image* imageView, StillWanted stillWanted) {
    if (!imageView) return;
    initWithId(id, imageView->sprite(), std::move(stillWanted),
               [view = rt::Ref(imageView)](const std::string& path) {
                   // Tested first, so that a file that is no picture leaves the view and its size
                   // setting as they were.
                   if (!rt::FrameCache::wholeFile(path)) return;
                   view->setKeepsImageSize(false);
                   view->setImage(path);
               });
}

void FriendPicCache::initWithId(const std::string& id, rt::Bone* bone, rt::Sprite* sprite) {
    if (!bone) return;
    const rt::Ref photo = sprite ? sprite : rt::make<rt::Sprite>();
    // The spinner turns on the given sprite, or on the bone itself when the photo's sprite is new
    // and not yet shown anywhere.
    fetch(id, sprite ? static_cast<rt::Node*>(sprite) : bone, {},
          [bone = rt::Ref(bone), photo](const std::string& path) {
              // Read when the photo arrives, not when it is asked for: the bone may show another
              // display by then, or none, and in that case nothing changes.
              const rt::Node* display = bone->shownDisplay();
              if (display && showAtSize(*photo, path, display->size().extent() * bone->scale()))
                  bone->setDisplay(0, photo);
          });
}

void FriendPicCache::addRoundPhoto(const std::string& id, rt::Node* frame) {
    if (!frame) return;
    rt::Sprite* photo = rt::Sprite::fromFrameName("graphResources/photoDefault.png");
    // The default photo goes into the frame first and fills it until the user's own is there, or
    // for good if there is none.
    ImageUtil::addRoundPhotoToFrame(frame, photo);
    initWithId(id, photo);
}
