/*
 * Loads armatures and starts their movements, now or after a delay, with completion callbacks that
 * fire at most once. playAnimation() packs a play into an AnimationCallbackObject, whose start()
 * attaches it to the armature's animation in place of the play before, installs the listeners and
 * begins the movement. The team functions stagger their starts by index times interval.
 */
#include "engine/util/AnimationHelper.h"

#include "engine/util/ArmatureReleasePool.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Log.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr float atOnceBelow = 1e-8f;

/// One play. Its armature's animation holds it, so it ends with the armature or with the next play.
class AnimationCallbackObject final : public rt::Object {
public:
    // `var` has to stay declared before `waiting`: members are initialised in that order, and
    // `waiting` reads var.armature.
    explicit AnimationCallbackObject(AnimationVar play) : var(std::move(play)), waiting(var.armature) {}

    void start() {
        // The play gives up its own hold on the armature here. The animation is about to hold the
        // play, so keeping it would form a cycle and neither would be freed.
        const rt::Ref<rt::Armature> armature = std::move(waiting);
        // Only this play still holds the armature: the others let go of it before the start, so
        // there is nothing left to show.
        if (armature->references() == 1) return;
        rt::ArmatureAnimation& animation = armature->animation();
        takeOver(animation, *armature);
        // Has to follow takeOver(), which may just have hidden the armature on behalf of the play
        // before.
        if (var.hideUntilStart) armature->setVisible(true);
        listenTo(animation);
        const rt::Playback playback{var.durationTo, var.durationTween, var.loop, var.tweenEasing};
        // A valid index wins over the name; with 3 movements, an index of 3 or -1 falls back to
        // the name.
        if (var.index >= 0 && var.index < animation.movementCount())
            animation.play(var.index, playback);
        else if (RT_ASSERT(animation.hasMovement(var.name),
                           "AnimationHelper: animation name or index invalid"))
            animation.play(var.name, playback);
    }

private:
    /// A play that kept its armature hidden until it began, and is cut off before its movement completes,
    /// hides the armature again. That happens here and not when the play is freed, which is later when it is
    /// cut off from within one of its own events.
    void takeOver(rt::ArmatureAnimation& animation, rt::Armature& armature) {
        rt::Attachments& current = animation.attachments();
        // A pending onComplete is the sign that the earlier movement has not completed. It is
        // taken away even if the armature was not hidden, so a play that is cut off never reports
        // completion. A play that was given none does not hide the armature.
        if (auto* before = current.get<AnimationCallbackObject>();
            before && std::exchange(before->var.onComplete, nullptr) && before->var.hideUntilStart)
            armature.setVisible(false);
        current.set(this);
    }

    void listenTo(rt::ArmatureAnimation& animation) {
        animation.onMovementEvent = [self = rt::Ref(this)](rt::Armature&, rt::MovementEvent event,
                                                           const auto&) { self->onMovementEvent(event); };
        animation.onFrameEvent = [self = rt::Ref(this)](rt::Bone& bone, const std::string& event, int key,
                                                        int now) {
            // The callback may start another play, which replaces this listener and drops its
            // hold. The copy keeps the play, and the function being run, alive until it returns.
            const auto held = self;
            if (held->var.onFrameEvent) held->var.onFrameEvent(&bone, event, key, now);
        };
    }

    void onMovementEvent(rt::MovementEvent event) {
        if (event == rt::MovementEvent::Start) return;
        auto& pending = event == rt::MovementEvent::Complete ? var.onComplete : var.onLoopComplete;
        // Emptied before the call, so it runs at most once: of three loop rounds only the first
        // reports. The local also survives if the callback replaces this play.
        if (const auto callback = std::exchange(pending, nullptr)) callback();
    }

    AnimationVar var;
    rt::Ref<rt::Armature> waiting; ///< Until the start.
};

} // namespace

void AnimationHelper::loadArmatureInfo(const std::string& file, int seconds) {
    static ArmatureReleasePool* pool = ArmatureReleasePool::create();
    rt::ArmatureCache::shared().load(file);
    if (seconds >= 1) pool->addInfo(file, seconds);
}

rt::Armature* AnimationHelper::getArmature(const std::string& name) {
    return rt::make<rt::Armature>(name);
}

rt::Armature* AnimationHelper::loadArmature(const std::string& file, int seconds) {
    loadArmatureInfo(file, seconds);
    // "ui/hero.v2.json" gives "hero". Without a slash rfind() returns npos, and npos + 1 wraps to
    // 0, so the name starts at the first character.
    const std::string fileName = file.substr(file.rfind('/') + 1);
    return getArmature(fileName.substr(0, fileName.find('.')));
}

rt::Bone* AnimationHelper::addDisplayBone(rt::Armature& armature, const std::string& name, rt::Node* display,
                                          const std::string& parentBone, int z) {
    auto* bone = rt::make<rt::Bone>(name);
    bone->setDisplay(0, display);
    bone->showDisplay(0);
    bone->setIgnoresMovement(true);
    bone->setZOrder(z);
    armature.addBone(bone, parentBone);
    return bone;
}

void AnimationHelper::playAnimation(AnimationVar play) {
    if (!play.armature) return;
    play.armatureName = play.armature->name();
    if (play.hideUntilStart) play.armature->setVisible(false);

    // Read now, because `play` is moved from on the next line.
    const float delay = play.delay;
    const rt::Ref receiver = rt::make<AnimationCallbackObject>(std::move(play));
    if (delay <= atOnceBelow)
        receiver->start();
    else
        rt::Scheduler::shared().after(delay, [receiver] { receiver->start(); });
}

void AnimationHelper::playAnimation(rt::Armature* armature, float delay, int index, int durationTo,
                                    int durationTween, int loop, int tweenEasing) {
    playAnimation({.armature = armature,
                   .delay = delay,
                   .hideUntilStart = true,
                   .index = index,
                   .durationTo = durationTo,
                   .durationTween = durationTween,
                   .loop = loop,
                   .tweenEasing = tweenEasing});
}

void AnimationHelper::playAnimationWithEnterLoop(rt::Armature* armature, float delay, int enterIndex,
                                                 int loopIndex) {
    const auto loop = [armature, loopIndex] {
        armature->animation().play(loopIndex, {.blendFrames = 0, .loop = rt::Playback::looped});
    };
    playAnimation({.armature = armature,
                   .delay = delay,
                   .hideUntilStart = true,
                   .index = enterIndex,
                   .onComplete = loop});
}

void AnimationHelper::playUIAction(rt::ui::LayoutAction* action, float delay, std::function<void()> onDone) {
    if (!action) return;
    // Goes through the scheduler even for a delay of 0, unlike playAnimation(); the Ref keeps the
    // action alive until then.
    rt::Scheduler::shared().after(delay, [action = rt::Ref(action), onDone] { action->play(onDone); });
}

void AnimationHelper::playTeamUIAction(const std::vector<rt::ui::LayoutAction*>& actions, float interval,
                                       const std::function<void()>& onDone) {
    for (std::size_t i = 0; i < actions.size(); ++i)
        playUIAction(actions[i], static_cast<float>(i) * interval, onDone);
}

void AnimationHelper::playTeamAction(const std::vector<rt::Node*>& nodes, rt::Action* action, float interval,
                                     std::function<void()> onDone) {
    namespace act = rt::act;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Only the last node's sequence carries onDone, and with no nodes it is never called. At
        // an interval of 0.2 the third node starts its own clone after 0.4 s.
        rt::Action* finish = onDone && i + 1 == nodes.size() ? act::call(onDone) : nullptr;
        nodes[i]->run(act::sequence({act::delay(static_cast<float>(i) * interval), action->clone(), finish}));
    }
}
