/*
 * Draws a frame stretched over the node's box; the constructor takes the size from the frame, so
 * with a null one the size stays at its default until it is set.
 */
#include "runtime/scene/NineGrid.h"

#include "runtime/render/FrameCache.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Sprite.h"

namespace rt {

NineGrid::NineGrid(SpriteFrame* frame, Rect centre) : frame_(frame), centre_(centre) {
    setAnchor(centreAnchor);
    if (frame) setSize(frame->size());
}

NineGrid* NineGrid::named(const std::string& frameOrFile, Rect centre) {
    return make<NineGrid>(FrameCache::shared().frameOrFile(frameOrFile), centre);
}

void NineGrid::draw(Renderer& renderer, const Transform& toWorld) {
    if (frame_) renderer.drawNineGrid(*frame_, centre_, localBounds(), toWorld, paintOf(*this));
}

} // namespace rt
