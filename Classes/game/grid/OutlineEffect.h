#pragma once

#include "runtime/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rt {
class Armature;
class ParticleSystem;
} // namespace rt

/// Moving light around things on the board: a rim around a node, lines along the sides of cells, and the
/// frame that grows stronger during a cascade. `EffectManager` keeps one node for each under a fixed tag.
class OutlineEffect final : public rt::Node {
public:
    enum class Outline { Rim = 0, LineFrame = 1 };
    using ComboLevel = int;
    using Points = std::vector<rt::Vec2>;

    static OutlineEffect* create();

    /// Two emitters of `total` particles (0: as in their file) each trace half of the node's rim for ever.
    void addOutline(rt::Node* node, float duration, float tension, Outline kind, unsigned total);
    static Points getRightTopRimKeyPoints(const rt::Node* node);
    static Points getLeftDownRimKeyPoints(const rt::Node* node);

    /// Lights each outline up to the first empty one, with `density` particles for a cell side.
    void addOutline(const std::vector<Points>& outlines, Outline kind, ComboLevel level, unsigned density);
    /// Whether an outline is too short for a line frame.
    static bool isSmallGild(const Points& points);
    /// Removes the line frames of all outline nodes.
    static void removeOutline();

    /// Frames the board, in `parent`, for a cascade of that length. Both call back before they return.
    void addAutoMatchEffect(int level, unsigned density, rt::Node* parent,
                            const std::function<void()>& callback);
    void removeAutoMatchEffect(const std::function<void()>& callback);

private:
    using Emitters = std::vector<rt::Weak<rt::ParticleSystem>>;

    void showOutline(const Points& points, float duration, float tension, unsigned total);
    void runEdgeAnimte(const Points& points, unsigned density, ComboLevel level, int index);
    void buildCascadeFrame(const rt::Node& board, unsigned density, rt::Node& parent);
    void showCascadeFrame(bool shown);
    void raiseCascade(int level);

    static std::map<std::string, Emitters>& m_emitterMap();

    rt::Weak<rt::Node> cascadeBorder;
    rt::Weak<rt::Armature> cascadeOutline;
    rt::Weak<rt::Armature> cascadeCircle;
    rt::Weak<rt::Node> cascadeDim;
    Emitters cascadeEmitters;
    unsigned reachedStages = 0; ///< A bit for each strength shown since the last removal.
};
