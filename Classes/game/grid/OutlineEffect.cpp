/*
 * Draws three kinds of moving light with particles and armatures. A rim is two emitters that run
 * round a node's bounds. Line frames put a short burst on each straight piece of an outline and
 * are held in one static map, so every instance shares them. The cascade frame is built around the
 * board on first use, then shown, strengthened and hidden as cascades come and go; its nodes
 * belong to one instance but hang under the caller's parent, so they are held weakly and can
 * vanish before the instance does.
 */
#include "game/grid/OutlineEffect.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "game/grid/GridContainer.h"
#include "game/main/GameManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/ClipNode.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/NineGrid.h"

#include <cstdlib>

namespace act = rt::act;

namespace {

constexpr int shortestLineFrame = 8; ///< Cell sides.
constexpr float lineFrameSeconds = 0.6f;

constexpr float cascadeArtSize = 800; ///< The side of the square that the cascade's armatures are drawn for.
constexpr float cascadeBorderMargin = 10;
constexpr int cascadeDimOpacity = 125;
constexpr float cascadeDimSeconds = 0.3f;

/// How a cascade looks from a length on. Its place in the table is the outline's movement.
struct CascadeStage {
    int fromLevel;
    float brightenSeconds;
    float darkenSeconds;
};
// Ordered by rising length, because raiseCascade searches from the end for the first stage that
// the length reaches. Lengths 2 and 3 give stage 0, 4 and 5 give stage 1, and 6 or more gives
// stage 2.
constexpr CascadeStage cascadeStages[] = {{2, 0.5f, 0.5f}, {4, 0.4f, 0.3f}, {6, 0.3f, 0.1f}};

/// A straight piece of an outline.
struct Segment {
    // Measures along one axis only, so a piece must be level or upright. With cells 80 wide, a
    // piece from x = 240 to x = 0 gives -3 signed cells: cells becomes 3 and the centre moves by
    // -120 to x = 120. Two equal points count as upright with no cells, which lets closed lists be
    // measured without a special case.
    Segment(rt::Vec2 from, rt::Vec2 to) : horizontal(from.y == to.y && from.x != to.x), centre(from) {
        const Config::GridCofig& grid = Config::shared()->getGridCofig();
        const int axis = horizontal ? 0 : 1;
        cellLength = horizontal ? grid.TiledWidth : grid.TiledHeight;
        const int signedCells = static_cast<int>(to[axis] - from[axis]) / cellLength;
        cells = std::abs(signedCells);
        centre[axis] += static_cast<float>(signedCells * cellLength / 2);
    }

    bool horizontal;
    rt::Vec2 centre;
    int cellLength = 0;
    int cells = 0;
};

/// From `name`.plist, with the picture `name`.png.
rt::ParticleSystem* createEmitter(const std::string& name, int total, rt::Vec2 spread) {
    auto* emitter = rt::ParticleSystem::fromFile(name + ".plist");
    if (rt::Texture* picture = rt::TextureCache::shared().load(name + ".png")) emitter->setTexture(picture);
    emitter->setTotalParticles(total);
    emitter->settings().position.variance = spread;
    return emitter;
}

/// A burst along one side of the board, which waits for its restart.
rt::ParticleSystem* createSideBurst(bool horizontal, int cells, unsigned density) {
    const float reach = 90.f * static_cast<float>(cells);
    auto* emitter = createEmitter("partical/autoMatch", cells * static_cast<int>(density),
                                  horizontal ? rt::Vec2{reach, 0} : rt::Vec2{0, reach});
    emitter->settings().startColor.base = emitter->settings().endColor.base = {1, 1, 0, 1};
    emitter->setScale(0.6f);
    emitter->stop();
    return emitter;
}

template <class T>
T* place(T* node, rt::Vec2 position, rt::Node& parent, int z) {
    node->setPosition(position);
    parent.addChild(node, z);
    return node;
}

/// The new action takes over from any fade that is still under way.
void runAlone(rt::Node& node, rt::Action* action) {
    node.stopActions();
    node.run(action);
}

// The lists hold weak references, so an emitter that has gone with its parent is passed over.
template <class Emitters>
void restart(const Emitters& emitters) {
    for (rt::ParticleSystem* emitter : emitters)
        if (emitter) emitter->restart();
}

} // namespace

OutlineEffect* OutlineEffect::create() {
    return rt::make<OutlineEffect>();
}

// The rim.

void OutlineEffect::addOutline(rt::Node* node, float duration, float tension, Outline kind, unsigned total) {
    if (kind != Outline::Rim) return;
    showOutline(getRightTopRimKeyPoints(node), duration, tension, total);
    showOutline(getLeftDownRimKeyPoints(node), duration, tension, total);
}

// For a box at (0, 0) of 100 by 50 this gives (0, 0), (100, 0), (100, 50). The other half starts
// at that last point and leads back to the first, so the two emitters together cover the whole
// rim.
OutlineEffect::Points OutlineEffect::getRightTopRimKeyPoints(const rt::Node* node) {
    const rt::Rect box = node->bounds();
    return {box.origin(), {box.maxX(), box.y}, {box.maxX(), box.maxY()}};
}

OutlineEffect::Points OutlineEffect::getLeftDownRimKeyPoints(const rt::Node* node) {
    const rt::Rect box = node->bounds();
    return {{box.maxX(), box.maxY()}, {box.x, box.maxY()}, box.origin()};
}

// The list must not be empty, since the emitter is placed on its first point.
void OutlineEffect::showOutline(const Points& points, float duration, float tension, unsigned total) {
    auto* emitter =
        place(rt::ParticleSystem::fromFile("partical/lianxiao_1.plist"), points.front(), *this, 0);
    if (total != 0) emitter->setTotalParticles(static_cast<int>(total));
    emitter->run(act::forever(act::splineThrough(duration, points, tension)));
}

// Line frames.

std::map<std::string, OutlineEffect::Emitters>& OutlineEffect::m_emitterMap() {
    // Allocated once and never destroyed, so the map stays usable while other static objects are
    // torn down at exit.
    static auto& emitters = *new std::map<std::string, Emitters>;
    return emitters;
}

void OutlineEffect::addOutline(const std::vector<Points>& outlines, Outline kind, ComboLevel level,
                               unsigned density) {
    if (kind != Outline::LineFrame) return;
    // Counts only the outlines that get a frame, because the number becomes part of the map key.
    // Outlines of 10, 4 and 12 sides give index 0, no frame and index 1.
    int shown = 0;
    for (const Points& points : outlines) {
        if (points.empty()) break;
        if (!isSmallGild(points)) runEdgeAnimte(points, density, level, shown++);
    }
}

bool OutlineEffect::isSmallGild(const Points& points) {
    int sides = 0;
    // The modulo adds the side from the last point back to the first. If the list already repeats
    // its first point, that side has no cells and changes nothing. A block of two by two cells has
    // 8 sides and is framed; a pair of cells has 6 and is not.
    for (std::size_t i = 0; i < points.size(); ++i)
        sides += Segment(points[i], points[(i + 1) % points.size()]).cells;
    return sides < shortestLineFrame;
}

void OutlineEffect::runEdgeAnimte(const Points& points, unsigned density, ComboLevel level, int index) {
    // Level 2 picks file 3, level 3 picks file 4, and any other level picks file 2. The file
    // number is always one digit, so appending the index cannot make two different pairs share a
    // key.
    const std::string file = rt::format("partical/lianxiao_%d", level == 2 || level == 3 ? level + 1 : 2);
    const auto [entry, isNew] = m_emitterMap().try_emplace(file + std::to_string(index));
    // A known key only restarts its emitters where they stand; points and density matter just for
    // the first build, until removeOutline empties the map.
    if (!isNew) return restart(entry->second);

    for (std::size_t i = 1; i < points.size(); ++i) {
        const Segment segment(points[i - 1], points[i]);
        // The spread is always given along x, and the rotation below turns it for upright pieces.
        // With cells of 80 and 3 cells it is 40 * 3 = 120, half the length of the piece.
        auto* emitter = createEmitter(file, segment.cells * static_cast<int>(density),
                                      rt::Vec2(segment.cellLength / 2 * segment.cells, 0));
        emitter->settings().duration = lineFrameSeconds;
        emitter->setRotation(segment.horizontal ? 0 : 90);
        emitter->setTag(level);
        entry->second.emplace_back(place(emitter, segment.centre, *this, level));
    }
}

void OutlineEffect::removeOutline() {
    // The shared map is emptied before the first emitter is removed, so the loop walks a private
    // copy and the next frames are built afresh.
    for (const auto& [key, emitters] : std::exchange(m_emitterMap(), {}))
        for (rt::ParticleSystem* emitter : emitters)
            if (emitter) emitter->remove();
}

// The cascade frame.

void OutlineEffect::addAutoMatchEffect(int level, unsigned density, rt::Node* parent,
                                       const std::function<void()>& callback) {
    if (const rt::Node* board = GameManager::shared()->getGridContainerNode()) {
        // The border stands for the whole frame: while it exists nothing is rebuilt, and parent is
        // not used. When it is missing, parent must not be null.
        if (!cascadeBorder) buildCascadeFrame(*board, density, *parent);
        showCascadeFrame(true);
        raiseCascade(level);
    }
    if (callback) callback();
}

void OutlineEffect::buildCascadeFrame(const rt::Node& board, unsigned density, rt::Node& parent) {
    const rt::Vec2 corner = board.position();
    const rt::Size area = board.size();
    const rt::Vec2 centre = corner + area.centre();

    // The board's area is the stencil, and inverting the clip keeps the dimming off the board and
    // on everything around it.
    auto* hole = rt::make<rt::ColorLayer>(rt::white, 255, area);
    hole->setPosition(corner);
    auto* surroundings = place(rt::make<rt::ClipNode>(hole), {0, 0}, parent, 0);
    surroundings->setInverted(true);
    cascadeDim = place(rt::make<rt::ColorLayer>(rt::black, cascadeDimOpacity), {0, 0}, *surroundings, 0);
    // The layer starts dimmed and fades to clear. If the cascade is long enough for a stage,
    // raiseCascade replaces this fade at once, so the dimming stays.
    cascadeDim->run(act::fadeTo(cascadeDimSeconds, 0));

    cascadeBorder = place(rt::NineGrid::named("bgBorder.png"), centre, parent, 1);
    cascadeBorder->setSize({area.width + 2 * cascadeBorderMargin, area.height + 2 * cascadeBorderMargin});
    cascadeOutline = place(AnimationHelper::getArmature("autoMatchOutline"), corner, parent, 2);
    cascadeOutline->setScale(area.extent() / cascadeArtSize);
    cascadeCircle = place(AnimationHelper::getArmature("autoMatchcircle"), centre, parent, 3);
    cascadeCircle->setScale(area.width / cascadeArtSize);

    const Config::GridCofig& grid = Config::shared()->getGridCofig();
    const int cols = static_cast<int>(area.width) / grid.TiledWidth;
    const int rows = static_cast<int>(area.height) / grid.TiledHeight;
    // Each direction times half the area leads from the centre to the middle of one side. {-1, 0}
    // has a non-zero x, so its burst is upright and sized by rows; {0, 1} is level and sized by
    // columns. The bursts stay stopped until removeAutoMatchEffect restarts them.
    for (const rt::Vec2 side : {rt::Vec2{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
        const bool horizontal = side.x == 0;
        auto* burst = createSideBurst(horizontal, horizontal ? cols : rows, density);
        cascadeEmitters.emplace_back(place(burst, centre + side * area.centre(), parent, 100));
    }
}

void OutlineEffect::showCascadeFrame(bool shown) {
    cascadeBorder->setVisible(shown);
    cascadeOutline->setVisible(shown);
}

void OutlineEffect::raiseCascade(int level) {
    int stage = static_cast<int>(std::size(cascadeStages)) - 1;
    while (stage >= 0 && level < cascadeStages[stage].fromLevel) --stage;
    // A length below 2 ends with stage -1, which must return before the shift. A stage whose bit
    // is set is not played again, so going from length 4 to 5 leaves the running animation alone.
    if (stage < 0 || (reachedStages & 1u << stage)) return;
    reachedStages |= 1u << stage;

    const CascadeStage& look = cascadeStages[stage];
    runAlone(*cascadeDim, act::fadeTo(cascadeDimSeconds, cascadeDimOpacity));
    runAlone(*cascadeBorder, act::forever(act::sequence({act::fadeTo(look.brightenSeconds, 255),
                                                         act::fadeTo(look.darkenSeconds, 100)})));
    cascadeOutline->animation().play(stage);
    cascadeCircle->animation().play(0);
}

void OutlineEffect::removeAutoMatchEffect(const std::function<void()>& callback) {
    // The visibility test makes a repeated call harmless: the bursts fire once per shown frame,
    // and only the callback runs again. The nodes are hidden, not removed, for the next cascade,
    // and clearing the bits lets its stages play anew.
    if (cascadeBorder && cascadeBorder->isVisible()) {
        showCascadeFrame(false);
        runAlone(*cascadeDim, act::fadeTo(0.2f, 0));
        restart(cascadeEmitters);
        reachedStages = 0;
    }
    if (callback) callback();
}
