#pragma once

#include "engine/load/AsyncNode.h"

class AsyncTMXMapInfo;

/// Preloads the tileset images of a TMX file, and then builds its tile map.
class AsyncNodeTMX final : public AsyncNode {
public:
    static AsyncNodeTMX* create(const std::string& path);
    static AsyncNodeTMX* loadFromFile(const std::string& path, Callback callback);

    /// Null when the file is missing or malformed.
    AsyncTMXMapInfo* getMapInfo() const { return mapInfo; }
    void parse() override;

private:
    rt::Node* buildNode() override;

    rt::Ref<AsyncTMXMapInfo> mapInfo;
};
