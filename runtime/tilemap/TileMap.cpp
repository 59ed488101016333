/*
 * Builds a node from a map description, with one child for each visible layer that has a tileset.
 * The description is needed only while building, since the layers copy what they use. Subclasses
 * can supply their own kind of layer through `makeLayer`.
 */
#include "runtime/tilemap/TileMap.h"

#include <algorithm>

namespace rt {

bool TileMap::init(const std::string& file) {
    const auto* map = create<TileMapInfo>(file);
    if (map) buildWithMapInfo(*map);
    return map;
}

std::map<int, Ref<TileLayer>> TileMap::buildWithMapInfo(const TileMapInfo& map) {
    std::map<int, Ref<TileLayer>> built;
    for (int index = 0; index < std::ssize(map.layers); ++index) {
        TileLayer* layer = map.layers[index].visible ? parseLayer(map.layers[index], map) : nullptr;
        if (!layer) continue;
        // Skipped layers leave gaps in the keys but not in z and tag: if the middle one of three
        // is hidden, keys 0 and 2 get places 0 and 1.
        const int place = static_cast<int>(built.size());
        addChild(layer, place, place);
        setSize({std::max(size().width, layer->size().width), std::max(size().height, layer->size().height)});
        built[index] = layer;
    }
    return built;
}

TileLayer* TileMap::parseLayer(const TileLayerInfo& info, const TileMapInfo& map) {
    Tileset* tileset = map.tilesetFor(info);
    if (!tileset) return nullptr;
    TileLayer* layer = makeLayer(*tileset, info, map);
    layer->setupTiles();
    return layer;
}

TileLayer* TileMap::makeLayer(Tileset& tileset, const TileLayerInfo& info, const TileMapInfo& map) {
    return make<TileLayer>(tileset, info, map);
}

} // namespace rt
