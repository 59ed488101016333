#pragma once

#include "runtime/scene/Node.h"

namespace rt {
class Armature;
class Bone;
} // namespace rt

/// Two waves that rise over the lower part of the window. Place it at the window's origin.
class WaterAnimation final : public rt::Node {
public:
    static WaterAnimation* create() { return rt::create<WaterAnimation>(); }
    bool init();

    /// Rises, and then swells until it is told to leave.
    void playEnterAnimation();
    void playExitAnimation();
    void setSpeedScale(float scale);

    /// Hangs a stretched frame on the bone by its top left corner. `insets` is the part that stretches.
    static void changeDisplayBy9ScaleSprite(rt::Bone* bone, int index, const std::string& frame,
                                            rt::Rect insets, rt::Size size, rt::Vec2 position);

private:
    rt::Armature* tide = nullptr;
};
