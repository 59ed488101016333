#pragma once

#include "game/components/panel/LayoutView.h"
#include "runtime/ui/Canvas.h"

/// The cloud over a locked region, with a sign that says what lies beneath. It stands at the layer's centre
/// and takes no touches.
class MapCloudTip final : public rt::ui::Canvas, private LayoutView {
public:
    /// Null when the layout is missing.
    static MapCloudTip* create() { return rt::create<MapCloudTip>(); }
    bool init();

    /// Fits the sign to the texts and plays its entrance.
    void show(const std::string& title, const std::string& intro);

private:
    void addCloud();

    rt::ui::Widget* root = nullptr;
    rt::Size textArea;
    rt::Weak<Font> titleFont;
    rt::Weak<Font> introFont;
};
