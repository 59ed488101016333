#pragma once

#include "runtime/scene/Sprite.h"

/// A row of evenly spaced sprites, centred on the node's origin: the base of the page indicators.
class DotRow : public rt::Node {
protected:
    explicit DotRow(float spacing) : spacing(spacing) {}

    int dotCount() const { return static_cast<int>(dots.size()); }
    /// Adds empty dots at the end, or removes dots from the front.
    void setDotCount(int count);
    void placeDots();

    std::vector<rt::Ref<rt::Sprite>> dots;

private:
    float spacing;
};
