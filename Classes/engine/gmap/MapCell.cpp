/*
 * Loads one file at a time into a tagged child and tells the map when it is done. The status and
 * the current loader together decide whether a result still counts, so a load can be dropped at
 * any moment by unloading.
 */
#include "engine/gmap/MapCell.h"

#include "engine/gmap/MapView.h"
#include "engine/load/AsyncNodeLayoutUI.h"
#include "engine/load/AsyncNodeTMX.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

namespace {

constexpr int contentTag = 93;

// The extension picks the loader; anything that is neither a tile map nor a layout goes to the
// plain one.
AsyncNode* loaderFor(const std::string& file) {
    const std::string fullPath = rt::files::fullPath(file);
    if (file.find(".tmx") != file.npos) return AsyncNodeTMX::create(fullPath);
    if (file.find(".json") != file.npos) return AsyncNodeLayoutUI::create(fullPath);
    return AsyncNode::create(fullPath);
}

} // namespace

MapCell* MapCell::create(MapView* map) {
    auto* cell = rt::make<MapCell>();
    cell->setMap(map);
    return cell;
}

MapCell::~MapCell() {
    if (asyncNode) asyncNode->releaseImages();
}

bool MapCell::load(const std::string& file) {
    if (status == Status::Loading || file.empty() || file == path) return false;
    if (!rt::files::exists(file)) {
        rt::logFault("MapCell.load() failed %s don't exists.", file.c_str());
        return false;
    }
    // Unloading clears the path and the loader, so both are set only afterwards.
    unload();
    path = file;
    status = Status::Loading;
    setAsyncNode(loaderFor(file));
    asyncNode->addCallback(
        rt::whileAlive(this, [this](rt::Node* node, AsyncNode* loader) { onload_node(node, loader); }));
    return asyncNode->loadStart() != AsyncNodeLoadStatus::FileNotFound;
}

void MapCell::onload_node(rt::Node* node, AsyncNode* loader) {
    // Ignores a late result from a loader that has been given up or replaced.
    if (status != Status::Loading || loader != asyncNode) return;
    status = Status::Loaded;
    // A null node still counts as loaded, so the map does not wait forever for a cell that has
    // nothing to show.
    if (node) addChild(node, 0, contentTag);
    if (map) map->cellDidLoaded(this);
}

void MapCell::unload() {
    status = Status::Unloaded;
    // Forgetting the path lets the same file be loaded again.
    path.clear();
    if (rt::Node* content = getLoadedNode()) {
        content->remove();
        if (asyncNode) asyncNode->releaseImages();
    }
    // The loader holds what it has built.
    setAsyncNode(nullptr);
}

rt::Node* MapCell::getLoadedNode() const {
    return childWithTag(contentTag);
}

void MapCell::setAsyncNode(AsyncNode* loader) {
    asyncNode = loader;
}

void MapCell::setMap(MapView* owner) {
    map = owner;
}
