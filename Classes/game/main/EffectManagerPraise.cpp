// What speaks to the player: notices, praise, and the light around the board and the window.

#include "game/main/EffectManager.h"

#include "engine/extensions/VisibleRect.h"
#include "engine/util/SoundHelper.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>
#include <limits>

namespace act = rt::act;
using Outline = OutlineEffect::Outline;

namespace {

// Each is also the z order.
constexpr int rimTag = 300000;
// The combo level is added to this, so level 2 has its own outline at 400002. Levels must stay
// below 100000, or they would run into `cascadeTag`.
constexpr int firstLineFrameTag = 400000;
constexpr int cascadeTag = 500000;

// A cascade of 3 takes the first sound below, and one of 7 or more takes the last.
constexpr int shortestPraisedCascade = 3;
constexpr const char* praiseSounds[] = {"automatch_good", "automatch_great", "automatch_excellent",
                                        "automatch_amazing", "automatch_umbelievable"};

rt::Vec2 praisePosition() {
    return {rt::windowSize().width / 2 - 15, rt::windowSize().height / 1.9f};
}

// Rows and columns share a picture. A null result tells `showMatchType` that the shape gets no
// words.
const char* pictureOfShape(ClearMode mode) {
    switch (mode) {
    case ClearMode::FourInColumn:
    case ClearMode::FourInRow: return "img4.png";
    case ClearMode::FiveInColumn:
    case ClearMode::FiveInRow: return "img5.png";
    case ClearMode::Bent: return "imgT.png";
    default: return nullptr;
    }
}

// The sparkles are placed beside the tip, not inside it, so the tip's position has to be in the
// host's coordinates. A tip 200 wide spreads them up to 100 to either side of its middle.
void sparkleAround(const rt::Node& tip, rt::Node& host) {
    auto* sparkles = rt::ParticleSystem::fromFile("partical/showMatchtips.plist");
    sparkles->setTotalParticles(80);
    sparkles->settings().position.variance = {tip.size().width / 2, 40};
    sparkles->setPosition(tip.position());
    host.addChild(sparkles, 1);
    sparkles->run(act::sequence({act::delay(1), act::removeSelf()}));
}

struct WindowSide {
    rt::Vec2 share; ///< Its middle, as a share of the window's size.
    rt::Vec2 inset;
    bool horizontal;
    bool reversed;
};
// Top, right, bottom and left, with y pointing up. In a window of 1000 by 600 the right side is
// centred at (980, 300), its inset taking 20 off the full width.
constexpr WindowSide windowSides[] = {
    {{0.5f, 1}, {0, 0}, true, false},
    {{1, 0.5f}, {-20, 0}, false, true},
    {{0.5f, 0}, {0, 20}, true, true},
    {{0, 0.5f}, {0, 0}, false, false},
};

/// The file describes a short piece of the left side; this stretches it along a whole side.
rt::Node* createRainbowSide(const char* file, const WindowSide& side) {
    const rt::Size window = rt::windowSize();
    const float length = side.horizontal ? window.width : window.height;

    auto* emitter = rt::ParticleSystem::fromFile(file);
    rt::EmitterSettings& settings = emitter->settings();
    // Variance reaches both ways from the middle, hence half the length. It is y for the
    // horizontal sides too, since the emitter is turned as a whole afterwards. The old value is
    // kept to scale the particle count.
    const float fileReach = std::exchange(settings.position.variance.y, length / 2);
    // A reach of 0 would divide by zero; such a file keeps its own particle count.
    if (fileReach > 0) {
        // Held within an int: the file may describe a piece of any length, however short.
        using Limits = std::numeric_limits<int>;
        // With a side of 600 and a file of 50 particles and reach 30, this gives 600 * 50 / 30 =
        // 1000. The sum is done in double and clamped before the cast, because casting a value
        // outside the range of int is undefined.
        const double stretched = double{length} * settings.total / fileReach;
        emitter->setTotalParticles(
            static_cast<int>(std::clamp<double>(stretched, Limits::min(), Limits::max())));
    }
    // Rotation tells horizontal sides from vertical ones but not a side from its opposite; the
    // half turn of the angle does that.
    if (side.reversed) settings.angle.base += 180;
    emitter->setPositionType(rt::ParticleSystem::PositionType::Grouped);
    emitter->setRotation(side.horizontal ? 90 : 0);
    emitter->setPosition(window.extent() * side.share + side.inset);
    return emitter;
}

// Null both when no child has the tag and when the child that has it is of another class.
OutlineEffect* findOutline(const rt::Node& parent, int tag) {
    return dynamic_cast<OutlineEffect*>(parent.childWithTag(tag));
}

OutlineEffect& outlineIn(rt::Node& parent, int tag) {
    // The tag serves as z order as well. The second search has to find what was just added, so
    // these tags must be kept for outlines alone.
    if (!findOutline(parent, tag)) parent.addChild(OutlineEffect::create(), tag, tag);
    return *findOutline(parent, tag);
}

} // namespace

// Notices.

rt::Armature* EffectManager::noMatch(Callback callback, rt::Node* parent) {
    // The particles are given an empty callback; the one passed in belongs to the animation below.
    wellDoneParticleEffect(0.4f, 0.2f, parent, {});
    return play(VisibleRect::center(), "NoMatch", "1", std::move(callback), 0, parent);
}

void EffectManager::noMatchParticle(const std::string& name, rt::Vec2 from, rt::Vec2 to, float moveTime,
                                    float delay, rt::Node* parent, Callback callback) {
    launchTrail(name, from, to, moveTime, delay, parent, std::move(callback));
}

void EffectManager::wellDoneParticleEffect(float moveTime, float delay, rt::Node* parent, Callback callback) {
    // Both trails take equally long, and the callback rides on the second alone so that it isn't
    // called twice.
    noMatchParticle("NoMatch", VisibleRect::left(), VisibleRect::center(), moveTime, delay, parent, {});
    noMatchParticle("NoMatch", VisibleRect::right(), VisibleRect::center(), moveTime, delay, parent,
                    std::move(callback));
}

// Praise.

void EffectManager::showMatchType(ClearMode mode, rt::Vec2, Callback callback, rt::Node* parent) {
    const char* shape = pictureOfShape(mode);
    // A shape without a picture returns here without calling the callback.
    if (!shape) return;
    rt::Node* words =
        layoutCenter(rt::make<rt::Node>(), rt::Sprite::named(shape), rt::Sprite::named("imgMatch.png"));
    words->setPosition(praisePosition());
    // `showMatchTip` scales the words up to 1 from here. Opacity has to cascade because the fades
    // run on the container, while the pictures are its two children.
    words->setScale(0);
    words->setCascadesOpacity(true);
    armatureStart(words, frontZ, parent);
    words->run(showMatchTip(words, std::move(callback), parent, true));
}

rt::Action* EffectManager::showMatchTip(rt::Node* tip, Callback callback, rt::Node* parent, bool highlight) {
    const auto highlighted = [&](Callback step) {
        return highlight ? act::call(rt::whileAlive(tip, step)) : nullptr;
    };
    // The host is settled now but used much later, so it is held weakly and checked again. The tip
    // needs no check of its own, as `highlighted` wraps the step in `whileAlive`.
    const auto sparkle = [tip, host = rt::Weak(hostFor(parent))] {
        if (host) sparkleAround(*tip, *host);
    };
    // `matchTipsShowTime` counts twice, once for holding still and once for growing to 1.1. With
    // 0.2 to fade in, 0.5 to show and 0.3 to fade out, the tip lasts 1.5 seconds. The action must
    // run on the tip itself.
    return act::sequence({
        act::together(
            {act::fadeIn(tuning.matchTipsFadeInDuration), act::scaleTo(tuning.matchTipsFadeInDuration, 1)}),
        act::delay(tuning.matchTipsShowTime),
        highlighted(sparkle),
        act::scaleTo(tuning.matchTipsShowTime, 1.1f),
        highlighted([tip] {
            tip->setColor({255, 255, 100});
        }),
        act::fadeOut(tuning.matchTipsFadeOutDuration),
        finish(std::move(callback)),
    });
}

rt::Node* EffectManager::layoutCenter(rt::Node* container, rt::Node* left, rt::Node* right) {
    // Centres the pair on the container's origin, given pictures anchored at their middle. Widths
    // of 100 and 60 put the centres at -30 and 50: the left spans -80 to 20, the right 20 to 80.
    left->setX(-right->size().width / 2);
    right->setX(left->size().width / 2);
    container->addChild(left);
    container->addChild(right);
    container->setSize({left->size().width + right->size().width, 0});
    container->setAnchor({0, 0});
    return container;
}

void EffectManager::showAutoMatchType(int& count, rt::Vec2, Callback callback, rt::Node* parent) {
    // The caller's count is reset even when the cascade is too short for praise. A count of 3
    // gives 0, a count of 9 gives 6 and is held to 4, the last sound; the animation names start at
    // 1, hence the `praise + 1` below.
    const int praise =
        std::min<int>(std::exchange(count, 0) - shortestPraisedCascade, std::ssize(praiseSounds) - 1);
    if (praise < 0) {
        if (callback) callback();
        return;
    }
    SoundHelper::getInstance()->playEffect(praiseSounds[praise]);
    play(praisePosition(), "AutoMacthType", std::to_string(praise + 1), std::move(callback), 0, parent);
}

// Outlines.

void EffectManager::rainbow(bool on, rt::Node* parent) {
    // The old rainbow goes first in either case, so turning it on twice doesn't stack two.
    armatureEnd(std::exchange(rainbowNode, nullptr));
    if (!on) return;
    rainbowNode = rt::make<rt::Node>();
    for (const char* file : {"partical/fish_fe_1.plist", "partical/fish_fe_2.plist"})
        for (const WindowSide& side : windowSides) rainbowNode->addChild(createRainbowSide(file, side));
    armatureStart(rainbowNode, 0, parent);
}

void EffectManager::addOutline(rt::Node* node, float duration, float tension, Outline kind, unsigned total,
                               rt::Node* parent) {
    // A parent holds one rim at a time. A second request leaves the first as it is, so
    // `removeOutline` has to come before a change of rim.
    if (!parent || !node || parent->childWithTag(rimTag)) return;
    OutlineEffect& rim = outlineIn(*parent, rimTag);
    rim.setSize(node->size());
    rim.setAnchor(node->anchor());
    rim.addOutline(node, duration, tension, kind, total);
}

void EffectManager::addOutline(const std::vector<OutlineEffect::Points>& outlines, Outline kind,
                               OutlineEffect::ComboLevel level, unsigned density, rt::Node* parent) {
    if (parent) outlineIn(*parent, firstLineFrameTag + level).addOutline(outlines, kind, level, density);
}

void EffectManager::removeOutline(rt::Node* parent, Outline kind, bool all) {
    // With `all` set, `parent` and `kind` are ignored and the parent may be null.
    if (all)
        OutlineEffect::removeOutline();
    else if (parent)
        parent->removeChildWithTag(kind == Outline::Rim ? rimTag : firstLineFrameTag);
}

void EffectManager::addAutoMatchEffect(int level, unsigned density, rt::Node* parent,
                                       const Callback& callback) {
    if (parent) outlineIn(*parent, cascadeTag).addAutoMatchEffect(level, density, parent, callback);
}

void EffectManager::removeAutoMatchEffect(rt::Node* parent, const Callback& callback) {
    if (!parent) return;
    // With no cascade outline there is nothing to wait for, so the callback is called at once;
    // otherwise the outline takes it over.
    if (OutlineEffect* cascade = findOutline(*parent, cascadeTag))
        cascade->removeAutoMatchEffect(callback);
    else if (callback)
        callback();
}
