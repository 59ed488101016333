// What flies across the screen: numbers, collected items, and the sparks and stars of the bonus run.

#include "game/main/EffectManager.h"

#include "engine/extensions/VisibleRect.h"
#include "engine/fontfactory/FontNode.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/MUtil.h"
#include "engine/util/SoundHelper.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"

namespace act = rt::act;

namespace {

// Depth counts down from here, so items collected later in a run lie beneath the earlier ones: the
// first flies at 100000, the second at 99999, the third at 99998.
constexpr int firstCollectFlyZ = 100000;
constexpr float starAnimationSpeed = 2.7f;

/// Leaves sideways towards `bendX` and comes in level with the target, from `approachX`'s side.
rt::Action* swoop(float seconds, rt::Vec2 from, rt::Vec2 to, float bendX, float approachX, float easeRate) {
    // The first control point keeps the start's height and the second has the target's, which
    // makes both ends of the curve level. With `approachX` 100 and a target at x 300, the second
    // control point stands at x 200.
    return act::ease(rt::ease::out(easeRate),
                     act::bezierTo(seconds, {bendX, from.y}, {(approachX + to.x) / 2, to.y}, to));
}

} // namespace

void EffectManager::playNumber(rt::Vec2 point, const std::string& text, Callback callback, bool scatter,
                               FacFont::FontType font, rt::Node* parent) {
    // Without scatter the start is shifted by half of `jumpOffsetY`: with an offset of 40, the
    // number starts 20 above the point and ends 60 above it. A scattered number draws its lean
    // separately for x and y, and a lean of -1 on y would start it 20 below.
    rt::Vec2 lean{0, 1};
    if (scatter) lean = rt::Vec2{MUtil::random(-1, 1), MUtil::random(-1, 1)};
    const rt::Vec2 start = point + lean * rt::Vec2{tuning.jumpOffsetX, tuning.jumpOffsetY} / 2.f;

    rt::Node* number = FacFont::getInstance()->getFontsBmp(font, text, 0, 'C', 0, 0);
    // With no node there is nothing to run the sequence on, so the callback goes to `skip` here
    // instead of to `finish`.
    if (!number) return skip(std::move(callback), parent);
    number->setPosition(start);
    armatureStart(number, frontZ, parent);
    rt::Action* rise = act::moveTo(tuning.jumpDuration, start + rt::Vec2{0, tuning.jumpOffsetY});
    number->run(act::sequence({act::ease(rt::ease::exponentialIn, rise), finish(std::move(callback))}));
}

void EffectManager::collectFly(rt::Node* node, rt::Vec2 from, rt::Vec2 to, rt::Vec2 control, unsigned index,
                               Callback callback, float delay, rt::Node* parent) {
    node->setPosition(from);
    // The host is looked at before this item is started. An empty host begins a new run at depth
    // 0; one that still has children, of whatever kind, puts the item one step deeper than the
    // last.
    collectFlyDepth = hostFor(parent)->children().empty() ? 0 : collectFlyDepth + 1;
    armatureStart(node, firstCollectFlyZ - collectFlyDepth, parent);

    // A `control.x` of 0 stands for no control point, and the bend is then measured from the
    // start. With a start at x 300 and an offset of 50, the path bends towards x 250. `control.y`
    // plays no part.
    const float bendX = (control.x != 0 ? control.x : from.x) - tuning.collectFlyOffsetX;
    // A higher index flies longer, so items launched together land one after another. With a unit
    // of 0.1 and a base of 0.5, index 0 takes 0.5 seconds and index 3 takes 0.8.
    const float seconds = static_cast<float>(index) * tuning.collectFlyUnitTime + tuning.collectFlyBaseTime;
    // Both durations are shares of the flight time. Shares of 0.4 and 0.6 would end the swelling
    // just as the item lands; a sum above 1 would hold back the callback past the landing.
    rt::Action* swell =
        act::sequence({act::scaleTo(seconds * tuning.collectFlyBigDuration, tuning.collectFlyBigScale),
                       act::scaleTo(seconds * tuning.collectFlySmallDuration, tuning.collectFlySmallScale)});
    node->run(
        act::sequence({act::scaleTo(tuning.collectFlyBeginToBigDuration, tuning.collectFlyBeginToBigScale),
                       act::delay(delay),
                       act::together({swell, swoop(seconds, from, to, bendX, bendX, tuning.collectFlyRate)}),
                       finish(std::move(callback))}));
}

void EffectManager::collectFly(GridType type, rt::Vec2 from, rt::Vec2 to, rt::Vec2 control, unsigned index,
                               Callback callback, float delay, rt::Node* parent) {
    const bool hasFlightPicture = GridCode::isAnimal(type) || type == GridCode::thinFloor;
    // Type 7 gives `animalPic/fly7.png` when it has a flight picture and `animalPic/7.png`
    // otherwise.
    auto* picture =
        rt::Sprite::fromFrameName(rt::format("animalPic/%s%d.png", hasFlightPicture ? "fly" : "", type));
    collectFly(picture, from, to, control, index, std::move(callback), delay, parent);
}

void EffectManager::playClearEffect(GridType type, rt::Vec2 point, float startScale, float endScale,
                                    Callback callback, rt::Node* parent) {
    // This return comes before the callback is used, so a caller must not wait for it on an
    // unoccupied type.
    if (!GridCode::isOccupied(type)) return;
    // Anything can be transformed, but not everything has such a picture.
    auto* picture =
        rt::Sprite::fromFrame(rt::FrameCache::shared().find(rt::format("animalPic/fly%d.png", type)));
    picture->setScale(startScale);
    picture->setPosition(point);
    armatureStart(picture, frontZ, parent);
    picture->run(act::sequence(
        {act::scaleTo(tuning.transformScaleToSmallDuration, endScale), finish(std::move(callback))}));
}

// The bonus run.

void EffectManager::grandFinale(rt::Vec2 from, rt::Vec2 to, Callback callback, rt::Node* parent) {
    // The burst gets an empty callback and the flight gets the real one, so that one finale
    // reports its end once.
    grandFinale2(from, {}, parent);
    grandFinaleFly(from, to, std::move(callback), parent);
}

void EffectManager::grandFinale(rt::Vec2 from, rt::Vec2 to, float delay, Callback callback,
                                rt::Node* parent) {
    // The host is settled now, not when the delay ends. The timer runs on `effectLayer`, which may
    // outlast the host, hence the `whileAlive` guard; the copies in the lambda are needed because
    // it runs after this call has returned.
    rt::Node* host = hostFor(parent);
    effectLayer->run(
        act::callAfter(delay, rt::whileAlive(host, [=, this] { grandFinale(from, to, callback, host); })));
}

void EffectManager::grandFinale(rt::Vec2 to, float delay, Callback callback, rt::Node* parent) {
    grandFinale({tuning.grandFinaleOriginalX, tuning.grandFinaleOriginalY}, to, delay, std::move(callback),
                parent);
}

void EffectManager::grandFinaleFly(rt::Vec2 from, rt::Vec2 to, Callback callback, rt::Node* parent) {
    SoundHelper::getInstance()->playEffect("Final_spot");
    rt::ParticleSystem* spark = launchTrail("fly", from, to, tuning.grandFinaleflyTime,
                                            tuning.grandFinaleflyDelay, parent, std::move(callback));
    // A spark released at the start is meant to last about as long as the flight, so the trail
    // still reaches back while its head arrives. The callback waits for the flight and then for
    // `grandFinaleflyDelay`.
    spark->settings().life.base = tuning.grandFinaleflyTime;
}

void EffectManager::grandFinale2(rt::Vec2 point, Callback callback, rt::Node* parent) {
    play(point, "GrandFinaleBomb", "1", std::move(callback), 0, parent);
}

void EffectManager::starGrandFinale(Callback callback, rt::Node* parent) {
    play(VisibleRect::center(), "Final", "1", std::move(callback), 0, parent);
}

void EffectManager::playGrandFinalStar(rt::Vec2 from, rt::Vec2 to, float delay, Callback callback,
                                       rt::Node* parent) {
    rt::Armature* star = EngineUtil::playArmatureAnimation(from, "finalExStar", "2", rt::Playback::looped);
    star->setScale(tuning.grandFinaleStarDefaultScale);
    star->animation().setSpeedScale(starAnimationSpeed);
    armatureStart(star, 0, parent);

    // Runs after this call has returned, so it holds the target and the callback by copy. The
    // check on the callback belongs here, because `finish` is given `land`, which is not empty
    // even when the callback is.
    const auto land = [this, to, callback] {
        playItem(to, EffectID::StarLanding);
        if (callback) callback();
    };
    // Unlike `collectFly`, the bend and the approach differ. From x 200 to x 400 with an offset of
    // 60, the control points stand at x 140 and x 300: the star backs off to the left before it
    // crosses over.
    star->run(act::sequence(
        {act::delay(delay),
         act::scaleTo(tuning.grandFinaleStarToBigDuration, tuning.grandFinaleStarToBigScale),
         act::delay(tuning.grandFinaleStarWaitTime),
         swoop(tuning.grandFinaleStarflyTime, from, to, from.x - tuning.grandFinaleStarFlyOffsetX, from.x,
               tuning.grandFinaleStarflyRate),
         finish(land)}));
}

void EffectManager::playMatchEffect(rt::Vec2 point, Callback callback, rt::Node* parent) {
    play(point, "finalExMatch", "1", std::move(callback), 0, parent);
}

// The trail is already running when it is returned, and a caller may still adjust its settings, as
// `grandFinaleFly` does. `delay` keeps it at the target after the move, and the callback comes
// after both.
rt::ParticleSystem* EffectManager::launchTrail(const std::string& name, rt::Vec2 from, rt::Vec2 to,
                                               float moveTime, float delay, rt::Node* parent,
                                               Callback callback) {
    auto* trail = rt::ParticleSystem::fromFile("partical/" + name + ".plist");
    trail->setPosition(from);
    armatureStart(trail, 0, parent);
    trail->run(act::sequence({act::moveTo(moveTime, to), act::delay(delay), finish(std::move(callback))}));
    return trail;
}
