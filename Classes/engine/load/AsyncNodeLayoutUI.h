#pragma once

#include "engine/load/AsyncNode.h"

/// Preloads the images of a layout, and then builds a canvas that holds it.
class AsyncNodeLayoutUI final : public AsyncNode {
public:
    static AsyncNodeLayoutUI* create(const std::string& path = {});
    static AsyncNodeLayoutUI* loadFromFile(const std::string& path, Callback callback);

    void parse() override;

private:
    rt::Node* buildNode() override;
};
