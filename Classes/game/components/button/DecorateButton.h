#pragma once

#include "runtime/ui/Widget.h"

#include <vector>

/// Gives a widget the feel of the game's buttons: it darkens and squashes under the finger, wobbles back on
/// release, and may breathe while idle. Deputies do the same along with it.
///
/// It lives as an attachment of its widget and takes the widget's `onTouch`; `onPress`, `onRelease` and
/// `onCancel` stay free. Missing deputies are ignored.
class DecorateButton final : public rt::Object {
public:
    /// The widget's present scale becomes the one that it returns to. Null for a missing widget.
    static DecorateButton* decorate(rt::ui::Widget* widget);

    explicit DecorateButton(rt::ui::Widget& widget);

    void onTouch(rt::TouchPhase phase);
    void onPushDown();
    void onUp();

    /// For a button that was resized after its decoration.
    void setOriginalScale(float scaleX, float scaleY);
    /// Switches the idle breathing, which starts off.
    void setNormalActionEnable(bool on);
    /// Whether the button itself animates; its deputies do in any case.
    void setDecorateMainButtonEnable(bool on);
    /// A widget that darkens and squashes with the button.
    void setDeputyButton(rt::ui::Widget* deputy);
    /// A widget that only darkens with it.
    void setDeputyColorButton(rt::ui::Widget* deputy);
    /// When off, that widget stays as pressed after a release.
    void setButtonUpActionEnable(rt::ui::Widget* target, bool on);

private:
    using Widgets = std::vector<rt::Weak<rt::ui::Widget>>;

    bool isReleased(const rt::ui::Widget* target) const;
    void tintColorDeputies(rt::Color color);

    rt::Weak<rt::ui::Widget> widget;
    rt::Ref<rt::Action> pressAction;
    rt::Ref<rt::Action> releaseAction;
    rt::Ref<rt::Action> idleAction;
    Widgets animated;
    Widgets colorOnly;
    Widgets noRelease;
    bool idleEnabled = false;
};
