/*
 * Ages a list of ripples on the CPU and hands them as uniforms to a program that draws a textured
 * grid. Loading needs the program and the texture before it can build the grid and start updates.
 * Each update grows the ripples, drops the expired ones, adds reflections and uploads the result.
 * Drawing joins the grid's strips into one mesh and keeps it until one of the setters for its data
 * drops it.
 */
#include "engine/extensions/RippleSprite.h"

#include "runtime/core/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"

#include <algorithm>

namespace {

// The attribute slot of a_edge. The program's attribute list and the mesh both use it and must
// agree.
constexpr int edgeSlot = 4;

/// The point of a screen edge that lies straight across from `point`.
rt::Vec2 footOn(RIPPLE_CHILD side, rt::Vec2 point) {
    const rt::Size window = rt::windowSize();
    // In the order of RIPPLE_CHILD, whose value is the index.
    const rt::Vec2 feet[] = {{0, point.y}, {point.x, window.height}, {window.width, point.y}, {point.x, 0}};
    return feet[static_cast<int>(side)];
}

} // namespace

RippleSprite* RippleSprite::rippleSpriteWithFile(const std::string& file) {
    auto* sprite = rt::make<RippleSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

bool RippleSprite::initWithFile(const std::string& file) {
    if (!initShader()) return false;
    setTexture(rt::TextureCache::shared().load(file));
    if (!texture) return false;
    tesselate();
    startUpdates();
    program()->setUniform("texture_max", rt::Vec2(1, 1));
    return true;
}

bool RippleSprite::initShader() {
    // Sized so that the name added next falls in slot edgeSlot, counting from the first extra
    // slot.
    std::vector<std::string> attributes(edgeSlot - rt::Program::firstExtraSlot);
    attributes.emplace_back("a_edge");
    setProgram(rt::Program::fromFiles("shaders/ripple.vsh", "shaders/ripple.fsh", std::move(attributes)));
    return program();
}

void RippleSprite::setTexture(rt::Texture* value) {
    texture = value;
}

void RippleSprite::setVerticesPerStrip(int count) {
    verticesPerStrip = count;
    mesh = nullptr;
}

void RippleSprite::setVertices(std::vector<rt::Vec2> points) {
    vertices = std::move(points);
    mesh = nullptr;
}

void RippleSprite::setTextureCoordinates(std::vector<rt::Vec2> points) {
    textureCoordinates = std::move(points);
    mesh = nullptr;
}

rt::Vec2 RippleSprite::coordinateOf(rt::Vec2 point) const {
    if (!texture) return {0, 0};
    // The vertical axis is flipped: in a texture of 200 by 100, the point (50, 25) becomes (0.25,
    // 0.75).
    return {point.x / texture->size().width, 1 - point.y / texture->size().height};
}

// Each strip zigzags between its lower and upper row, two vertices a column, and rows shared by
// two strips are stored twice. The default 100 by 60 quads give 202 vertices a strip and 12120 in
// all. Without a texture or a positive quad count the old arrays stay.
void RippleSprite::tesselate() {
    if (!texture || quadCountX <= 0 || quadCountY <= 0) return;
    // This also drops the cached mesh, which the direct writes to the arrays below would not do.
    setVerticesPerStrip((quadCountX + 1) * 2);
    bufferSize = quadCountY * verticesPerStrip;
    vertices.clear();
    textureCoordinates.clear();
    edgeValues.clear();
    for (int strip = 0; strip < quadCountY; ++strip) {
        for (int column = 0; column <= quadCountX; ++column) {
            for (const int row : {strip, strip + 1}) {
                vertices.push_back(rt::Vec2(column, row) / rt::Vec2(quadCountX, quadCountY) *
                                   texture->size().extent());
                textureCoordinates.push_back(coordinateOf(vertices.back()));
                edgeValues.push_back(column == 0 || column == quadCountX || row == 0 || row == quadCountY);
            }
        }
    }
}

void RippleSprite::addRipple(rt::Vec2 point, RIPPLE_TYPE type, float strength) {
    ripples.push_back(
        {.rippleType = type, .center = point, .centerCoordinate = coordinateOf(point), .strength = strength});
}

void RippleSprite::addRippleChild(_rippleData& parent, RIPPLE_CHILD side) {
    // A list keeps the reference to the parent valid while it grows; a vector could move the
    // parent away. The copy takes over the parent's age and radius, so both rings have the same
    // reach.
    _rippleData& child = ripples.emplace_back(parent);
    child.parent = false;
    // Mirrors the centre in the edge: in a window 800 wide, a ripple at x 300 gets a right-hand
    // reflection at x 1300.
    child.center = 2.f * footOn(side, parent.center) - parent.center;
    child.centerCoordinate = coordinateOf(child.center);
    child.strength *= 2;
    parent.childCreated[static_cast<int>(side)] = true;
}

void RippleSprite::update(float dt) {
    if (ripples.empty()) return;
    for (auto ripple = ripples.begin(); ripple != ripples.end();) {
        // Computed before the age advances, so a new ripple starts at radius 0. With a radius of
        // 400 and a lifespan of 4 it grows by 100 points a second.
        ripple->currentRadius = ripple->runTime * ripple->radius / ripple->lifespan;
        ripple->runTime += dt;
        if (ripple->runTime >= ripple->lifespan) {
            ripple = ripples.erase(ripple);
            continue;
        }
        // Reflections go to the end of the list being walked, so this loop still reaches them in
        // the same frame.
        if (ripple->parent) reflect(*ripple);
        ++ripple;
    }
    // Runs even when the last ripple has just expired, so the shader gets a count of 0 before
    // later updates return early.
    uploadRipples();
}

void RippleSprite::reflect(_rippleData& ripple) {
    const rt::Size window = rt::windowSize();
    const rt::Vec2 center = ripple.center;
    // The distance to each edge, in the order of RIPPLE_CHILD. With the default radius of 400, a
    // ripple at x 300 in a window 800 wide is reflected on the left once it passes 300, but never
    // on the right, 500 away.
    const float room[] = {center.x, window.height - center.y, window.width - center.x, center.y};
    for (int side = 0; side < std::ssize(room); ++side)
        if (!ripple.childCreated[side] && ripple.currentRadius > room[side])
            addRippleChild(ripple, static_cast<RIPPLE_CHILD>(side));
}

void RippleSprite::uploadRipples() {
    if (!program()) return;
    int count = 0;
    for (const _rippleData& ripple : ripples) {
        if (count == maxShownRipples) break;
        const std::string entry = rt::format("ripples[%d].", count++);
        program()->setUniform(entry + "center", ripple.center);
        program()->setUniform(entry + "coor_center", ripple.centerCoordinate);
        program()->setUniform(entry + "ripple_type", static_cast<int>(ripple.rippleType));
        program()->setUniform(entry + "run_time", ripple.runTime);
        program()->setUniform(entry + "current_radius", ripple.currentRadius);
    }
    program()->setUniform("ripple_num", count);
}

std::shared_ptr<const rt::Mesh> RippleSprite::joinStrips() const {
    const auto joined =
        std::make_shared<rt::Mesh>(rt::Mesh{.shape = rt::Mesh::Shape::Strip, .extraSlot = edgeSlot});
    // The arrays can be set apart and differ in length, so only vertices with all three values are
    // used.
    const int count =
        static_cast<int>(std::min({vertices.size(), textureCoordinates.size(), edgeValues.size()}));
    // The first test keeps a strip length of 0 out of the remainders below. With 4 vertices a
    // strip, two strips come out as 0 0 1 2 3 3 4 4 5 6 7 7.
    for (int i = 0; verticesPerStrip > 0 && i < count; ++i) {
        // Doubling a strip's ends leaves the triangles between two strips without area.
        const bool endsStrip = i % verticesPerStrip == 0 || (i + 1) % verticesPerStrip == 0;
        joined->vertices.insert(joined->vertices.end(), endsStrip ? 2 : 1,
                                rt::Vertex{vertices[i], textureCoordinates[i]});
        // Growing to the new vertex count gives a doubled vertex its edge value twice.
        joined->extra.resize(joined->vertices.size(), edgeValues[i]);
    }
    return joined;
}

void RippleSprite::draw(rt::Renderer& renderer, const rt::Transform& toWorld) {
    if (!RT_ASSERT(program(), "No shader program set for this node")) return;
    if (!mesh) mesh = joinStrips();
    renderer.drawMesh(mesh, texture, program(), toWorld);
}
