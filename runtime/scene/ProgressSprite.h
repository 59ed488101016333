#pragma once

#include "runtime/render/SpriteFrame.h"
#include "runtime/scene/Node.h"

namespace rt {

/// Shows a percentage of a frame. Anchored at its centre; it starts at 0 and without a frame draws nothing.
class ProgressSprite final : public Node {
public:
    enum class Style {
        Bar,   ///< Grows out of the midpoint.
        Radial ///< Sweeps clockwise around the midpoint, from twelve o'clock.
    };

    ProgressSprite(SpriteFrame* frame, Style style);

    float percentage() const { return percentage_; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);

    /// As fractions of the size; starts at the centre.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::vector<Vec2> barOutline() const;
    std::vector<Vec2> radialOutline() const;

    Ref<SpriteFrame> frame_;
    Style style_;
    float percentage_ = 0;
    Vec2 midpoint_ = centreAnchor;
};

} // namespace rt
