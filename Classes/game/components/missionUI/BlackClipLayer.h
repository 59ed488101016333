#pragma once

#include "runtime/scene/Layer.h"

/// Darkens the window but for one rectangle. It takes no touches.
class BlackClipLayer final : public rt::Layer {
public:
    static BlackClipLayer* create() { return rt::make<BlackClipLayer>(); }
    BlackClipLayer();

    /// In the world.
    void setClipRect(rt::Rect clear);
    void showBlack();
    void hideBlack();

private:
    rt::Node* clip = nullptr;
    rt::Node* stencil = nullptr;
    rt::Node* dark = nullptr;
};
