#pragma once

namespace rt {
class Armature;
}

/// The pool of flashes that play when an item reaches a goal counter. It empties when the last counter has
/// gone.
class GameGoalArmature final {
public:
    /// Each counter calls these when it is made and when it dies.
    static void use();
    static void unUse();

    /// A flash that is shown, at rest and without a parent.
    static rt::Armature* getCollectArmature();
    static void returnCollectArmature(rt::Armature* flash);
};
