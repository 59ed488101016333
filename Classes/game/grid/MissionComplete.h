#pragma once

#include "runtime/scene/Node.h"

#include <functional>

namespace rt {
class Armature;
}

/// The banner that greets the meeting of a mission's goals. It stays until its parent is emptied.
class MissionComplete final : public rt::Node {
public:
    /// Calls back when the banner has played.
    static void show(bool won, rt::Node* parent, std::function<void()> callback);

    bool init(std::function<void()> callback);
    void onEnter() override;

private:
    void playBanner();

    rt::Armature* wellDoneArmature = nullptr;
    std::function<void()> completeCallback;
};
