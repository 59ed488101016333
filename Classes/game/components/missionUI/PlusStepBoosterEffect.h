#pragma once

#include "runtime/scene/Node.h"

#include <functional>

namespace rt {
class Armature;
}

/// The pre-game booster that adds moves: its picture pops up, and three stars fly from it to this node's
/// origin.
class PlusStepBoosterEffect final : public rt::Node {
public:
    static PlusStepBoosterEffect* create() { return rt::make<PlusStepBoosterEffect>(); }
    PlusStepBoosterEffect();

    /// Is told of each star as it lands: 1, 2 and 3.
    void setStarCallback(std::function<void(int star)> callback) { starCallback = std::move(callback); }
    void play();

private:
    void frameEvent(const std::string& event);

    std::function<void(int)> starCallback;
    rt::Armature* stars = nullptr;
    rt::Node* picture = nullptr;
};
