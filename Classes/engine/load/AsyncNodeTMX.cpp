/*
 * Parses a TMX map to queue its tileset images, and builds the tile map from the same path after
 * they have loaded.
 */
#include "engine/load/AsyncNodeTMX.h"

#include "engine/gmap/async_tmx/AsyncTMXMapInfo.h"
#include "runtime/tilemap/TileMap.h"

AsyncNodeTMX* AsyncNodeTMX::create(const std::string& path) {
    auto* loader = rt::make<AsyncNodeTMX>();
    // Runs for an empty path too, unlike createFor(). That sets FileNotFound, which makes parse()
    // return early and loadStart() call nobody.
    loader->setPath(path);
    loader->parse();
    return loader;
}

AsyncNodeTMX* AsyncNodeTMX::loadFromFile(const std::string& path, Callback callback) {
    AsyncNodeTMX* loader = create(path);
    loader->addCallback(std::move(callback));
    loader->loadStart();
    return loader;
}

void AsyncNodeTMX::parse() {
    if (isStatus(AsyncNodeLoadStatus::FileNotFound)) return;
    mapInfo = AsyncTMXMapInfo::formatWithTMXFile(getPath());
    if (!mapInfo) return;
    for (const rt::Tileset* tileset : mapInfo->tilesets) addImage(tileset->image);
}

rt::Node* AsyncNodeTMX::buildNode() {
    return mapInfo ? rt::create<rt::TileMap>(getPath()) : nullptr;
}
