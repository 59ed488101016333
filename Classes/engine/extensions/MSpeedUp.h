#pragma once

#include "runtime/scene/Action.h"

/// Carries a speed scale along with an action. The action keeps its own timing.
class MSpeedUp final : public rt::Action {
public:
    static MSpeedUp* create(rt::Action* action, float scale) { return rt::make<MSpeedUp>(*action, scale); }
    MSpeedUp(rt::Action& action, float scale)
        : Action(action.duration()), inner(&action), speedScale(scale) {}

    void setSpeedScale(float scale) { speedScale = scale; }

    Action* clone() const override { return create(inner->clone(), speedScale); }
    void begin(rt::Node& node) override { inner->begin(node); }
    void apply(rt::Node& node, float progress) override { inner->apply(node, progress); }

private:
    rt::Ref<rt::Action> inner;
    float speedScale;
};
