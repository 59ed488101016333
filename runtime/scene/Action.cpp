#include "runtime/scene/Action.h"

namespace rt {

void Action::start(Node& node) {
    elapsed_ = 0;
    begin(node);
}

bool Action::advance(Node& node, float dt) {
    // Sums of frame times fall a hair short of round numbers, which would cost the action a whole frame.
    constexpr float roundingSlack = 1e-5f;

    elapsed_ += dt;
    const bool over = elapsed_ + roundingSlack >= duration_;
    apply(node, over ? 1 : elapsed_ / duration_);
    return over;
}

} // namespace rt
