#pragma once

#include "game/components/panel/LayoutView.h"
#include "runtime/ui/Canvas.h"

#include <set>

namespace rt::ui {
class Button;
class Image;
} // namespace rt::ui

/// The first screen. Its Play button is a spinner until the resources of the interface have loaded; Play
/// finishes the purchases that an earlier run left open, and then leads to the map.
class TitleLayer final : public rt::ui::Canvas, private LayoutView {
public:
    using DebugCallback = std::function<void(rt::Node* sender)>;

    static TitleLayer* create() { return rt::create<TitleLayer>(); }
    /// Puts a picture up at once, for the player to look at while the game boots.
    static void showSplash();
    static void removeSplash();

    bool init();
    rt::ui::Widget* getLoadedNode();

    void onLoadedUIResources();
    /// Gives one of the layout's developer buttons a title and a job. Null when there is none of that name.
    rt::ui::Button* setDebugButton(const std::string& name, const std::string& title, DebugCallback callback);

    void onEnter() override;
    void onExit() override;

private:
    bool loadLayout();
    void placeButtons();
    void addTitleAnimation();
    void initDebugTools();
    void placeVersion();
    void addGearMenu();

    void onTouchedPlay();
    void onTouchedSupport();
    void onTouchedSocial();
    void onTouchDebugButton(rt::Node* sender);
    void onLanguageEvent(bool finished);
    void startProcessPurchases();
    void resetFacebookState();
    void updateDebugToggle();

    rt::ui::Image* playButton = nullptr;
    rt::Weak<DecorateButton> playDecoration;
    std::set<std::string> images; ///< Dropped from the cache when the title goes.
    std::map<std::string, DebugCallback> debugCallbacks;
};
