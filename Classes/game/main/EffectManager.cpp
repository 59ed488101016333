/*
 * Plays effects by id or by armature name and removes each one when it ends. An id is looked up in
 * a table for its armature and tuning, the node is added to the caller's parent or to the
 * manager's own layer, and an animation event or a closing action then removes it and calls back.
 * Where art is missing, an empty node takes its place so that the callback still comes later.
 * Compound effects give the callback to just one of their parts. Selection markers differ: they
 * stay until they are hidden or removed.
 */
#include "game/main/EffectManager.h"

#include "Config.h"
#include "engine/extensions/VisibleRect.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/MUtil.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"

namespace act = rt::act;

namespace {

constexpr int effectSheetCount = 4;
constexpr const char* armatureFiles[] = {
    "clear",  "conver",          "rocket",         "rocket1to3",    "bomb13",           "cage",
    "efIce",  "blackStone",      "Magma",          "leaf",          "leafGreen",        "jiandao",
    "mobang", "tushua",          "wangdou",        "zhuagou",       "zhenzhu",          "NoMatch",
    "Final",  "GrandFinaleBomb", "finalExCollect", "finalExMatch",  "finalExStar",      "showMatchTips",
    "cross",  "select",          "bossDead",       "AutoMacthType", "autoMatchOutline", "autoMatchcircle"};

using Setting = float ConfigEffect::*;

/// An effect's armature, and the settings that give its size and its speed, if any.
struct Look {
    EffectID id;
    const char* armature;
    Setting scale = nullptr;
    Setting speed = nullptr;
};

// None, CrossRocket and Crate have no row, so lookOf returns null for them and getArmature gives
// the placeholder. Both bombs share one armature and differ only in their scale setting.
constexpr Look looks[] = {
    {EffectID::Clear, "clear", &ConfigEffect::clearEffectScale},
    {EffectID::RowRocket, "rocket"},
    {EffectID::ColumnRocket, "rocket"},
    {EffectID::ThreeRowRocket, "rocket1to3"},
    {EffectID::ThreeColumnRocket, "rocket1to3"},
    {EffectID::Bomb9, "bomb13", &ConfigEffect::bomb9EffectScale},
    {EffectID::Bomb13, "bomb13", &ConfigEffect::bomb13EffectScale},
    {EffectID::ThreeRocketIntro, "rocket1to3"},
    {EffectID::Ice, "efIce", nullptr, &ConfigEffect::inGameSunSpeedScale},
    {EffectID::Convert, "conver"},
    {EffectID::Cage, "cage"},
    {EffectID::Stone, "blackStone"},
    {EffectID::Magma, "magma"},
    {EffectID::Crystal, "zhenzhu"},
    {EffectID::GreenLeafClear, "leaf"},
    {EffectID::LeafClear, "efIce"},
    {EffectID::GreenLeafGrow, "leafGreen"},
    {EffectID::Shears, "jiandao", nullptr, &ConfigEffect::inGameShearsSpeedScale},
    {EffectID::MagicWand, "mobang", nullptr, &ConfigEffect::inGameMagicWandSpeedScale},
    {EffectID::Brush, "tushua", nullptr, &ConfigEffect::inGameBrushSpeedScale},
    {EffectID::Nets, "wangdou", nullptr, &ConfigEffect::inGameNetsSpeedScale},
    {EffectID::Claw, "zhuagou", nullptr, &ConfigEffect::inGameClipSpeedScale},
    {EffectID::StarLanding, "finalExCollect"},
    {EffectID::MatchTip, "showMatchTips"},
    {EffectID::CrossFlash, "cross"},
    {EffectID::Select, "select"},
    {EffectID::BossDead, "bossDead"},
};

const Look* lookOf(EffectID id) {
    for (const Look& look : looks)
        if (look.id == id) return &look;
    return nullptr;
}

constexpr float markerScale = 0.9f;

/// Lets a selection marker appear and then pulse.
void playMarker(rt::Armature* marker, rt::Vec2 point, EffectManager::Callback callback) {
    marker->setPosition(point);
    // A reused marker may have been hidden and paused by unselectEffect, so both are undone before
    // it plays.
    marker->setVisible(true);
    marker->animation().resume();
    marker->animation().play("1", {.loop = rt::Playback::once});
    // Movement "1" is the appearance and plays once; its end starts the looping "2" and only then
    // calls back.
    EngineUtil::setArmatureAnimationEvent(marker, "1", [marker, callback = std::move(callback)] {
        marker->setVisible(true);
        marker->animation().play("2", {.loop = rt::Playback::looped});
        if (callback) callback();
    });
}

} // namespace

EffectManager* EffectManager::shared() {
    static auto* instance = new EffectManager;
    return instance;
}

void EffectManager::onInit() {
    effectLayer = rt::make<rt::Layer>();
    addChild(effectLayer);
    // This is a copy, so later changes to the configuration do not reach the effects.
    tuning = Config::shared()->getEffect();
}

void EffectManager::bindMaterial() {
    auto& frames = rt::FrameCache::shared();
    for (int sheet = 1; sheet <= effectSheetCount; ++sheet)
        frames.addSheet(rt::format("effectResources/effectResources%d.plist", sheet));
    for (const char* name : armatureFiles)
        AnimationHelper::loadArmatureInfo(rt::format("effect/%s.ExportJson", name));
    frames.addSheet("animalPic.plist");
    frames.addSheet("effect/match.plist");
}

// The fallback layer is made in onInit, which must have run before an effect is played without a
// parent.
rt::Node* EffectManager::hostFor(rt::Node* parent) const {
    return parent ? parent : effectLayer.get();
}

void EffectManager::skip(Callback callback, rt::Node* parent) {
    // Without a callback there is nothing to wait for. Otherwise an empty node runs the closing
    // action, so the callback does not run inside the caller's own call.
    if (!callback) return;
    auto* standIn = rt::make<rt::Node>();
    armatureStart(standIn, 0, parent);
    standIn->run(finish(std::move(callback)));
}

rt::Action* EffectManager::finish(Callback callback) {
    return act::callWithNode([callback = std::move(callback)](rt::Node& effect) {
        // The effect has left its parent by the time the callback runs, the reverse of the order
        // in play.
        effect.remove();
        if (callback) callback();
    });
}

// Armatures.

EffectManager::ArmatureEffect EffectManager::getArmature(EffectID id) {
    const Look* look = lookOf(id);
    return look ? ArmatureEffect{id, look->armature, "1"} : ArmatureEffect{EffectID::None, "0", "0"};
}

void EffectManager::armatureStart(rt::Node* node, int z, rt::Node* parent) {
    hostFor(parent)->addChild(node, z);
}

void EffectManager::armatureEnd(rt::Node* node) {
    if (node) node->remove();
}

rt::Armature* EffectManager::play(rt::Vec2 point, const std::string& armature, const std::string& movement,
                                  Callback callback, int loop, rt::Node* parent) {
    rt::Armature* effect = EngineUtil::playArmatureAnimation(point, armature, movement, loop);
    if (!effect->animation().hasMovement(movement)) {
        skip(std::move(callback), parent);
        return nullptr;
    }
    armatureStart(effect, 0, parent);
    // The callback runs first and may itself remove the effect, so the effect is held weakly and
    // armatureEnd accepts null.
    EngineUtil::setArmatureAnimationEvent(effect, movement, [watched = rt::Weak(effect), callback] {
        if (callback) callback();
        armatureEnd(watched);
    });
    return effect;
}

rt::Armature* EffectManager::play(rt::Vec2 point, const ArmatureEffect& effect, Callback callback, int loop,
                                  rt::Node* parent) {
    if (effect.id != EffectID::None)
        return play(point, effect.armature, effect.animation, callback, loop, parent);
    skip(std::move(callback), parent);
    return nullptr;
}

void EffectManager::playItem(rt::Vec2 point, EffectID id, Callback callback, rt::Node* parent) {
    switch (id) {
    case EffectID::None: return;
    case EffectID::RowRocket: return playHorizontal(point, callback, id, parent);
    case EffectID::ColumnRocket: return playVertical(point, callback, id, parent);
    case EffectID::ThreeRowRocket: return playThreeRockets(point, true, callback, parent);
    case EffectID::ThreeColumnRocket: return playThreeRockets(point, false, callback, parent);
    case EffectID::CrossRocket:
        // Only this call carries the callback, so a cross reports once although it launches four
        // rockets and a flash.
        playHorizontal(point, callback, EffectID::RowRocket, parent);
        playVertical(point, {}, EffectID::ColumnRocket, parent);
        return playItem(point, EffectID::CrossFlash, {}, parent);
    default: break;
    }

    rt::Armature* effect = play(point, getArmature(id), callback, 0, parent);
    if (!effect) return;
    // Cannot be null here: play returns an armature only for an id that has a row in the table.
    const Look& look = *lookOf(id);
    if (look.scale) effect->setScale(tuning.*look.scale);
    if (look.speed) effect->animation().setSpeedScale(tuning.*look.speed);
    if (id == EffectID::Clear) effect->setRotation(static_cast<float>(MUtil::random(1, 360)));
}

void EffectManager::playThreeRockets(rt::Vec2 point, bool rows, Callback callback, rt::Node* parent) {
    const auto launch = [this, point, rows, callback] {
        const Config::GridCofig& grid = Config::shared()->getGridCofig();
        const rt::Vec2 spacing = rows ? rt::Vec2(0, grid.TiledHeight) : rt::Vec2(grid.TiledWidth, 0);
        const EffectID rocket = rows ? EffectID::RowRocket : EffectID::ColumnRocket;
        playItem(point - spacing, rocket);
        playItem(point, rocket, callback);
        playItem(point + spacing, rocket);
        playItem(point, EffectID::CrossFlash);
    };
    rt::Armature* intro = play(point, getArmature(EffectID::ThreeRocketIntro), launch, 0, parent);
    if (intro && rows) intro->setRotation(90);
}

// Both targets lie RocketOffset beyond the visible edges, so the rockets leave the screen
// completely. The second is mirrored because the art points left, and it has no callback, so the
// pair reports once.
void EffectManager::playHorizontal(rt::Vec2 point, Callback callback, EffectID id, rt::Node* parent) {
    const auto overshoot = static_cast<float>(tuning.RocketOffset);
    launchRocket(point, {VisibleRect::left().x - overshoot, point.y}, id, std::move(callback), parent);
    launchRocket(point, {VisibleRect::right().x + overshoot, point.y}, id, {}, parent)->setScaleX(-1);
}

void EffectManager::playVertical(rt::Vec2 point, Callback callback, EffectID id, rt::Node* parent) {
    const auto overshoot = static_cast<float>(tuning.RocketOffset);
    // A turn of 90 makes the left-pointing art face up, and -90 makes it face down.
    launchRocket(point, {point.x, VisibleRect::top().y + overshoot}, id, std::move(callback), parent)
        ->setRotation(90);
    launchRocket(point, {point.x, VisibleRect::bottom().y - overshoot}, id, {}, parent)->setRotation(-90);
}

rt::Node* EffectManager::launchRocket(rt::Vec2 from, rt::Vec2 to, EffectID id, Callback callback,
                                      rt::Node* parent) {
    const ArmatureEffect art = getArmature(id);
    rt::Armature* rocket =
        EngineUtil::playArmatureAnimation(from, art.armature, art.animation, rt::Playback::own);
    armatureStart(rocket, 0, parent);
    // The flight, not the armature's movement, decides when the rocket ends. Every flight takes
    // flyTime whatever its length: from x = 100 between edges 0 and 640 with an offset of 50, one
    // rocket covers 150 and the other 590, and both arrive together. The result is never null,
    // which the callers rely on when they turn it.
    rocket->run(act::sequence({act::moveTo(tuning.flyTime, to), finish(std::move(callback))}));
    return rocket;
}

void EffectManager::floorBomb(rt::Vec2 worldPoint, Callback callback, rt::Node* parent) {
    // This armature is not in the list that bindMaterial loads, so it is loaded here.
    AnimationHelper::loadArmatureInfo("effect/floor.ExportJson");
    rt::Armature* bomb = AnimationHelper::getArmature("floor");
    if (bomb->animation().movementCount() == 0) return skip(std::move(callback), parent);

    // Must come before the position is set, because the world point is converted through the
    // bomb's parent.
    armatureStart(bomb, 0, parent);
    bomb->setPosition(bomb->parent()->worldToLocal(worldPoint));
    const auto end = [watched = rt::Weak(bomb), callback] {
        if (callback) callback();
        armatureEnd(watched);
    };
    AnimationHelper::playAnimation({.armature = bomb, .index = 0, .onComplete = end});
}

// Selection.

rt::Armature* EffectManager::createMarker(rt::Node* parent) {
    rt::Armature* marker = AnimationHelper::getArmature(getArmature(EffectID::Select).armature);
    marker->setScale(markerScale);
    armatureStart(marker, 0, parent);
    return marker;
}

void EffectManager::playSelectEffect(rt::Vec2 point, Callback callback, rt::Node* parent) {
    // The one marker is reused while it still has a parent. In that case the parent argument has
    // no effect, and point is read in the space of the parent it already has.
    if (!selectArmature || !selectArmature->parent()) selectArmature = createMarker(parent);
    playMarker(selectArmature, point, std::move(callback));
}

void EffectManager::unselectEffect() {
    if (!selectArmature) return;
    // The marker is paused and hidden but keeps its place in the scene, so the next selection can
    // reuse it.
    selectArmature->animation().pause();
    selectArmature->setVisible(false);
}

unsigned EffectManager::addSelectEffect(rt::Vec2 point, Callback callback, rt::Node* parent) {
    rt::Armature* marker = createMarker(parent);
    playMarker(marker, point, std::move(callback));
    // These markers are separate from the player's one, and unselectEffect does not touch them.
    // Keys count up and are not handed out again after a removal.
    selectEffects[nextSelectKey] = marker;
    return nextSelectKey++;
}

void EffectManager::removeSelectEffect(unsigned key) {
    // An unknown or already removed key extracts an empty entry, and nothing happens.
    if (const auto entry = selectEffects.extract(key)) armatureEnd(entry.mapped());
}

void EffectManager::removeSelectAllEffect() {
    // The map is emptied before the markers are removed, so the loop does not depend on it. Key
    // numbering carries on from where it was.
    for (const auto& [key, marker] : std::exchange(selectEffects, {})) armatureEnd(marker);
}
