/*
 * Gives the dots one shared picture and scales each by its distance from a position.
 */
#include "engine/extensions/ScrollPointsMoving.h"

#include <cmath>

namespace {

constexpr float dotSpacing = 25;

} // namespace

ScrollPointsMoving::ScrollPointsMoving(rt::SpriteFrame* frame) : DotRow(dotSpacing), frame(frame) {}

void ScrollPointsMoving::onSizeChanged(int count) {
    setDotCount(count);
    setTextures();
    placeDots();
}

void ScrollPointsMoving::refresh(float position) {
    for (int i = 0; i < dotCount(); ++i) {
        // Starting from 1 avoids a division by zero. With 4 dots and position 0.5, dot 2 has scale
        // 1 and dot 0 about 0.44.
        const float remoteness =
            1 + std::abs(static_cast<float>(i) / static_cast<float>(dotCount()) - position);
        dots[i]->setScale(1 / (remoteness * remoteness));
    }
}

void ScrollPointsMoving::setTextures() {
    for (rt::Sprite* dot : dots) dot->setFrame(frame);
}
