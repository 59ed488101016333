#pragma once

#include "runtime/tilemap/TileMapInfo.h"

/// A map description that takes each image's size from the file, so that tiles can be laid out before their
/// image is loaded.
class AsyncTMXMapInfo final : public rt::TileMapInfo {
public:
    /// Null when the document cannot be parsed.
    static AsyncTMXMapInfo* formatWithTMXFile(const std::string& file);
    static AsyncTMXMapInfo* formatWithXML(std::string_view xml, const std::string& resourcePath);

private:
    void readImage(const rt::XmlElement& image, const std::string& folder, rt::Tileset& tileset) override;
};
