/*
 * Animates a ProgressSprite's percentage in a straight line, from the value read in begin to a
 * fixed goal.
 */
#include "runtime/actions/Progress.h"

#include "runtime/core/Log.h"
#include "runtime/scene/ProgressSprite.h"

#include <cmath>

namespace rt::act {
namespace {

class ProgressTo final : public Action {
public:
    ProgressTo(float seconds, float percentage) : Action(seconds), to_(percentage) {}

    Action* clone() const override { return make<ProgressTo>(*this); }

    void begin(Node& node) override {
        const auto* sprite = dynamic_cast<ProgressSprite*>(&node);
        // On another kind of node from_ keeps its earlier value, which does no harm because apply
        // skips such nodes.
        if (RT_ASSERT(sprite, "only a ProgressSprite has a percentage")) from_ = sprite->percentage();
    }

    void apply(Node& node, float progress) override {
        // Checked again at each step, since apply receives the node anew.
        if (auto* sprite = dynamic_cast<ProgressSprite*>(&node))
            sprite->setPercentage(std::lerp(from_, to_, progress));
    }

private:
    float from_ = 0;
    float to_;
};

} // namespace

Action* progressTo(float seconds, float percentage) {
    return make<ProgressTo>(seconds, percentage);
}

} // namespace rt::act
