#pragma once

#include "engine/util/EventContainer.h"
#include "game/components/panel/LayoutView.h"
#include "runtime/scene/Layer.h"

namespace rt::ui {
class Canvas;
class Image;
} // namespace rt::ui

/// The base of every dialog. Its creator builds it, adds exit events and hands it to `PanelManager`, which
/// calls `enter`. It closes once for each showing, and then runs its exit events.
///
/// A derived `init` starts with `PanelBase::init` or `initWithLayout`. Buttons bound through `LayoutView` go
/// dead as soon as their panel starts to close, so a second tap never acts twice.
class PanelBase : public rt::Layer, public LayoutView {
public:
    using ExitEvent = std::function<void()>;

    /// Names the node under which all panels are shown.
    static void initPanelLayer(rt::Node* layer);

    /// Makes the layout root and the backdrop, and centres a layout of the design size in the window.
    bool init();

    virtual void enter();
    /// Closes at once. The panel lives to the end of the frame.
    virtual void exit();
    /// Closes as the back key does: an animated panel plays its exit first.
    virtual void close() { exit(); }
    virtual bool isClosing() const { return exiting; }

    /// Exit events run by ascending id and stay registered.
    unsigned addExitEvent(ExitEvent event) { return exitEvents.add(std::move(event)); }
    void removeExitEvent(unsigned id) { exitEvents.remove(id); }
    void performExitEvent();

    /// An enabled backdrop darkens the window and stops touches from reaching what lies beneath.
    void setBlackLayerEnable(bool enabled);
    void setLayoutOffset(rt::Vec2 offset);

    void playEnterSound() const;
    void playExitSound() const;

    /// Null when the layer has no such label.
    static Font* initTextWithLabel(rt::Node* layer, std::string_view name, FontType type,
                                   const std::string& key, float maxWidth);
    static Font* initTextWithLabel(rt::Node* layer, std::string_view name, FontType type,
                                   const std::string& key, const Replacements& replacements, float maxWidth);
    /// Makes a button as wide as its text and a margin. Without a `minimum` the font's maximum width is one.
    static void autoFitButtonSize(rt::ui::Widget* button, const Font* font, float minimum);
    static void autoFitButtonSize(rt::ui::Widget* button, float textWidth, float minimum);

    void onEnter() override;
    void onExit() override;

    bool closeOnBack = true;

protected:
    /// `init`, and then reads a layout into the layout root. False, with a log line, when it cannot be read.
    bool initWithLayout(const std::string& file);
    /// Reads a layout into the layout root; null, with a log line, when it cannot be read.
    rt::ui::Widget* loadLayout(const std::string& file);
    /// A button that plays the closing sound and closes the panel.
    DecorateButton* bindClose(std::string_view name);
    /// The usual heading of a dialog, on "title_lbf".
    void setTitleKey(const std::string& key) const;

    virtual void showBlackLayer();
    virtual void hideBlackLayer();
    void addBackHook();

    std::string enterSound = "enterSound";
    std::string exitSound = "exitSound";
    bool blackLayerEnabled = false;
    rt::ui::Image* blackLayer = nullptr;
    rt::ui::Canvas* layoutRoot = nullptr;

private:
    EventContainer<ExitEvent> exitEvents;
    rt::Vec2 layoutOffset{0, 0};
    bool exiting = false;
};
