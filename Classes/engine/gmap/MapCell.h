#pragma once

#include "runtime/scene/Node.h"

class AsyncNode;
class MapView;

/// One piece of a `MapView`: a tile map, a layout or an image, loaded in the background.
class MapCell final : public rt::Node {
public:
    enum class Status { Unloaded = 0, Loading = 1, Loaded = 2 };

    static MapCell* create(MapView* map);
    ~MapCell() override;

    /// False, with the cell as it was, when it is loading, shows that file already or the file is missing.
    bool load(const std::string& file);
    /// Also gives up a load that is under way.
    void unload();

    Status getStatus() const { return status; }
    rt::Node* getLoadedNode() const;
    AsyncNode* getAsyncNode() const { return asyncNode; }
    void setAsyncNode(AsyncNode* loader);
    MapView* getMap() const { return map; }
    void setMap(MapView* owner);
    rt::Vec2 getGridPos() const { return gridPos; }
    void setGridPos(unsigned column, unsigned row) { gridPos = {column, row}; }

private:
    void onload_node(rt::Node* node, AsyncNode* loader);

    std::string path;
    Status status = Status::Unloaded;
    rt::Weak<MapView> map;
    rt::Ref<AsyncNode> asyncNode;
    rt::Vec2 gridPos{0, 0};
};
