/*
 * Builds the panel for a new booster from a layout, an armature and a water animation, and runs
 * the three together on entering and leaving. `init` creates all of them, and the later methods
 * use the armature and the water without checking, so it must have succeeded first. The booster's
 * picture and count are not widgets of the layout: they replace the displays of two armature bones
 * and so move with the animation.
 */
#include "game/components/booster/UnlockBooster.h"

#include "Config.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/goal/WaterAnimation.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutAction.h"

using rt::ui::LayoutAction;

namespace {

enum Movement { Appear = 0, Idle = 1, Vanish = 2 };

constexpr const char* pictureBone = "36";
constexpr const char* countBone = "37";
constexpr rt::Vec2 armaturePosition{-40, 356};
constexpr float entranceSpeed = 2;
constexpr float waterSpeed = 4;
constexpr float fanfareDelay = 1.2f;
constexpr float exitSeconds = 0.2f;

} // namespace

bool UnlockBooster::init() {
    if (!PanelBase::init()) return false;
    layout = loadLayout("unlockBooster.json");
    if (!layout) return false;
    // Halves the unit time, so that the layout's entrance runs at double speed like the armature's
    // in `onEnter`; 0.04 would become 0.02.
    if (LayoutAction* entrance = LayoutAction::find(layout, "enter"))
        entrance->setUnitTime(entrance->unitTime() / entranceSpeed);

    bindButton("closeBg_btn", closeSound, [this] { startExit(); });
    // Does not close the panel by itself; that is left to the callback, which may be unset.
    bindButton("ok_btn", clickSound, [this] {
        if (continueCallback) continueCallback();
    });
    setTextData();

    water = rt::create<WaterAnimation>();
    if (rt::Node* corner = widget("bottomLeft_panel")) corner->addChild(water);

    AnimationHelper::loadArmatureInfo("uianimation/unlockbooster/quanbingdonghua4.ExportJson");
    armature = AnimationHelper::getArmature("quanbingdonghua4");
    armature->setPosition(armaturePosition);
    layout->addChild(armature);

    doWinSizeLayout();
    return true;
}

void UnlockBooster::setTextData() {
    setTitleKey("BoosterUnlock_title");
    setKey("share_lbf", FontType::FONT_BUTTON, "BoosterUnlock_button");
    // The title serves as a placeholder until `setBoosterDescription` replaces it.
    setKey("description_lbf", FontType::FONT_OUTLINE_BLUE, "BoosterUnlock_title");
}

void UnlockBooster::doWinSizeLayout() {
    // The layout takes half of the vertical offset and the edge panels take the whole of it. An
    // offset of {0, 60} gives the layout {0, 30}, the bottom panel -60 and the top panel +60.
    const rt::Vec2 offset = Config::getOffsetToCenter();
    setLayoutOffset({offset.x, offset.y / 2});
    shift("bottom_panel", {0, -offset.y});
    shift("top_panel", {0, offset.y});
    shift("topRight_panel", offset);
    shift("bottomLeft_panel", -offset);
}

void UnlockBooster::setBoosterImg(rt::Node* picture) {
    rt::Bone* bone = armature->bone(pictureBone);
    if (!bone || !picture) return;
    // Makes up for a picture whose anchor differs from that of the display it replaces, which must
    // be read before `setDisplay` swaps it. With anchors of 0.5 and 0 and an old size of 100 by
    // 80, the picture is set to (50, 40).
    if (const rt::Node* old = bone->display(0))
        picture->setPosition((picture->anchor() - old->anchor()) *
                             rt::Vec2(old->size().width, old->size().height));
    bone->setDisplay(0, picture);
}

void UnlockBooster::setBoosterNum(GridType booster) {
    const int count = Config::at("giveBooster.boosterNum").getInt();
    auto* label = rt::make<rt::ui::Label>();
    Font::createWithText(label, FontType::FONT_OUTLINE_BLUE,
                         UserData::isPermanentBooster(booster) ? "" : rt::format("X%d", count));
    if (rt::Bone* bone = armature->bone(countBone)) bone->setDisplay(0, label);
}

void UnlockBooster::setBoosterDescription(const std::string& text) {
    setText("description_lbf", FontType::FONT_OUTLINE_BLUE, text);
}

rt::Vec2 UnlockBooster::getShareBtnPosition() const {
    return worldPositionOf("ok_btn");
}

void UnlockBooster::onEnter() {
    PanelBase::onEnter();
    if (LayoutAction* entrance = LayoutAction::find(layout, "enter")) entrance->play();
    armature->animation().setSpeedScale(entranceSpeed);
    // Plays `Appear` first and then stays in `Idle` until `startExit` plays `Vanish`.
    AnimationHelper::playAnimationWithEnterLoop(armature, 0, Appear, Idle);
    water->setSpeedScale(waterSpeed);
    water->playEnterAnimation();
    after("fanfare", fanfareDelay, [] { SoundHelper::getInstance()->playEffect("NewItem"); });
}

// Setting `leaving` makes `isClosing` true at once, so a second tap during the departure does
// nothing. The entrance is stopped before the departure plays, as the panel may be closed while
// still coming in. The real `exit` waits 0.2 seconds to let the animations show.
void UnlockBooster::startExit() {
    if (isClosing()) return;
    leaving = true;
    if (LayoutAction* entrance = LayoutAction::find(layout, "enter")) entrance->stop();
    if (LayoutAction* departure = LayoutAction::find(layout, "exit")) departure->play();
    water->playExitAnimation();
    armature->animation().play(Vanish);
    after("exit", exitSeconds, [this] { exit(); });
}
