#pragma once

#include "runtime/assets/Dictionary.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

#include <string_view>
#include <vector>

namespace rt {

struct XmlElement;

/// A tile's number among all tilesets of its map, with its mirroring in the top three bits. 0 is no tile.
struct Gid {
    std::uint32_t bits = 0;

    std::uint32_t number() const { return bits & 0x1fffffff; }
    bool flipsHorizontally() const { return bits & 0x80000000; }
    bool flipsVertically() const { return bits & 0x40000000; }
    /// Across the diagonal from the top left corner, before the other two.
    bool flipsDiagonally() const { return bits & 0x20000000; }
};

struct Tileset final : Object {
    std::string name;
    std::uint32_t firstGid = 1;
    int spacing = 0;
    int margin = 0;
    Size tileSize;
    std::string image;
    Size imageSize;

    /// Where the tile lies in the image, y down.
    Rect rectOf(Gid gid) const;
};

struct TileLayerInfo {
    std::string name;
    int columns = 0;
    int rows = 0;
    Vec2 offset{0, 0}; ///< In tiles, y down.
    int opacity = 255;
    bool visible = true;
    std::vector<Gid> tiles; ///< Row by row from the top.
    Dictionary properties;
};

struct MapObject {
    std::string name;
    std::string type;
    Rect box;                 ///< In the map's space, y up.
    std::vector<Vec2> points; ///< Of a polygon or polyline, from the box's top left corner, y down.
    bool closed = false;
    Dictionary properties;
};

struct MapObjectGroup {
    std::string name;
    std::vector<MapObject> objects;
    Dictionary properties;
};

/// What a TMX file says. Make one with `create`; docs/toolkit.md lists what is read.
class TileMapInfo : public Object {
public:
    enum class Orientation { Orthogonal, Isometric, Hexagonal };

    /// Each fails, with a log line, on a missing or malformed document.
    bool init(const std::string& file);
    /// Images and external tilesets are looked for in `folder`.
    bool init(std::string_view xml, const std::string& folder);

    /// The last tileset that holds a tile of the layer; null, with a log line, when it has none.
    Tileset* tilesetFor(const TileLayerInfo& layer) const;

    Orientation orientation = Orientation::Orthogonal;
    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<Ref<Tileset>> tilesets;
    std::vector<TileLayerInfo> layers;
    std::vector<MapObjectGroup> objectGroups;
    Dictionary properties;
    std::map<std::uint32_t, Dictionary> tileProperties; ///< By gid.

protected:
    /// Leaves the image's size to be taken from its texture.
    virtual void readImage(const XmlElement& image, const std::string& folder, Tileset& tileset);

private:
    bool readMap(const XmlElement& map, const std::string& folder);
    bool readTileset(const XmlElement& element, std::uint32_t firstGid, const std::string& folder);
    bool readLayer(const XmlElement& element);
    void readObjectGroup(const XmlElement& element);
};

} // namespace rt
