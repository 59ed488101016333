/*
 * Shows one goal as an armature whose bones carry the item's picture and the remaining count. New
 * data goes through onDataChanged(), which stores the count, rewrites the number, plays a flash
 * from the shared pool and, once the goal is met, plays the body's animation. A second armature on
 * top serves only the wiggle.
 */
#include "game/components/missionUI/GameGoalUI.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/missionUI/GameGoalArmature.h"
#include "game/grid/ItemFactroy.h"
#include "game/grid/ItemGrid.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Label.h"

#include <algorithm>

namespace act = rt::act;

namespace {

enum Depth { BodyZ = 0, FlashZ = 1, WiggleZ = 2 };

constexpr float itemScale = 0.8f;
constexpr float numberScale = 0.95f;
constexpr float flashSpeed = 2;
constexpr float wiggleStepSeconds = 0.26666f;

} // namespace

GameGoalUI::GameGoalUI() {
    // Registered here and not in init(), so that a counter whose init() fails still balances the
    // unUse() in the destructor.
    GameGoalArmature::use();
}

GameGoalUI::~GameGoalUI() {
    GameGoalArmature::unUse();
}

bool GameGoalUI::init(const CollectItem& item, rt::Node* place) {
    if (!RT_ASSERT(place, "goal ui root is null")) return false;
    goal = item;
    root = place;
    root->removeChildren();

    body = AnimationHelper::loadArmature("uianimation/missionUI/collectAnimal.ExportJson");
    root->addChild(body, BodyZ);
    picture = showItemOn("animal");
    if (rt::Node* echo = showItemOn("completeAnimal")) {
        // The second copy of the item starts fully transparent, and cascading makes its child
        // nodes so as well.
        echo->setCascadesOpacity(true);
        echo->setOpacity(0);
    }

    auto* number = rt::make<rt::ui::Label>();
    number->setScale(numberScale);
    numberFont = Font::createWithText(number, FacFont::FONT_NUMBER_BLUE, remainingText());
    ImageUtil::changeDisplay(body->bone("number"), 0, number, false);

    body->animation().play(0, {.loop = rt::Playback::looped});
    body->animation().goToFrame(0, false);

    wiggle = AnimationHelper::loadArmature("uianimation/missionUI/shoujimubiao.ExportJson");
    root->addChild(wiggle, WiggleZ);
    return true;
}

rt::Node* GameGoalUI::showItemOn(const char* bone) {
    ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(goal.type);
    // Null tells the caller that the bone did not take the item; init() and playAction() then do
    // without the picture.
    if (!ImageUtil::changeDisplay(body->bone(bone), 0, item, false)) return nullptr;
    item->setScale(itemScale);
    return item;
}

// With a target of 10 and 12 collected, the difference of -2 is shown as 0.
std::string GameGoalUI::remainingText() const {
    // Items that were already under way when the goal was met are counted too.
    return std::to_string(std::max(goal.targetCount.toValue() - goal.collectedCount.toValue(), 0));
}

rt::Vec2 GameGoalUI::getCollectItemPosition() const {
    return body->worldPosition();
}

void GameGoalUI::onDataChanged(const CollectItem& item) {
    // An unchanged count is dropped as well, so a repeated notice brings no second flash.
    if (item.type != goal.type || item.collectedCount.toValue() == goal.collectedCount.toValue()) return;
    goal.collectedCount = item.collectedCount;
    numberFont->setText(remainingText());
    flash();

    // Tested after the new count is stored, so the item that completes the goal sets this off.
    // While the body is still playing, further items only change the number and flash.
    if (!goal.isMet() || body->animation().isPlaying()) return;
    SoundHelper::getInstance()->playEffect("GetObjects3");
    body->animation().play(0, {.loop = rt::Playback::once});
}

void GameGoalUI::flash() {
    // Each collected item borrows a flash of its own, so items that arrive close together don't
    // cut each other's animation short.
    rt::Armature* flash = GameGoalArmature::getCollectArmature();
    root->addChild(flash, FlashZ);
    flash->animation().setSpeedScale(flashSpeed);
    const auto putBack = [flash] {
        // The pool has to take its reference before the flash leaves its parent, or removal could
        // destroy it.
        GameGoalArmature::returnCollectArmature(flash);
        flash->remove();
    };
    AnimationHelper::playAnimation({.armature = flash, .index = 0, .onComplete = putBack});
}

void GameGoalUI::playAction() {
    wiggle->animation().play(0, {.loop = rt::Playback::once});
    if (!picture) return;

    // Offsets count from the resting place and not from the step before, so the last step, with
    // offset 0 and angle 0, brings the picture back. The three steps take 0.8 seconds.
    const auto step = [rest = picture->position()](rt::Vec2 offset, float degrees) {
        return act::together(
            {act::moveTo(wiggleStepSeconds, rest + offset), act::rotateTo(wiggleStepSeconds, degrees)});
    };
    picture->run(act::sequence({step({-1.5f, -0.9f}, -1.2f), step({0.3f, -0.6f}, 0.9f), step({0, 0}, 0)}));
}

rt::Action* GameGoalUI::getScaleAction(float first, float then) {
    return act::sequence({act::scaleTo(0.15f, first), act::scaleTo(0.05f, then)});
}
