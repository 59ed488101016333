#pragma once

#include "game/components/help/Help.h"
#include "game/components/panel/FramedPanels.h"

class TouchLayer;

namespace rt {
class Sprite;
}

/// Shows the guide a page at a time. Two arrows turn the pages, and so does a swipe.
class HelpPanel final : public BigBrownActionPanel {
public:
    static HelpPanel* create() { return rt::create<HelpPanel>(); }

    bool init();

    /// Starts at the first page.
    void setInfos(std::vector<HelpInfo> infos);

private:
    void addPageTurning();
    void initTouch(TouchLayer& layer, const char* panelName, const char* imageName, Handler onTap);
    void addDecorations();

    void onTouchLeftArrow() { turnTo(current - 1); }
    void onTouchRightArrow() { turnTo(current + 1); }
    void onTouchOk() { onExitBegin(); }
    void turnTo(int index);
    void showByIndex(int index);
    void showArrow(const char* image, bool pointsRight, bool usable);
    void setIcon(const std::string& frame);
    void setPreview(const std::string& frame);
    void setDescription(const std::string& text);
    int pageCount() const { return static_cast<int>(pages.size()); }

    std::vector<HelpInfo> pages;
    int current = 0;
    rt::Sprite* icon = nullptr;
};
