#pragma once

#include "runtime/ui/Widget.h"

#include <optional>

namespace rt {
class Sprite;
} // namespace rt

namespace rt::ui {

/// The widths of a nine-grid's borders, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A widget that shows a picture, stretched to its size.
class Image : public Widget {
public:
    Image();
    explicit Image(const std::string& name);

    /// Shows the sprite frame of that name or, when none is loaded, the image file. Empty shows nothing.
    void setImage(const std::string& name);
    const std::string& imageName() const { return imageName_; }

    /// Whether a new picture gives the widget its own size. On until the widget becomes a nine-grid or a
    /// layout gives it a size.
    void setKeepsImageSize(bool keeps) { keepsImageSize_ = keeps; }
    /// Stretches the picture as a nine-grid from now on.
    void setNineGrid(Insets insets);
    /// Mirrors the picture but not the children.
    void setFlipped(bool x, bool y);

    /// The sprite that holds the picture. It is no child, and the widget sets its place and scale.
    Sprite* sprite() const { return sprite_; }

protected:
    /// Shows another picture at the present size; `imageName` stays.
    void showInstead(const std::string& name);
    void copyImageTo(Image& copy) const;

    void draw(Renderer& renderer, const Transform& toWorld) override;
    void onResized() override;
    Widget* copyKind() const override;

private:
    Ref<Sprite> sprite_;
    std::string imageName_;
    std::optional<Insets> insets_;
    bool keepsImageSize_ = true;
};

} // namespace rt::ui
