#pragma once

#include "runtime/scene/Sprite.h"

#include <functional>

namespace rt {

/// A sprite that shows a picture of other nodes, upright: it needs no flip. The picture is transparent where
/// nothing was drawn, and outlives both those nodes and a lost context.
class RenderTexture final : public Sprite {
public:
    /// In whole points.
    explicit RenderTexture(Size size);

    /// Replaces the picture with the node as it is now, placed as if the picture's lower left corner were its
    /// parent's origin.
    void capture(Node& node);
    /// Replaces the picture with whatever the callback draws, as with `node->visit(renderer, {})`.
    void record(const std::function<void(Renderer&)>& drawing);

private:
    Size pictureSize_;
};

} // namespace rt
