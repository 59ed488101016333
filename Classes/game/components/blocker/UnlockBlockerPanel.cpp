/*
 * Fills the loaded layout of a region's gate and switches it between its locked and unlocked
 * looks. The setters write into named widgets of that layout, so `init` has to succeed before they
 * have an effect. The number of photo places is stored when it is set; `showPhoto` checks it at
 * once, while `doLayout` applies it only when the panel enters. It must therefore be set before
 * the photos: until then it is 1, and photos for places 2 to 4 are dropped.
 */
#include "game/components/blocker/UnlockBlockerPanel.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/GrayHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>

namespace {

constexpr float smallLabelScale = 0.7f;
constexpr float smallLabelWidth = 270;

/// By the number of places.
constexpr rt::Vec2 photoPositions[UnlockBlockerPanel::MaxPhotos][UnlockBlockerPanel::MaxPhotos] = {
    {{-133, 4}},
    {{-177, 4}, {-89, 4}},
    {{-220, 4}, {-133, 4}, {-46, 4}},
    {{-204, 1}, {-133, 44}, {-62, 4}, {-132, -42}},
};

} // namespace

bool UnlockBlockerPanel::init() {
    if (!RT_ASSERT(initWithLayout("unlockBlocker.ExportJson", "action_panel"),
                   "read unlockWithFace_0.json failed!"))
        return false;
    enterDelay = 0.3f;
    bindClose("closeBg_btn");

    for (const auto& [label, key] : {std::pair{"askfriend_lbf", "UnlockBlocker_askFriendBtn"},
                                     std::pair{"starunlock_lbf", "UnlockBlocker_starunlockBtn"}}) {
        if (auto* text = widget(label)) text->setScale(smallLabelScale);
        setKey(label, FontType::FONT_BUTTON, key, smallLabelWidth);
    }
    // Kept because `setPrice` measures the caption and moves it; without it the price is written
    // but the row is not laid out.
    buyText = setKey("buy_lbf", FontType::FONT_BUTTON, "UnlockBlocker_buyBtn");
    setKey("share_lbf", FontType::FONT_BUTTON, "UnlockBlocker_continueBtn");
    return true;
}

void UnlockBlockerPanel::onEnterBegin() {
    BigBrownActionPanel::onEnterBegin();
    doLayout(photoPlaces);
    SoundHelper::getInstance()->playEffect("NewMap");
}

void UnlockBlockerPanel::setTitle(const std::string& key) {
    setTitleKey(key);
}

void UnlockBlockerPanel::setExplantation(const std::string& key, Replacements replacements) {
    setKey("explantation_lbf", FontType::FONT_BLUE, key, std::move(replacements));
}

void UnlockBlockerPanel::setStarNumLbf(const std::string& text) {
    setText("starnum_lbf", FontType::FONT_BUTTON, text);
}

// Centres caption, price and icon around x = 0 as one row, then fits the button to the row's
// width. With widths of 100, 40 and 30 the row is 170 wide and starts at -85, so the centres land
// at -35, 35 and 70. The texts are moved through their parents, the icon directly.
void UnlockBlockerPanel::setPrice(int cash) {
    const Font* price = setText("cost_lbf", FontType::FONT_BUTTON, std::to_string(cash));
    rt::Node* icon = widget("cash_img");
    if (!price || !buyText || !icon) return;

    const float captionWidth = buyText->getBoundingBox().width;
    const float priceWidth = price->getBoundingBox().width;
    const float iconWidth = icon->bounds().width;
    const float rowWidth = captionWidth + priceWidth + iconWidth;
    const float left = -rowWidth / 2;
    buyText->getParent()->setPosition({left + captionWidth / 2, 0});
    price->getParent()->setX(left + captionWidth + priceWidth / 2);
    icon->setPosition({left + captionWidth + priceWidth + iconWidth / 2, 0});
    autoFitButtonSize(widget("buy_btn"), rowWidth, 0);
}

void UnlockBlockerPanel::setIsUnlocked(bool unlocked) {
    for (const char* button : {"askFriend_btn", "starunlock_btn", "buy_btn"}) setEnabled(button, !unlocked);
    setEnabled("continue_btn", unlocked);
}

void UnlockBlockerPanel::setStarUnlockButtonTouchEnable(bool enough) {
    (enough ? GrayHelper::resumeWithChildren : GrayHelper::setGrayWithChildren)(widget("starunlock_btn"));
}

// Caps the number at `MaxPhotos` but sets no lower bound; callers must pass at least 1, which
// `doLayout` asserts.
void UnlockBlockerPanel::setNeedPhotoSize(int places) {
    photoPlaces = std::min(places, MaxPhotos);
}

void UnlockBlockerPanel::setPhotoUnlockState(int index, const std::string& friendId) {
    // The default photo is put up first, and its sprite is then handed to the cache for this
    // friend.
    if (rt::Sprite* photo = showPhoto(index, true)) FriendPicCache::shared()->initWithId(friendId, photo);
}

void UnlockBlockerPanel::setPhotoUnlockState(int index, bool unlocked) {
    showPhoto(index, unlocked);
}

rt::Sprite* UnlockBlockerPanel::showPhoto(int index, bool helped) {
    rt::Node* frame = index <= photoPlaces ? widget(rt::format("frame%d_img", index)) : nullptr;
    if (!frame) return nullptr;

    auto* photo =
        rt::Sprite::named(helped ? "graphResources/photoDefault.png" : "graphResources/photoUnknown.png");
    // Empties the frame first, since a place may be set more than once and the photos would pile
    // up.
    frame->removeChildren();
    ImageUtil::addRoundPhotoToFrame(frame, photo);
    setShown(rt::format("check%d_img", index), helped);
    return photo;
}

// Picks the row of `photoPositions` by the number of places. With two, the first pair sits at x =
// -177 and -89, and the third and fourth places are hidden.
void UnlockBlockerPanel::doLayout(int places) {
    if (!RT_ASSERT(places >= 1 && places <= MaxPhotos, "a gate has one to four photo places")) return;
    for (int index = 0; index < MaxPhotos; ++index)
        if (auto* place = widget(rt::format("photoPosition%d_panel", index + 1))) {
            place->setVisible(index < places);
            if (index < places) place->setPosition(photoPositions[places - 1][index]);
        }
}
