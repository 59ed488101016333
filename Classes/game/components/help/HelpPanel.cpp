/*
 * Builds the panel from its layout and turns pages within the list given to `setInfos`. Arrow taps
 * and swipes meet in `turnTo`, which checks the range and plays the sound before `showByIndex`
 * fills in the widgets. One gesture layer watches the page and both arrows. Until `setInfos` is
 * called the panel shows placeholder texts, so that call belongs right after `create`.
 */
#include "game/components/help/HelpPanel.h"

#include "engine/extensions/TouchLayer.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Image.h"

namespace {

using Gesture = TouchLayer::EventType;

constexpr float titleScale = 0.8f;
constexpr float titleWidth = 600;
constexpr rt::Vec2 fishPosition{-252, -37};

} // namespace

bool HelpPanel::init() {
    if (!initWithLayout("help.json", "action_panel")) return false;
    bindClose("closeBg_btn");
    bindButton("ok_btn", clickSound, [this] { onTouchOk(); });
    setKey("ok_lbf", FontType::FONT_BUTTON, "Help_button");
    if (rt::Node* title = widget("title_lbf")) title->setScale(titleScale);
    setKey("title_lbf", FontType::FONT_WHITE, "Help_title", titleWidth);
    setText("index_lbf", FontType::FONT_BLUE, "1/1");
    setDescription("");
    addPageTurning();
    addDecorations();
    return true;
}

void HelpPanel::addPageTurning() {
    const rt::Node* page = widget("touch_panel");
    if (!page) return;

    auto* gestures = rt::make<TouchLayer>();
    addChild(gestures);
    const auto onSwipe = [this](Gesture gesture, const rt::Touch&) {
        // Dragging left pulls the next page in, as the right arrow does.
        if (gesture == Gesture::DragLeft) onTouchRightArrow();
        if (gesture == Gesture::DragRight) onTouchLeftArrow();
    };
    gestures->addEventListener(onSwipe, page->worldBounds());
    initTouch(*gestures, "leftArrow_panel", "leftArrow_img", [this] { onTouchLeftArrow(); });
    initTouch(*gestures, "rightArrow_panel", "rightArrow_img", [this] { onTouchRightArrow(); });
}

void HelpPanel::initTouch(TouchLayer& layer, const char* panelName, const char* imageName, Handler onTap) {
    rt::ui::Widget* area = widget(panelName);
    if (!area) return;
    DecorateButton* press = DecorateButton::decorate(area);
    press->setDecorateMainButtonEnable(false);
    press->setDeputyButton(widget(imageName));

    // The gesture layer receives the touch, so its phases are passed on to the decorated widget by
    // hand; the action itself runs on `Tap`.
    const auto onGesture = [area, onTap = std::move(onTap)](Gesture gesture, const rt::Touch&) {
        switch (gesture) {
        case Gesture::Began: return area->injectTouch(rt::TouchPhase::Began);
        case Gesture::EndedInside: return area->injectTouch(rt::TouchPhase::Ended);
        case Gesture::EndedOutside: return area->injectTouch(rt::TouchPhase::Cancelled);
        case Gesture::Tap: return onTap();
        default: return;
        }
    };
    layer.addEventListener(onGesture, area->worldBounds());
}

void HelpPanel::addDecorations() {
    rt::FrameCache::shared().addSheet("animalPic.plist");
    if (rt::Node* frame = widget("iconBg_img")) {
        // Kept so that `setIcon` can change its frame for each page; it stays null if the layout
        // has no `iconBg_img`.
        icon = rt::Sprite::fromFrameName("graphResources/photoDefault.png");
        ImageUtil::addRoundPhotoToFrame(frame, icon);
    }
    if (rt::Armature* fish = addArmature("action_panel", "uianimation/help/yu.ExportJson", "yu")) {
        fish->setZOrder(1);
        fish->setPosition(fishPosition);
        fish->animation().play(0, {.loop = rt::Playback::looped});
    }
}

void HelpPanel::setInfos(std::vector<HelpInfo> infos) {
    pages = std::move(infos);
    showByIndex(0);
}

void HelpPanel::turnTo(int index) {
    // Requests past either end stop here: on the first page the left arrow asks for -1, which is
    // ignored without a sound.
    if (index < 0 || index >= pageCount()) return;
    SoundHelper::getInstance()->playEffect("PageTurning");
    showByIndex(index);
}

void HelpPanel::showByIndex(int index) {
    current = index;
    showArrow("leftArrow_img", false, index > 0);
    // With a single page the right arrow keeps the picture from the layout. On the last of three
    // pages, index 2, the left arrow is green, the right one is grey because 3 < 3 fails, and the
    // text reads "3 / 3".
    if (pageCount() > 1) showArrow("rightArrow_img", true, index + 1 < pageCount());
    // An empty list still comes here with index 0, for which there is no page to read.
    if (index < pageCount()) {
        setIcon(pages[index].iconPath);
        setPreview(pages[index].previewPath);
        setDescription(pages[index].description);
    }
    setText("index_lbf", FontType::FONT_BLUE, rt::format("%d / %d", index + 1, pageCount()));
}

void HelpPanel::showArrow(const char* image, bool pointsRight, bool usable) {
    auto* arrow = widget<rt::ui::Image>(image);
    if (!arrow) return;
    // The green picture points right, the grey one left.
    arrow->setImage(usable ? "graphResources/greenArrow.png" : "graphResources/grayArrow.png");
    // A usable left arrow is the green picture mirrored, and an unusable right arrow is the grey
    // one mirrored. The other two cases need no flip.
    arrow->setFlipped(usable != pointsRight, false);
}

void HelpPanel::setIcon(const std::string& frame) {
    if (icon && !frame.empty()) icon->setFrameName(frame);
}

void HelpPanel::setPreview(const std::string& frame) {
    setImage("preview_img", frame);
}

void HelpPanel::setDescription(const std::string& text) {
    setText("tips_lbf", FontType::FONT_BLUE, text);
}
