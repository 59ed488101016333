#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {
class Action;
class Armature;
class Bone;
class Node;
namespace ui {
class LayoutAction;
}
} // namespace rt

/// One play of an armature's movement.
struct AnimationVar {
    /// For `durationTo`, `durationTween` and `loop`, and for `tweenEasing`: as the movement was authored.
    static constexpr int ownValue = -1;
    static constexpr int ownEasing = 10000;

    rt::Armature* armature = nullptr;
    float delay = 0; ///< Seconds.
    /// Also hides it again when a newer play cuts this one off before its movement completes.
    bool hideUntilStart = false;
    int index = -1;
    std::string name = {}; ///< Used when the armature has no movement at `index`.
    int durationTo = ownValue;
    int durationTween = ownValue;
    int loop = 0;
    int tweenEasing = 0;                       ///< 0 is linear.
    std::function<void()> onLoopComplete = {}; ///< At the end of the first loop only.
    std::function<void()> onComplete = {};
    std::function<void(rt::Bone*, const std::string& event, int originFrame, int currentFrame)> onFrameEvent =
        {};
    std::string armatureName = {}; ///< Filled in by the play.
};

/// Loads armatures and plays their movements, and starts the actions of layouts. Times are in seconds.
class AnimationHelper final {
public:
    static constexpr int keepLoaded = -1;

    /// Makes the armatures of an export file known for at least `seconds`. Less than 1 sets no time, and
    /// leaves an unload that an earlier call set as it is.
    static void loadArmatureInfo(const std::string& file, int seconds = keepLoaded);
    /// A new armature of a loaded file; an unknown name is a logged fault and gives an empty one.
    static rt::Armature* getArmature(const std::string& name);
    /// Both in one, for an armature that is named after its file.
    static rt::Armature* loadArmature(const std::string& file, int seconds = keepLoaded);
    /// Hangs a node on one of the armature's bones, through a new bone that no movement drives.
    static rt::Bone* addDisplayBone(rt::Armature& armature, const std::string& name, rt::Node* display,
                                    const std::string& parentBone, int z);

    /// An armature that nobody holds any more when the delay ends is not played.
    static void playAnimation(AnimationVar play);
    /// Keeps the armature hidden until the movement starts.
    static void playAnimation(rt::Armature* armature, float delay, int index, int durationTo,
                              int durationTween, int loop, int tweenEasing);
    /// Hidden for the delay, then one movement once and another for ever.
    static void playAnimationWithEnterLoop(rt::Armature* armature, float delay, int enterIndex,
                                           int loopIndex);

    /// Starts the action in a later frame, even without a delay. Null does nothing.
    static void playUIAction(rt::ui::LayoutAction* action, float delay, std::function<void()> onDone = {});
    /// Starts them `interval` apart; `onDone` follows each.
    static void playTeamUIAction(const std::vector<rt::ui::LayoutAction*>& actions, float interval,
                                 const std::function<void()>& onDone = {});
    /// Runs a copy of the action on each node, `interval` apart; `onDone` follows the last.
    static void playTeamAction(const std::vector<rt::Node*>& nodes, rt::Action* action, float interval,
                               std::function<void()> onDone = {});

    /// Screens enter and leave without an animation of the toolkit's.
    static void playEnterAction(rt::Node*) {}
    static void playExitAction(rt::Node*) {}
};
