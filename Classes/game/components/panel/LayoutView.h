#pragma once

#include "engine/fontfactory/FacFont.h"
#include "runtime/ui/Widget.h"

#include <functional>
#include <map>
#include <string>

class DecorateButton;
class Font;

namespace rt {
class Armature;
}

/// What every screen does with the widgets of its layout, by their names. Panels are such views; for a list
/// row or a card, wrap its widget: `LayoutView(row).setText(...)`.
///
/// A widget that is missing is logged as a fault and skipped, and the result is then null.
class LayoutView {
public:
    using FontType = FacFont::FontType;
    using Replacements = std::map<std::string, std::string>;
    using Handler = std::function<void()>;

    /// The sounds of a press.
    static constexpr const char* defaultSound = "";
    static constexpr const char* clickSound = "b_click";
    static constexpr const char* closeSound = "Close_d";
    static constexpr const char* noSound = nullptr;

    explicit LayoutView(rt::Node* root = nullptr) : viewRoot(root) {}
    virtual ~LayoutView() = default;

    template <class T = rt::ui::Widget>
    T* widget(std::string_view name) const {
        return viewRoot ? viewRoot->require<T>(name) : nullptr;
    }
    /// For a widget that only some of the layouts have.
    template <class T = rt::ui::Widget>
    T* optionalWidget(std::string_view name) const {
        return viewRoot ? viewRoot->find<T>(name) : nullptr;
    }

    /// The origin for a missing widget.
    rt::Vec2 worldPositionOf(std::string_view name) const;

    /// Shows a language text, now and after every change of language. A wider text shrinks to `maxWidth`.
    Font* setKey(std::string_view label, FontType type, const std::string& key, float maxWidth = 0) const;
    Font* setKey(std::string_view label, FontType type, const std::string& key, Replacements replacements,
                 float maxWidth = 0) const;
    Font* setText(std::string_view label, FontType type, const std::string& text, float maxWidth = 0) const;
    /// Takes a sprite frame's name or an image file.
    void setImage(std::string_view image, const std::string& picture) const;
    void setShown(std::string_view name, bool shown) const;
    /// A disabled widget is also hidden.
    void setEnabled(std::string_view name, bool enabled) const;
    void setTouchable(std::string_view name, bool touchable) const;
    /// Moves a widget, as towards the edge of a window that is larger than the design.
    void shift(std::string_view name, rt::Vec2 offset) const;

    /// Makes the widget touchable and squashy; a release plays the sound and calls the handler.
    DecorateButton* bindButton(std::string_view name, const char* sound, Handler handler) const;
    /// The same without the animation.
    rt::ui::Widget* bindTap(std::string_view name, const char* sound, Handler handler) const;

    /// Loads an armature's file for `keepSeconds` and hangs the armature, not yet playing, on the widget.
    rt::Armature* addArmature(std::string_view holder, const std::string& file, const std::string& name,
                              int keepSeconds = 10) const;

protected:
    void setViewRoot(rt::Node* root) { viewRoot = root; }

private:
    rt::Node* viewRoot;
};
