#pragma once

#include "runtime/scene/Node.h"

struct PositionHelper final {
    /// Puts two widgets that are anchored at their centres side by side, so that the pair is centred on a
    /// line.
    static void center(rt::Node* first, rt::Node* second, float gap, float centreX) {
        const float firstWidth = first->size().width * first->scale().x;
        const float secondWidth = second->size().width * second->scale().x;
        const float half = (firstWidth + secondWidth + gap) / 2;
        first->setX(centreX - half + firstWidth / 2);
        second->setX(centreX + half - secondWidth / 2);
    }
};
