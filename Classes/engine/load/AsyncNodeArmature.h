#pragma once

#include "engine/load/AsyncNode.h"

/// Preloads the sprite sheets of an armature file. It builds no node: that is left to the callbacks.
class AsyncNodeArmature final : public AsyncNode {
public:
    static AsyncNodeArmature* create(const std::string& path = {});
    static AsyncNodeArmature* loadFromFile(const std::string& path, Callback callback);

    void parse() override;

private:
    rt::Node* buildNode() override;
};
