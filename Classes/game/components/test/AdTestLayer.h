#pragma once

#include "runtime/ui/Canvas.h"

/// Developers' buttons that show each network's advertisements, whatever the time limits say.
class AdTestLayer final : public rt::ui::Canvas {
public:
    static AdTestLayer* create() { return rt::create<AdTestLayer>(); }

    bool init();

private:
    void onTouch(rt::ui::Widget* sender);
};
