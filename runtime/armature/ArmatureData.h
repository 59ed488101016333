#pragma once

#include "runtime/actions/Timeline.h"

namespace rt {

/// A skeleton and its movements as a file describes them (docs/armatures.md).
struct ArmatureData {
    static constexpr int noParent = -1;

    struct Display {
        std::string frame; ///< One of the two is set.
        std::string particles;
        Pose pose;
        Vec2 anchor = centreAnchor;
        bool additive = false;
    };
    struct Bone {
        std::string name;
        int parent = noParent; ///< An earlier bone.
        int z = 0;
        Pose rest;
        std::vector<Display> displays;
    };
    struct Movement {
        Timeline timeline;
        std::vector<std::size_t> bones; ///< The bone of each track.
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

} // namespace rt
