#pragma once

#include "runtime/ui/Widget.h"

namespace rt::ui {

class Image;

/// A box that groups widgets, anchored at its lower left corner. It may have a background and may clip.
class Panel : public Widget {
public:
    Panel();

    bool clips() const override { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    /// Fills the box. The opacity is the fill's alone; the panel's own multiplies it.
    void setBackgroundColor(Color color, int opacity = 255);
    /// The picture that fills the box; made, empty, at the first call.
    Image& backgroundImage();

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void copyPanelTo(Panel& copy) const;

    void draw(Renderer& renderer, const Transform& toWorld) override;
    void onResized() override;
    Widget* copyKind() const override;

private:
    void setBackgroundImage(Image* image);

    Ref<Image> backgroundImage_;
    Color fillColor_;
    int fillOpacity_ = 0;
    bool clips_ = false;
};

} // namespace rt::ui
