#pragma once

#include "engine/extensions/DotRow.h"

/// A row of dots that swell as a moving position comes near them.
class ScrollPointsMoving final : public DotRow {
public:
    explicit ScrollPointsMoving(rt::SpriteFrame* frame);

    void onSizeChanged(int count);
    /// Of n dots, dot j has its full size at position j / n.
    void refresh(float position);

private:
    void setTextures();

    rt::Ref<rt::SpriteFrame> frame;
};
