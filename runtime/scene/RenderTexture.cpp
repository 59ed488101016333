/*
 * Runs drawing code against a temporary renderer and shows the draw list it leaves as a new
 * texture, which replaces the sprite's frame.
 */
#include "runtime/scene/RenderTexture.h"

#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace rt {

RenderTexture::RenderTexture(Size size)
    : pictureSize_(std::max(1.f, std::floor(size.width)), std::max(1.f, std::floor(size.height))) {
    // An empty recording gives the sprite its frame and size before the first capture.
    record([](Renderer&) {});
}

void RenderTexture::capture(Node& node) {
    record([&node](Renderer& renderer) { node.visit(renderer, {}); });
}

void RenderTexture::record(const std::function<void(Renderer&)>& drawing) {
    Renderer renderer(pictureSize_, Renderer::Target::Texture);
    drawing(renderer);
    setTexture(make<Texture>(pictureSize_, std::make_shared<const DrawList>(renderer.drawList())));
}

} // namespace rt
