#pragma once

#include "runtime/ui/Image.h"

namespace rt::ui {

/// A box with a mark that a tap sets or clears. Touchable from the start.
class CheckBox final : public Image {
public:
    CheckBox();
    /// With this mark, checked when the mark is visible.
    explicit CheckBox(Image* mark);

    /// Called for the player's taps, not for `setChecked`.
    std::function<void(bool checked)> onToggle;

    bool isChecked() const;
    void setChecked(bool checked);
    void setMarkImage(const std::string& name);

private:
    void onClicked() override;
    void onResized() override;
    Widget* copyKind() const override;

    Ref<Image> mark_;
};

} // namespace rt::ui
