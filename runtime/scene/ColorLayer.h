#pragma once

#include "runtime/scene/Layer.h"

namespace rt {

/// A layer filled with its colour.
class ColorLayer final : public Layer {
public:
    /// Of the window's size.
    explicit ColorLayer(Color color = black, int opacity = 255);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace rt
