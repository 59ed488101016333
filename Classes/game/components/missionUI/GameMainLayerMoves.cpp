// The moves: their counter, the warning when they run low, and the two ways of getting more.

#include "game/components/missionUI/GameMainLayer.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/missionUI/PlusStepBoosterEffect.h"
#include "game/data/Mission.h"
#include "game/data/MissionDataHelper.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/sdk/Tracker.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"

namespace act = rt::act;

namespace {

// The comparison is strict: 5 moves left bring up the warning, 6 do not.
constexpr int warnBelowMoves = 6;
constexpr float beat = 1.f / 30;
constexpr float counterSwell = 1.21f;
constexpr float outerFlashX = -13;

} // namespace

// Builds the glow and the sparks once and leaves the button untouchable; from then on showAddStep
// decides about all three. Without the button widget movesGlow stays null, and showAddStep does
// nothing.
void GameMainLayer::addMovesButton() {
    rt::ui::Widget* button = widget("addMoves_img");
    if (!button) return;
    bindButton("addMoves_img", noSound, [this] { buyMoves(); });
    button->setTouchable(false);

    rt::Armature* glow = AnimationHelper::loadArmature("uianimation/plusFive/bugsteptwo.ExportJson");
    glow->animation().play(0, {.loop = rt::Playback::looped});
    button->addChild(movesGlow = glow, -2);
    button->addChild(movesSparks = rt::ParticleSystem::fromFile("partical/plusfive_1.plist"), -1);

    // Ends the warning when the mission is completed. Reports of an incomplete mission are passed
    // over and leave the listener in place; the first complete one takes it off by its id and
    // clears the stored handle, so that nothing removes it a second time.
    completeListener =
        GameManager::shared()->setIsMissionCompleteListener([this](unsigned id, bool complete) {
            if (!complete) return;
            GameManager::shared()->removeIsMissionCompleteListener(id);
            completeListener.reset();
            showAddStep(false);
        });
}

void GameMainLayer::showMoves() {
    for (const char* label : {"numberOfMove_lbf", "numberOfMove1_lbf"})
        setText(label, FontType::FONT_NUMBER_WHITE, std::to_string(mission().getLimitStepNum()));
}

// Follows each change of the move count. The labels are always refreshed, but the warning is left
// as it stands once the game status has reached STATUS_POWER_UP_CLEAN, however few moves remain
// then.
void GameMainLayer::onStepChanged() {
    const int moves = mission().getLimitStepNum();
    RT_ASSERT(moves >= 0, "error, step is less than 0");
    showMoves();
    if (GameManager::shared()->getGameStatus() < GameManager::STATUS_POWER_UP_CLEAN)
        showAddStep(moves < warnBelowMoves);
}

// Switches the warning on or off. The exchange stores the new state and yields the old one, so a
// repeated call with the same value returns early: going from 5 moves to 4 does not restart the
// actions. The null test comes first, so without a glow the stored state is not touched either.
void GameMainLayer::showAddStep(bool shown) {
    if (!movesGlow || std::exchange(movesWarningShown, shown) == shown) return;
    setTouchable("addMoves_img", shown);
    movesGlow->setVisible(shown);
    movesSparks->setVisible(shown);

    // Each way stops the other's actions, whose last keys would otherwise undo it.
    if (shown) {
        stopLayoutAction("movesExit");
        stopLayoutAction("movesRecover");
        playLayoutAction("movesEnter");
        playLayoutAction("moves");
    } else {
        SoundHelper::getInstance()->playEffect("5moves");
        stopLayoutAction("movesEnter");
        stopLayoutAction("moves");
        playLayoutAction("movesExit");
        playLayoutAction("movesRecover");
    }
}

// Payment comes first: if subCash refuses, the cash panel opens and no move is added or tracked. A
// missing config entry reads as 0.
void GameMainLayer::buyMoves() {
    const int price = Config::at("recommondStep.price").getInt(0);
    const int moves = Config::at("recommondStep.stepAmount").getInt(0);
    if (!Application::shared()->getUserData()->subCash(static_cast<float>(price)))
        return BuyHelper::getInstance()->showBuyCashPanelAutoExit({});

    Tracker::onConsume(Tracker::ConsumeType::ExtraMoves, "5step", 0, price, mission().getId());
    MissionManager::sharedManager()->addStep(moves);
    ConsumeEffect::showCash(-price, worldPositionOf("cashAmount_lbf"));
}

void GameMainLayer::playStepBoosterAction() {
    const rt::Node* counter = widget("numberOfMove_lbf");
    if (!counter) return;
    auto* effect = PlusStepBoosterEffect::create();
    effect->setStarCallback([this](int star) { playAddStepsAction(star); });
    effect->play();
    // The stars fly to the effect's origin, so it is laid exactly on the counter, among the
    // counter's siblings and one level above it.
    effect->setPosition(counter->position());
    counter->parent()->addChild(effect, counter->zOrder() + 1);
}

void GameMainLayer::playAddStepsAction(int star) {
    // Each star is worth one move, so three stars give three. This stands before the test of the
    // label, since the move must count even when there is nothing to animate.
    MissionManager::sharedManager()->getDataHelper()->addLimitStep(1);
    rt::Node* counter = widget("numberOfMove_lbf");
    if (!counter) return;

    rt::Armature* flash = AnimationHelper::loadArmature("uianimation/missionUI/comboLight.ExportJson");
    flash->setX(star == 2 ? 0 : outerFlashX);
    counter->addChild(flash, 1);
    AnimationHelper::playAnimation(
        {.armature = flash, .index = 0, .onComplete = [flash] { flash->remove(); }});
    // Swells for 2 beats, about 0.07 s, and shrinks more slowly with each star: 3 beats (0.1 s)
    // after star 1, 5 beats (about 0.17 s) after star 3.
    counter->run(act::sequence(
        {act::scaleTo(2 * beat, counterSwell), act::scaleTo(static_cast<float>(star + 2) * beat, 1)}));
}
