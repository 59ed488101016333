/*
 * Fits the row to the number of pages, then gives each dot its picture and place.
 */
#include "engine/extensions/ScrollPoints.h"

#include "runtime/core/Log.h"

namespace {

constexpr float dotSpacing = 50;

} // namespace

ScrollPoints::ScrollPoints(rt::SpriteFrame* normalFrame, rt::SpriteFrame* currentFrame)
    : DotRow(dotSpacing), normalFrame(normalFrame), currentFrame(currentFrame) {}

void ScrollPoints::onSizeChanged(int current, int count) {
    // New dots have no picture until the refresh that follows.
    setDotCount(count);
    refresh(current, count);
}

void ScrollPoints::refresh(int current, int count) {
    // A current page outside the row leaves all dots with the normal picture.
    for (int i = 0; i < dotCount(); ++i) dots[i]->setFrame(i == current ? currentFrame : normalFrame);
    doLayout(count);
}

void ScrollPoints::doLayout(int count) {
    RT_ASSERT(count == dotCount(), "number of point is not correct");
    placeDots();
}
