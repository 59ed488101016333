#pragma once

#include "runtime/render/SpriteFrame.h"
#include "runtime/scene/Node.h"

namespace rt {

/// Stretches a frame to the node's size and leaves its corners as they are. It starts at the frame's size,
/// anchored at its centre; without a frame it draws nothing.
class NineGrid final : public Node {
public:
    /// `centre` is the part that stretches both ways, counted from the frame's top left corner, y down. An
    /// empty one means the middle third.
    explicit NineGrid(SpriteFrame* frame = nullptr, Rect centre = {});

    /// From the cached frame of that name, or else the image file. Never null.
    static NineGrid* named(const std::string& frameOrFile, Rect centre = {});

    SpriteFrame* frame() const { return frame_; }
    /// Keeps the size.
    void setFrame(SpriteFrame* frame) { frame_ = frame; }
    Rect centre() const { return centre_; }
    void setCentre(Rect centre) { centre_ = centre; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    Rect centre_;
};

} // namespace rt
