/*
 * Swaps every tileset's image for the placeholder, builds the layers, and keeps them in
 * `waitingLayers`. Each `viewDidMovedTo` queues the tilesets of waiting layers that have a tile in
 * view. The queue loads one image at a time, and each one that arrives replaces its tileset's
 * layers. When the queue is empty and no layer waits, the description is let go. `setViewSize`
 * must come before the first move, since the search for tiles relies on it.
 */
#include "engine/gmap/async_tmx/AsyncTiledMap.h"

#include "engine/gmap/async_tmx/AsyncTMXMapInfo.h"
#include "engine/gmap/async_tmx/AsyncTiledLayer.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"

#include <glm/common.hpp>

#include <algorithm>

AsyncTiledMap* AsyncTiledMap::create(const std::string& tmxFile, const std::string& placeholderImage) {
    return create(AsyncTMXMapInfo::formatWithTMXFile(tmxFile), placeholderImage);
}

AsyncTiledMap* AsyncTiledMap::create(rt::TileMapInfo* mapInfo, const std::string& placeholderImage) {
    return rt::create<AsyncTiledMap>(mapInfo, placeholderImage);
}

bool AsyncTiledMap::init(rt::TileMapInfo* info, const std::string& placeholderImage) {
    if (!info) return false;
    // Checked before anything is changed, so a refused description keeps its own image names.
    if (std::ranges::any_of(info->tilesets, [](rt::Tileset* each) { return each->imageSize.width <= 0; })) {
        rt::logFault("AsyncTiledMap.init() a tileset's image has no size.");
        return false;
    }
    mapInfo = info;
    // Must come before the build, which would otherwise use the real images.
    for (rt::Tileset* tileset : info->tilesets)
        ownImages[tileset->firstGid] = std::exchange(tileset->image, placeholderImage);
    waitingLayers = buildWithMapInfo(*info);
    return true;
}

rt::TileLayer* AsyncTiledMap::makeLayer(rt::Tileset& tileset, const rt::TileLayerInfo& info,
                                        const rt::TileMapInfo& map) {
    return AsyncTiledLayer::create(tileset, info, map);
}

void AsyncTiledMap::viewDidMovedTo(rt::Vec2 offset) {
    for (const auto& [index, layer] : waitingLayers)
        if (layer->isVisible() && showsTile(*layer, offset)) loadTileset(&layer->tileset());
}

bool AsyncTiledMap::showsTile(const rt::TileLayer& layer, rt::Vec2 offset) const {
    const rt::Vec2 tileSize = mapInfo->tileSize.extent();
    const rt::Vec2 mapEnd{mapInfo->columns, mapInfo->rows};
    // Past the map's end `first` exceeds `last`, and nothing is found. With tiles 32 wide, a view
    // of 320 and an offset of 100, columns 3 to 13 are searched, the partly shown ones included.
    const glm::ivec2 first = glm::min(glm::abs(offset) / tileSize, mapEnd);
    const glm::ivec2 last = glm::min(rt::Vec2(first) + glm::ceil(viewSize.extent() / tileSize), mapEnd - 1.f);
    for (int column = first.x; column <= last.x; ++column) {
        for (int rowsBelow = first.y; rowsBelow <= last.y; ++rowsBelow) {
            // Layers count rows from the top, the offset from the bottom: of 10 rows, the lowest
            // is row 9.
            const rt::Sprite* tile = layer.tileAt(column, mapInfo->rows - rowsBelow - 1);
            if (tile && tile->isVisible()) return true;
        }
    }
    return false;
}

void AsyncTiledMap::loadTileset(rt::Tileset* tileset) {
    // Every move asks again for what is still waiting, so a queued tileset is skipped.
    if (!tileset || std::ranges::count(pendingTilesets, tileset, &rt::Ref<rt::Tileset>::get) > 0) return;
    pendingTilesets.emplace_back(tileset);
    rt::log("AsyncTileMap.loadTileset(%s) queue.size=%lu", tileset->name.c_str(),
            static_cast<unsigned long>(pendingTilesets.size()));
    // A length of 1 means that no load was running; otherwise `onloadTileset` gets to this one
    // later.
    if (pendingTilesets.size() == 1) loadNextTileset();
}

void AsyncTiledMap::loadNextTileset() {
    const std::string& path = ownImages[pendingTilesets.front()->firstGid];
    rt::log("AsyncTileMap.loadNextTileset() path=%s", path.c_str());
    RT_ASSERT(rt::files::exists(path), "AsyncTiledMap.loadTileset() file not found.");
    rt::TextureCache::shared().loadAsync(
        path, rt::whileAlive(this, [this](rt::Texture* texture) { onloadTileset(texture); }));
}

void AsyncTiledMap::onloadTileset(rt::Texture* texture) {
    // Held here because the queue's reference goes with the erase.
    const rt::Ref<rt::Tileset> tileset = pendingTilesets.front();
    pendingTilesets.erase(pendingTilesets.begin());
    // Without a texture the layers stay in `waitingLayers`, so a later move can queue the tileset
    // again.
    if (texture) {
        texture->setSmooth(true);
        tileset->image = ownImages[tileset->firstGid];
        rebuildLayersOf(*tileset);
    }
    if (!pendingTilesets.empty()) {
        loadNextTileset();
    } else if (waitingLayers.empty()) {
        ownImages.clear();
        setMapInfo(nullptr);
    }
}

void AsyncTiledMap::rebuildLayersOf(const rt::Tileset& tileset) {
    // Walks a copy, since entries are erased on the way. The copy also keeps the old layer alive
    // after `remove`, while its position, order and tag are read.
    for (const auto& [index, old] : std::map(waitingLayers)) {
        if (&old->tileset() != &tileset) continue;
        waitingLayers.erase(index);
        old->remove();
        if (rt::TileLayer* layer = parseLayer(mapInfo->layers[index], *mapInfo)) {
            layer->setPosition(old->position());
            addChild(layer, old->zOrder(), old->tag());
        }
    }
}
