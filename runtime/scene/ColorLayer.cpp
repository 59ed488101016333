/*
 * Fills the layer's box with the node's own paint; both constructors start from the window's size,
 * which the three-argument one then replaces.
 */
#include "runtime/scene/ColorLayer.h"

#include "runtime/render/Renderer.h"
#include "runtime/scene/Sprite.h"

namespace rt {

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : ColorLayer(color, opacity) {
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect(localBounds(), toWorld, paintOf(*this));
}

} // namespace rt
