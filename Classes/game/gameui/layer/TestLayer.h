#pragma once

#include "runtime/scene/Layer.h"

namespace rt::ui {
class Widget;
}

/// A grid of developers' buttons, each of which opens one panel with sample data.
class TestLayer final : public rt::Layer {
public:
    static TestLayer* create() { return rt::create<TestLayer>(); }

    bool init();

private:
    void onClickListener(const rt::ui::Widget& button);
    void onTouchClose() { remove(); }
};
