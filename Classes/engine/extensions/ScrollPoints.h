#pragma once

#include "engine/extensions/DotRow.h"

/// A dot for each page, the current page's with a picture of its own.
class ScrollPoints final : public DotRow {
public:
    ScrollPoints(rt::SpriteFrame* normalFrame, rt::SpriteFrame* currentFrame);

    void onSizeChanged(int current, int count);
    /// `count` must be the number of dots.
    void refresh(int current, int count);

private:
    void doLayout(int count);

    rt::Ref<rt::SpriteFrame> normalFrame;
    rt::Ref<rt::SpriteFrame> currentFrame;
};
