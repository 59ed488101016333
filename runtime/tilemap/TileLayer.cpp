/*
 * Turns a layer's grid of tile numbers into child sprites cut from one tileset image. Construction
 * fixes the size and position; the sprites come later, once the image has been measured, because
 * cutting it depends on its width. Depth settings are read before the first sprite is made, since
 * each sprite takes its shader and z from them. Grid rows count down from the top while positions
 * count up from the bottom, so rows are flipped on the way.
 */
#include "runtime/tilemap/TileLayer.h"

#include "runtime/assets/Numbers.h"
#include "runtime/core/Log.h"
#include "runtime/render/Program.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Viewpoint.h"

namespace rt {
namespace {

using enum TileMapInfo::Orientation;

/// Columns of hexagons interlock by a quarter of their width.
constexpr float hexagonStep = 0.75f;

// A discarded fragment writes no depth, so the clear parts of a tile do not hide what lies behind
// it.
const char* const alphaTestShader = R"(
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_threshold) discard;
    gl_FragColor = v_fragmentColor * texel;
})";

} // namespace

// `info` is moved away here, so everything after it reads `info_`. That member is declared before
// `tiles_` and is therefore filled when the tiles are counted.
TileLayer::TileLayer(Tileset& tileset, TileLayerInfo info, const TileMapInfo& map)
    : tileset_(&tileset),
      texture_(tileset.image.empty() ? nullptr : TextureCache::shared().load(tileset.image)),
      info_(std::move(info)), orientation_(map.orientation), pitch_(map.tileSize.extent()),
      tiles_(info_.tiles.size()) {
    const Vec2 offset = info_.offset;
    const bool slanted = orientation_ == Isometric;
    // A slanted map spans half of columns plus rows in both directions: 10 by 6 tiles of 64x32
    // cover 512x256.
    const Vec2 extent = slanted ? Vec2((info_.columns + info_.rows) / 2.f) : Vec2(info_.columns, info_.rows);
    setName(info_.name);
    setSize({extent.x * pitch_.x, extent.y * pitch_.y});
    // The offset is in tiles. On a slanted map one column moves the layer half a tile right and
    // half a tile down, or 32 and 16 for tiles of 64x32.
    setPosition(pitch_ * (slanted ? Vec2(offset.x - offset.y, -offset.x - offset.y) / 2.f
                                  : Vec2(offset.x, -offset.y)));
    setOpacity(info_.opacity);
    setCascadesOpacity(true);
}

void TileLayer::setupTiles() {
    if (texture_) {
        // `rectOf` derives the tiles per row from this size, so it has to be set before tiles are
        // added.
        tileset_->imageSize = texture_->size();
        texture_->setSmooth(false);
    }
    addTiles();
}

Sprite* TileLayer::tileAt(int column, int row) const {
    if (column < 0 || column >= info_.columns || row < 0 || row >= info_.rows) return nullptr;
    return tiles_[column + row * info_.columns];
}

Vec2 TileLayer::placeOf(int column, int row) const {
    const int rowsBelow = info_.rows - 1 - row;
    switch (orientation_) {
    // In a 3 by 3 map of 64x32 tiles, the tile at 0,0 lands at 64,64: the top of the diamond, in
    // the middle of its width.
    case Isometric: return pitch_ * Vec2(column + rowsBelow, info_.columns - 1 - column + rowsBelow) / 2.f;
    // Odd columns sit half a tile lower.
    case Hexagonal: return pitch_ * Vec2(column * hexagonStep, rowsBelow - column % 2 / 2.f);
    default: return pitch_ * Vec2(column, rowsBelow);
    }
}

void TileLayer::addTiles() {
    readDepthProperties();
    bool oneTileset = true;
    for (int index = 0; const Gid gid : info_.tiles) {
        if (gid.number() != 0) {
            // Numbers below `firstGid` belong to an earlier tileset and are left out. The
            // assertion waits until the loop is done, so the other tiles still appear.
            if (gid.number() >= tileset_->firstGid)
                addTile(index % info_.columns, index / info_.columns, gid);
            else
                oneTileset = false;
        }
        ++index;
    }
    RT_ASSERT(oneTileset, "TMX: Only 1 tileset per layer is supported");
}

void TileLayer::readDepthProperties() {
    // Looking up a missing name adds it, so this works on a copy and leaves `info_` as it was
    // read.
    Dictionary properties = info_.properties;
    fixedVertexZ_ = parseNumber<float>(properties["vertexz"]);
    automaticVertexZ_ = properties["vertexz"] == "automatic";
    if (!automaticVertexZ_) return;

    RT_ASSERT(orientation_ != Hexagonal, "TMX Hexa zOrder not supported");
    setProgram(create<Program>(Program::standardVertexShader, alphaTestShader));
    if (program()) program()->setUniform("u_threshold", parseNumber<float>(properties["alpha_func"]));
}

void TileLayer::addTile(int column, int row, Gid gid) {
    auto* tile = make<Sprite>(make<SpriteFrame>(texture_, tileset_->rectOf(gid)));
    Vec2 half = tile->size().centre();
    if (gid.flipsDiagonally()) {
        // That mirroring is a quarter turn of the picture upside down, and the turn exchanges the other two.
        tile->setRotation(90);
        tile->setFlippedX(gid.flipsVertically());
        tile->setFlippedY(!gid.flipsHorizontally());
        // A quarter turn swaps the sides: for a 32x48 picture the half size becomes 24,16, which
        // keeps the turned tile's lower left corner at `placeOf`.
        half = {half.y, half.x};
    } else {
        tile->setFlippedX(gid.flipsHorizontally());
        tile->setFlippedY(gid.flipsVertically());
    }
    tile->setPosition(placeOf(column, row) + half);
    tile->setProgram(program());
    if (const float z = vertexZOf(column, row); z != 0) Viewpoint::of(*tile).vertexZ = z;

    const int index = column + row * info_.columns;
    // As z, the index puts lower rows in front of higher ones; as tag, it finds a tile by its
    // cell.
    addChild(tile, index, index);
    tiles_[index] = tile;
}

// Automatic values rise towards the bottom of the map and stay below 0: with 10 rows, an
// orthogonal map runs from -10 to -1.
float TileLayer::vertexZOf(int column, int row) const {
    if (!automaticVertexZ_) return fixedVertexZ_;
    switch (orientation_) {
    case Orthogonal: return float(row - info_.rows);
    case Isometric: return float(column + row - info_.columns - info_.rows);
    default: return 0;
    }
}

} // namespace rt
