#pragma once

#include "runtime/actions/Timeline.h"
#include "runtime/core/Attachments.h"

#include <functional>
#include <memory>
#include <string_view>

namespace rt {

class Armature;
class Bone;
struct ArmatureData;

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// How to play a movement. The defaults leave everything to its data.
struct Playback {
    static constexpr int own = -1;
    static constexpr int once = 0;
    static constexpr int looped = 1;
    static constexpr int linear = 0;
    static constexpr int ownEasing = 10000;

    int blendFrames = own; ///< Above 0: glides from the present pose to the movement's first for so long.
    int frames = own;      ///< Above 0: the movement takes this long in place of its own length.
    int loop = own;
    int easing = ownEasing; ///< `linear` straightens the keys that have no curve of their own.
};

/// Plays an armature's movements, at 60 frames a second times the speed scale.
///
/// Events come from the armature's update, never from inside `play`, and none is skipped however long the
/// step. A receiver may play again, replace itself or remove the armature; what was left of the interrupted
/// play is then not reported.
class ArmatureAnimation final : public Object {
public:
    ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data);

    std::function<void(Armature&, MovementEvent, const std::string& movement)> onMovementEvent;
    /// Is given the frame of the event's key and the frame that the movement has reached.
    std::function<void(Bone&, const std::string& event, int keyFrame, int currentFrame)> onFrameEvent;

    /// Starts a movement, by its place in the file or by name. An unknown one is logged, changes nothing and
    /// gives false.
    bool play(int index, Playback playback = {});
    bool play(std::string_view name, Playback playback = {});
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Ends the movement where it is, without an event.
    void stop();
    /// Jumps within the current movement, past the events in between, and plays on or pauses there.
    void goToFrame(int frame, bool playOn);

    bool isPlaying() const { return playing_ && !paused_; }
    int movementCount() const;
    bool hasMovement(std::string_view name) const { return indexOf(name) >= 0; }
    /// Of the movement last played; empty before the first.
    const std::string& movementName() const;
    int currentFrame() const;

    /// Holds for all later movements too; 0 freezes.
    float speedScale() const { return speedScale_; }
    void setSpeedScale(float scale) { speedScale_ = scale; }

    /// Objects that live as long as this animation.
    Attachments& attachments() { return attachments_; }

private:
    friend class Armature;

    int indexOf(std::string_view name) const;
    const Timeline& timeline() const;
    void advance(float dt);
    // These three tell whether the play goes on undisturbed.
    bool reportFrameEvents();
    bool report(MovementEvent event);
    template <class Receiver, class Notifier>
    bool call(const Receiver& receiver, Notifier notify);
    void poseBones() const;

    Armature* armature_; ///< Null once it is gone.
    std::shared_ptr<const ArmatureData> data_;
    Attachments attachments_;
    std::vector<Pose> blendFrom_;

    int movement_ = -1;
    unsigned run_ = 0; ///< Changes whenever a play is interrupted.
    std::size_t nextEvent_ = 0;
    float frame_ = 0; ///< Below 0 while blending in.
    float blendFrames_ = 0;
    float rate_ = 1;
    float speedScale_ = 1;
    Timeline::Curve curve_ = nullptr;
    bool loops_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
};

} // namespace rt
