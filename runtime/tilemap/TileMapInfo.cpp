/*
 * Reads a TMX map from XML into plain data: tilesets, tile layers and object groups. Both ways in
 * parse the XML and hand its root, with the folder for relative paths, to one reader that walks
 * the children in file order. The map's own size is read first, because object positions are
 * worked out from it. A damaged layer or tileset ends the reading with failure, while an unknown
 * version or orientation is only logged. Later, the data also answers which tileset a layer uses
 * and where a tile lies in its image.
 */
#include "runtime/tilemap/TileMapInfo.h"

#include "runtime/assets/Compression.h"
#include "runtime/assets/Files.h"
#include "runtime/assets/Numbers.h"
#include "runtime/assets/Xml.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <sstream>

namespace rt {
namespace {

constexpr std::size_t bytesPerGid = 4;

bool refuse(const char* reason) {
    logFault("TMX: %s", reason);
    return false;
}

Dictionary propertiesOf(const XmlElement& element) {
    Dictionary properties;
    // An element without a list gives an empty dictionary, and of two entries with the same name
    // the last one wins.
    if (const XmlElement* list = element.child("properties"))
        for (const XmlElement& entry : list->children)
            properties[entry.attribute("name")] = entry.attribute("value");
    return properties;
}

Size tileSizeOf(const XmlElement& element) {
    return {element.intAttribute("tilewidth"), element.intAttribute("tileheight")};
}

TileMapInfo::Orientation orientationNamed(const std::string& name) {
    using enum TileMapInfo::Orientation;
    if (name == "isometric") return Isometric;
    if (name == "hexagonal") return Hexagonal;
    if (name != "orthogonal") log("TMX: unsupported orientation '%s'", name.c_str());
    return Orthogonal;
}

// Gives the raw tile bytes, or nothing for other encodings, other compressions or text that cannot
// be decoded. Uncompressed data is returned as soon as it is decoded.
std::optional<std::string> unpack(const XmlElement& data) {
    const std::string compression = data.attribute("compression");
    if (!RT_ASSERT(data.attribute("encoding") == "base64",
                   "TMX tile map: Only base64 and/or gzip/zlib maps are supported") ||
        !RT_ASSERT(compression.empty() || compression == "gzip" || compression == "zlib",
                   "TMX: unsupported compression method"))
        return std::nullopt;
    const auto bytes = decodeBase64(data.text);
    return bytes && !compression.empty() ? inflate(*bytes) : bytes;
}

std::vector<Gid> littleEndianGids(const std::string& bytes) {
    std::vector<Gid> gids(bytes.size() / bytesPerGid);
    // Shifting byte by byte gives the same result on any processor: 5, 1, 0, 0 becomes 5 + 256 =
    // 261. The unsigned cast keeps bytes above 127 from setting higher bits. The size must be a
    // multiple of 4, as `readLayer` ensures, or the last bytes would fall outside the vector.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        gids[i / bytesPerGid].bits |= std::uint32_t(std::uint8_t(bytes[i])) << 8 * (i % bytesPerGid);
    return gids;
}

/// From "0,0 10,5".
std::vector<Vec2> parsePoints(const std::string& text) {
    std::vector<Vec2> points;
    std::istringstream pairs(text);
    // The x is read from the start of the pair and the y from behind the comma. Without a comma,
    // `find` gives npos, which plus 1 is 0, so "7" becomes 7,7.
    for (std::string pair; pairs >> pair;)
        points.emplace_back(parseNumber<float>(pair), parseNumber<float>(pair.substr(pair.find(',') + 1)));
    return points;
}

} // namespace

// Needs `imageSize`, which the layer fills in, and a number not below `firstGid`, as the unsigned
// difference would wrap.
Rect Tileset::rectOf(Gid gid) const {
    const Vec2 pitch = tileSize.extent() + float(spacing);
    // The last tile in a row has no gap after it, so one spacing is added before dividing. For
    // tiles of 32, spacing 2, margin 1 and an image 136 wide, that is 136 / 34 = 4. At least 1
    // avoids a division by zero.
    const auto perRow = std::uint32_t(std::max(1.f, (imageSize.width - 2.f * margin + spacing) / pitch.x));
    const std::uint32_t index = gid.number() - firstGid;
    // With those sizes and `firstGid` 1, tile 7 has index 6, so column 2 and row 1, and starts at
    // 69,35.
    return {Vec2(index % perRow, index / perRow) * pitch + float(margin), tileSize};
}

bool TileMapInfo::init(const std::string& file) {
    const auto map = readXml(file);
    return map && readMap(*map, files::folderOf(file));
}

bool TileMapInfo::init(std::string_view xml, const std::string& folder) {
    const auto map = parseXml(xml, "a tile map");
    // Paths are made by plain joining, so the folder needs its slash. An empty one stays empty to
    // keep paths relative.
    return map && readMap(*map, folder.empty() || folder.ends_with('/') ? folder : folder + '/');
}

// Picks the last tileset that starts at or below the layer's highest number, which relies on
// tilesets being in ascending order. With starts of 1 and 101, a highest number of 150 picks the
// second and 90 the first. A layer of empty cells gives null.
Tileset* TileMapInfo::tilesetFor(const TileLayerInfo& layer) const {
    std::uint32_t highest = 0;
    for (const Gid gid : layer.tiles) highest = std::max(highest, gid.number());
    for (auto tileset = tilesets.rbegin(); highest > 0 && tileset != tilesets.rend(); ++tileset)
        if ((*tileset)->firstGid <= highest) return *tileset;
    log("TMX: the layer '%s' has no tiles", layer.name.c_str());
    return nullptr;
}

bool TileMapInfo::readMap(const XmlElement& map, const std::string& folder) {
    columns = map.intAttribute("width");
    rows = map.intAttribute("height");
    tileSize = tileSizeOf(map);
    if (map.name != "map" || columns <= 0 || rows <= 0 || tileSize.width <= 0 || tileSize.height <= 0)
        return refuse("the map has no size");
    if (const std::string version = map.attribute("version"); version != "1.0")
        log("TMX: unsupported version '%s'", version.c_str());
    orientation = orientationNamed(map.attribute("orientation"));
    properties = propertiesOf(map);

    for (const XmlElement& child : map.children) {
        if (child.name == "layer" && !readLayer(child)) return false;
        if (child.name == "objectgroup") readObjectGroup(child);
        if (child.name != "tileset") continue;

        const std::uint32_t firstGid = child.intAttribute("firstgid", 1);
        const std::string* source = child.findAttribute("source");
        const std::string path = folder + child.attribute("source");
        // An external tileset keeps only its first number in the map; the rest is in its own file,
        // and its image is found relative to that file. For an embedded one the source is empty,
        // so the path is just the map's folder.
        const auto tileset = source ? readXml(path) : child;
        if (!tileset || !readTileset(*tileset, firstGid, files::folderOf(path))) return false;
    }
    return true;
}

bool TileMapInfo::readTileset(const XmlElement& element, std::uint32_t firstGid, const std::string& folder) {
    Tileset& tileset = *tilesets.emplace_back(make<Tileset>());
    tileset.name = element.attribute("name");
    tileset.firstGid = firstGid;
    tileset.spacing = std::max(0, element.intAttribute("spacing"));
    tileset.margin = std::max(0, element.intAttribute("margin"));
    tileset.tileSize = tileSizeOf(element);
    if (tileset.tileSize.width <= 0 || tileset.tileSize.height <= 0)
        return refuse("a tileset has no tile size");

    for (const XmlElement& child : element.children) {
        if (child.name == "image") readImage(child, folder, tileset);
        // Ids count from 0 within the tileset, but the properties are stored by map-wide number:
        // id 5 in a tileset starting at 101 is 106.
        if (child.name == "tile") tileProperties[firstGid + child.intAttribute("id")] = propertiesOf(child);
    }
    // Properties of the tileset itself are logged and not kept.
    for (const auto& [name, value] : propertiesOf(element))
        log("TMX tile map: Parent element is unsupported. Cannot add property named '%s' with value '%s'",
            name.c_str(), value.c_str());
    return true;
}

void TileMapInfo::readImage(const XmlElement& image, const std::string& folder, Tileset& tileset) {
    tileset.image = folder + image.attribute("source");
}

bool TileMapInfo::readLayer(const XmlElement& element) {
    // Opacity goes from 0..1 to 0..255, so 0.5 becomes 127 and a missing value 255. Only an
    // explicit "0" hides a layer.
    TileLayerInfo layer{.name = element.attribute("name"),
                        .columns = element.intAttribute("width"),
                        .rows = element.intAttribute("height"),
                        .offset = {element.floatAttribute("x"), element.floatAttribute("y")},
                        .opacity = int(255 * std::clamp(element.floatAttribute("opacity", 1), 0.f, 1.f)),
                        .visible = element.attribute("visible") != "0",
                        .properties = propertiesOf(element)};
    const XmlElement* data = element.child("data");
    const auto bytes = data ? unpack(*data) : std::nullopt;
    // The size must match exactly: 10 by 10 tiles need 400 bytes. Multiplying in 64 bits keeps a
    // large width and height from wrapping round to a size that happens to match.
    if (!bytes || layer.columns <= 0 || layer.rows <= 0 ||
        bytes->size() != std::uint64_t(layer.columns) * layer.rows * bytesPerGid)
        return refuse("a layer's tiles are damaged");
    layer.tiles = littleEndianGids(*bytes);
    layers.push_back(std::move(layer));
    return true;
}

void TileMapInfo::readObjectGroup(const XmlElement& element) {
    MapObjectGroup group{.name = element.attribute("name"), .properties = propertiesOf(element)};
    // The group's offset is in tiles, while the objects' own positions are in pixels.
    const Vec2 offset = Vec2(element.floatAttribute("x"), element.floatAttribute("y")) * tileSize.extent();
    for (const XmlElement& child : element.children) {
        if (child.name != "object") continue;
        const Vec2 topLeft = offset + Vec2(child.floatAttribute("x"), child.floatAttribute("y"));
        const Size size{child.floatAttribute("width"), child.floatAttribute("height")};
        const XmlElement* polygon = child.child("polygon");
        // A polygon wins over a polyline, and an object with neither gets no points.
        const XmlElement* outline = polygon ? polygon : child.child("polyline");
        // The box is turned to count from the map's bottom: in 10 rows of 32, an object at y 50
        // with height 20 starts at 320 - 50 - 20 = 250. The points are stored as read, without
        // this flip.
        group.objects.push_back({.name = child.attribute("name"),
                                 .type = child.attribute("type"),
                                 .box = {{topLeft.x, rows * tileSize.height - topLeft.y - size.height}, size},
                                 .points = parsePoints(outline ? outline->attribute("points") : ""),
                                 .closed = polygon != nullptr,
                                 .properties = propertiesOf(child)});
    }
    objectGroups.push_back(std::move(group));
}

} // namespace rt
