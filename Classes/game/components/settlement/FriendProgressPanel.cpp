/*
 * Builds and runs the celebration that the beat and pass panels share. A subclass hands its file
 * names and text keys to initWithContent, which loads the layout and then hangs the armature,
 * photo, bubbles and rank label into it. onEnter starts layout, armature and water together.
 * Closing goes through startExit, which plays the departure and calls exit after a fixed time.
 */
#include "game/components/settlement/FriendProgressPanel.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/goal/WaterAnimation.h"
#include "runtime/armature/Armature.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutAction.h"

namespace {

// Indices into the movements of the armature, so each exported file must keep them in this order.
enum Movement { Enter = 0, Idle = 1, Exit = 2 };

constexpr float titleWidth = 450;
constexpr float shareCaptionWidth = 250;
constexpr float sceneY = 356;
// Applied both to the layout action and to the armature, which keeps the two in step.
constexpr float entranceSpeed = 2;
constexpr float waterSpeed = 3;
constexpr float arrowDelay = 0.7f;
// The panel goes after this time, however long the exit animations are.
constexpr float exitSeconds = 0.5f;

constexpr const char* myBone = "01";
constexpr const char* bubbleSource = "61";
constexpr int bubbleZ = 5;
constexpr int rankZ = 100;
constexpr rt::Vec2 rankPosition{0, -100};
constexpr float rankScale = 1.5f;

} // namespace

bool FriendProgressPanel::initWithContent(const Content& content) {
    PanelBase::init();
    setBlackLayerEnable(true);
    // Only half of the vertical offset is taken: an offset of (40, 100) moves the layout by (40,
    // 50).
    setLayoutOffset(Config::getOffsetToCenter() * rt::Vec2(1, 0.5f));
    layout = loadLayout(content.layout);
    // Leaves the armature and the rank font null, so a panel whose init failed must not be filled
    // or shown.
    if (!layout) return false;

    bindClose("closeBg_btn");
    bindButton("share_btn", clickSound, [this] { onTouchShare(); });
    // The caption is set while the arguments are evaluated, so the button is fitted to the
    // finished text.
    autoFitButtonSize(widget("share_btn"),
                      setKey("share_lbf", FontType::FONT_BUTTON, content.shareKey, shareCaptionWidth), 0);
    setKey("title_lbf", FontType::FONT_WHITE, content.titleKey, titleWidth);
    setText("level_lbf", FontType::FONT_WHITE, content.initialLevelText);

    // The water is optional; later uses check for null.
    if (rt::Node* corner = widget("bottomLeft_panel")) {
        water = rt::create<WaterAnimation>();
        if (water) corner->addChild(water);
    }
    addScene(content);
    spreadToWindow();
    return true;
}

void FriendProgressPanel::addScene(const Content& content) {
    // The file must be loaded before an armature can be asked for by its name.
    AnimationHelper::loadArmatureInfo(content.armatureFile, 0);
    armature = AnimationHelper::getArmature(content.armatureName);
    armature->setY(sceneY);
    layout->addChild(armature);

    AnimationHelper::addDisplayBone(*armature, "bubble", rt::ParticleSystem::fromFile(content.bubbles),
                                    bubbleSource, bubbleZ)
        ->setPosition(content.bubblePosition);
    showPhoto(myBone, DataManagerBase::getFacebookId());

    auto* rankLabel = rt::make<rt::ui::Label>();
    rankLabel->setName("myRank_lbf");
    rankLabel->setScale(rankScale);
    rankLabel->setPosition(rankPosition);
    // Hung on the bone of the player's own photo, so the label goes where the photo goes.
    AnimationHelper::addDisplayBone(*armature, "rank", rankLabel, myBone, rankZ);
    // A placeholder until setMeRank is called.
    rankFont = Font::createWithText(rankLabel, FontType::FONT_OUTLINE_YELLOW, "rank 1");
    // Keeps the pointer and not a copy, so the key must be a string that lives on, such as a
    // literal.
    rankKey = content.rankKey;
}

void FriendProgressPanel::spreadToWindow() const {
    const std::pair<const char*, rt::Vec2> edges[] = {{"bottom_panel", {0, -1}},
                                                      {"top_panel", {0, 1}},
                                                      {"topRight_panel", {1, 1}},
                                                      {"bottomLeft_panel", {-1, -1}}};
    // Pushes the edge panels outwards. With an offset of (40, 100), topRight_panel moves by (40,
    // 100) and bottom_panel by (0, -100).
    for (const auto& [name, direction] : edges) shift(name, direction * Config::getOffsetToCenter());
}

void FriendProgressPanel::showPhoto(std::string_view bone, const std::string& id) const {
    // An armature without that bone simply shows no photo.
    if (rt::Bone* frame = armature->bone(bone))
        FriendPicCache::shared()->initWithId(id, ImageUtil::initBonePic(frame));
}

void FriendProgressPanel::setMeRank(int rank) {
    if (!rankFont) return;
    rankFont->setText(
        Application::shared()->getLanguage()->getReplacedValue(rankKey, {{"num", std::to_string(rank)}}));
}

rt::Vec2 FriendProgressPanel::getShareBtnPosition() const {
    return worldPositionOf("share_btn");
}

void FriendProgressPanel::onTouchShare() {
    if (shareCallback) shareCallback();
}

void FriendProgressPanel::onEnter() {
    PanelBase::onEnter();
    if (auto* entrance = rt::ui::LayoutAction::find(layout, "enter")) {
        // Half the unit time means double speed: 1/60 becomes 1/120 of a second.
        entrance->setUnitTime(entrance->unitTime() / entranceSpeed);
        entrance->play();
    }
    AnimationHelper::playAnimationWithEnterLoop(armature, 0, Enter, Idle);
    armature->animation().setSpeedScale(entranceSpeed);
    if (water) {
        water->playEnterAnimation();
        water->setSpeedScale(waterSpeed);
    }
    SoundHelper::getInstance()->playEffect("PassFriend");
}

void FriendProgressPanel::playArrowSoundSoon() {
    SoundHelper::getInstance()->playEffect("PassFriendsArrow", arrowDelay);
}

void FriendProgressPanel::startExit() {
    // Sets the flag and tests its old value in one step, so repeated taps cannot start a second
    // exit. From here on isClosing is true as well.
    if (std::exchange(leaving, true)) return;
    // Stopped first, or an entrance still running could move the same widgets as the exit.
    if (auto* entrance = rt::ui::LayoutAction::find(layout, "enter")) entrance->stop();
    if (auto* departure = rt::ui::LayoutAction::find(layout, "exit")) departure->play();
    AnimationHelper::playAnimation({.armature = armature, .index = Exit});
    if (water) water->playExitAnimation();
    after("exit", exitSeconds, [this] { exit(); });
}
