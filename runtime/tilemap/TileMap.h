#pragma once

#include "runtime/tilemap/TileLayer.h"

namespace rt {

/// Shows the visible layers of a TMX file as its children, named as in the file, with their place among the
/// children as z and tag. It is as large as its largest layer. Make one with `create`.
class TileMap : public Node {
public:
    /// Fails, with a log line, on a missing or malformed file.
    bool init(const std::string& file);

protected:
    /// Gives the layers that were built, by their index in the description.
    std::map<int, Ref<TileLayer>> buildWithMapInfo(const TileMapInfo& map);
    /// Null for a layer without tiles.
    TileLayer* parseLayer(const TileLayerInfo& info, const TileMapInfo& map);
    virtual TileLayer* makeLayer(Tileset& tileset, const TileLayerInfo& info, const TileMapInfo& map);
};

} // namespace rt
