#pragma once

#include "runtime/scene/Sprite.h"
#include "runtime/tilemap/TileMapInfo.h"

namespace rt {

/// One layer of a tile map: a sprite for each tile, all from one tileset. Row 0 is the top one.
class TileLayer : public Node {
public:
    /// Keeps its own copy of the tiles. It is empty until `setupTiles`.
    TileLayer(Tileset& tileset, TileLayerInfo info, const TileMapInfo& map);

    /// Measures the tileset's image, has it sampled sharply so that tiles meet without seams, and adds them.
    virtual void setupTiles();

    Tileset& tileset() const { return *tileset_; }
    const TileLayerInfo& info() const { return info_; }
    /// Null where there is none.
    Sprite* tileAt(int column, int row) const;
    /// The lower left corner of a tile's box.
    Vec2 placeOf(int column, int row) const;

protected:
    void addTiles();

private:
    void readDepthProperties();
    void addTile(int column, int row, Gid gid);
    float vertexZOf(int column, int row) const;

    Ref<Tileset> tileset_;
    Ref<Texture> texture_;
    TileLayerInfo info_;
    TileMapInfo::Orientation orientation_;
    Vec2 pitch_;
    std::vector<Weak<Sprite>> tiles_;
    float fixedVertexZ_ = 0;
    bool automaticVertexZ_ = false;
};

} // namespace rt
