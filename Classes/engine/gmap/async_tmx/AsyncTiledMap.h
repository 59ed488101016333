#pragma once

#include "runtime/tilemap/TileMap.h"

/// A tile map whose layers start on a small placeholder image. A tileset's own image is loaded in the
/// background, one at a time, once a tile of it comes into view; its layers are then built anew.
class AsyncTiledMap final : public rt::TileMap {
public:
    /// Null when the file is malformed or leaves out the size of an image.
    static AsyncTiledMap* create(const std::string& tmxFile, const std::string& placeholderImage);
    static AsyncTiledMap* create(rt::TileMapInfo* mapInfo, const std::string& placeholderImage);
    bool init(rt::TileMapInfo* info, const std::string& placeholderImage);

    /// Null once every layer shows its own image.
    rt::TileMapInfo* getMapInfo() const { return mapInfo; }
    void setMapInfo(rt::TileMapInfo* info) { mapInfo = info; }

    void setViewSize(rt::Size size) { viewSize = size; }
    /// `offset` is how far the map's lower left corner lies outside the view.
    void viewDidMovedTo(rt::Vec2 offset);
    void loadTileset(rt::Tileset* tileset);

private:
    rt::TileLayer* makeLayer(rt::Tileset& tileset, const rt::TileLayerInfo& info,
                             const rt::TileMapInfo& map) override;
    bool showsTile(const rt::TileLayer& layer, rt::Vec2 offset) const;
    void loadNextTileset();
    void onloadTileset(rt::Texture* texture);
    void rebuildLayersOf(const rt::Tileset& tileset);

    std::map<std::uint32_t, std::string> ownImages; ///< By first gid.
    rt::Size viewSize;
    std::vector<rt::Ref<rt::Tileset>> pendingTilesets;   ///< The first is being loaded.
    std::map<int, rt::Ref<rt::TileLayer>> waitingLayers; ///< By their index in the description.
    rt::Ref<rt::TileMapInfo> mapInfo;
};
