#pragma once

#include "runtime/tilemap/TileLayer.h"

/// A tile layer that leaves its texture alone, since that may be only a placeholder.
class AsyncTiledLayer final : public rt::TileLayer {
public:
    using TileLayer::TileLayer;

    static AsyncTiledLayer* create(rt::Tileset& tileset, const rt::TileLayerInfo& layerInfo,
                                   const rt::TileMapInfo& mapInfo) {
        return rt::make<AsyncTiledLayer>(tileset, layerInfo, mapInfo);
    }

    const rt::TileLayerInfo& getLayerInfo() const { return info(); }
    void setupTiles() override { addTiles(); }
};
