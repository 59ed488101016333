#pragma once

#include "runtime/scene/Action.h"
#include "runtime/scene/Viewpoint.h"

#include <optional>

/// Moves the eye from which a node is seen. What others do to the eye meanwhile carries over.
class CameraEyeAction final : public rt::Action {
public:
    /// Unless `unaltered`, the eye that the node has at the start is added to the change.
    CameraEyeAction(float seconds, bool unaltered, rt::Vec3 change)
        : Action(seconds), givenChange(change), changeIsUnaltered(unaltered) {}

    /// Starts from here, wherever the eye is.
    void setStart(rt::Vec3 eye) { givenStart = eye; }

    Action* clone() const override;
    void begin(rt::Node& node) override;
    void apply(rt::Node& node, float progress) override;

private:
    rt::Vec3 givenChange;
    bool changeIsUnaltered;
    std::optional<rt::Vec3> givenStart;
    rt::Vec3 eyeChange{};
    rt::Vec3 startEye{};
    rt::Vec3 lastEye{};
};
