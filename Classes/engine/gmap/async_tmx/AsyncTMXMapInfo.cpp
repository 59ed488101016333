/*
 * Leaves the parsing to the runtime's `TileMapInfo` and steps in as each image is read, to set the
 * tileset's size from the file's attributes.
 */
#include "engine/gmap/async_tmx/AsyncTMXMapInfo.h"

#include "runtime/assets/Xml.h"

AsyncTMXMapInfo* AsyncTMXMapInfo::formatWithTMXFile(const std::string& file) {
    return rt::create<AsyncTMXMapInfo>(file);
}

AsyncTMXMapInfo* AsyncTMXMapInfo::formatWithXML(std::string_view xml, const std::string& resourcePath) {
    return rt::create<AsyncTMXMapInfo>(xml, resourcePath);
}

void AsyncTMXMapInfo::readImage(const rt::XmlElement& image, const std::string& folder,
                                rt::Tileset& tileset) {
    TileMapInfo::readImage(image, folder, tileset);
    // Set after the base call, so that these numbers are the ones that stay.
    tileset.imageSize = {image.intAttribute("width"), image.intAttribute("height")};
}
