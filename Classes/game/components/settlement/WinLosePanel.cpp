/*
 * Flies the picture of victory or defeat in over a darkened board, holds it there and flies it out
 * again. show creates the panel, picks the picture with setState and then adds the panel, in that
 * order, because entering plays the animation that setState has loaded. No button closes it:
 * onDelayEnter starts the exit, and onExitComplete sends the game to the map.
 */
#include "game/components/settlement/WinLosePanel.h"

#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/panel/ActionHelper.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/MainApplication.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/Director.h"

namespace {

constexpr float showSeconds = 3;
constexpr float backdropSeconds = 1;
constexpr int backdropOpacity = 150;
constexpr float armatureScale = 0.9f;
/// How far below the middle of the window the foot of each picture stands, in shares of its height.
constexpr float winDrop = 0.4375f;
// A losing picture 800 high has its foot 400 below the middle, a winning one 350.
constexpr float loseDrop = 0.5f;

constexpr float flightSeconds = 0.39f;
constexpr float flightMargin = 400;
constexpr float bounceSeconds = 0.18f;
constexpr float bounceDepth = 146;
constexpr rt::Vec2 landingScale{1, 0.83f};

// A particle effect and the new bone that carries it, which is hung under parentBone.
struct Snow {
    const char* file;
    const char* bone;
    const char* parentBone;
    float scale;
    int z;
    rt::ParticleSystem::PositionType positionType;
};

constexpr Snow snows[] = {
    {"partical/youlose_2.plist", "staticSnow", "snowParent", 1.2f, 10,
     rt::ParticleSystem::PositionType::Grouped},
    {"partical/youlose_1.plist", "flySnow", "snowRotate", 1, 15, rt::ParticleSystem::PositionType::Relative}};

void addSnow(rt::Armature& armature, const Snow& snow, bool falling) {
    rt::ParticleSystem* flakes = rt::ParticleSystem::fromFile(snow.file);
    flakes->setPositionType(snow.positionType);
    rt::Bone* bone = AnimationHelper::addDisplayBone(armature, snow.bone, flakes, snow.parentBone, snow.z);
    bone->setScale(snow.scale);
    // Last, since a bone starts the particles that it is told to show.
    if (!falling) flakes->stop();
}

} // namespace

void WinLosePanel::show(bool win) {
    auto* panel = rt::create<WinLosePanel>();
    panel->setState(win);
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

bool WinLosePanel::init() {
    PanelBase::init();
    setLayoutOffset({0, 0});
    // Starts transparent; onEnterBegin darkens it and onExitBegin clears it again.
    backdrop = rt::make<rt::ColorLayer>(rt::black, 0);
    addChild(backdrop);
    listenForTouch(0);

    auto* centre = rt::make<rt::Node>();
    centre->setPosition(rt::windowSize().extent() / 2.f);
    addChild(centre);
    // The picture flies with this node, while the backdrop is a child of the panel itself and
    // stays in place.
    setActionTarget(centre);
    enterDelay = showSeconds;
    return true;
}

void WinLosePanel::setState(bool won) {
    win = won;
    AnimationHelper::loadArmatureInfo(win ? "uianimation/win/youwin.ExportJson"
                                          : "uianimation/lose/youlose.ExportJson");
    armature = AnimationHelper::getArmature(win ? "youwin" : "youlose");
    armature->setPosition({0, -(win ? winDrop : loseDrop) * armature->size().height});
    // Anchored at the middle of its foot, so the position set above places the bottom edge.
    armature->setAnchor({0.5f, 0});
    armature->setScale(armatureScale);
    // Both pictures get the snow's bones, but the snow falls only after a defeat.
    for (const Snow& snow : snows) addSnow(*armature, snow, !win);
    addChildToActionNode(armature);
}

rt::Action* WinLosePanel::getEnterActions() {
    // The flight is measured from the resting place: with rest.y at 480, the height handed over is
    // 880.
    const rt::Vec2 rest = targetPosition();
    return ActionHelper::getEnterAction(
        rest, {flightSeconds, rest.y + flightMargin, landingScale, bounceSeconds, bounceDepth});
}

rt::Action* WinLosePanel::getExitActions() {
    const rt::Vec2 rest = targetPosition();
    return ActionHelper::getExitAction(rest,
                                       {flightSeconds, rest.y + flightMargin, bounceSeconds, bounceDepth});
}

void WinLosePanel::onEnterBegin() {
    ActionPanel::onEnterBegin();
    // Without an earlier setState there is no armature to play, but the backdrop still fades in.
    if (RT_ASSERT(armature, "WinLosePanel animation should not be NULL!")) armature->animation().play(0);
    backdrop->run(rt::act::fadeTo(backdropSeconds, backdropOpacity));
}

void WinLosePanel::onEnterComplete() {
    SoundHelper::getInstance()->playEffect(win ? "PuzzleS" : "PuzzleF");
}

void WinLosePanel::onDelayEnter(float) {
    onExitBegin();
}

void WinLosePanel::onExitBegin() {
    if (isClosing()) return;
    ActionPanel::onExitBegin();
    // A fade-in that is still running would work against the fade-out on the same opacity.
    backdrop->stopActions();
    backdrop->run(rt::act::fadeTo(backdropSeconds, 0));
}

void WinLosePanel::onExitComplete() {
    ActionPanel::onExitComplete();
    // Nothing else in this class leaves the board, so each way of closing the panel has to end
    // here.
    MainApplication::sharedApp()->missionToMapLoad();
    SoundHelper::getInstance()->resumeBGM(false);
}
