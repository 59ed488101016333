#pragma once

#include "engine/app/LanguageData.h"
#include "runtime/scene/Layer.h"

/// Dims the window around the hole of a tutorial step, and decides which touches reach the game: during a
/// trigger step those in its touch area, and otherwise none, the tap itself ending the step.
class FtueBackground final : public rt::Layer {
public:
    static FtueBackground* createFtueBackground(int touchPriority, const FtueItem& step);

    bool init();
    void setBK(const FtueItem& newStep);
    void clear();

    bool onTouchBegan(const rt::Touch& touch) override;
    void onTouchMoved(const rt::Touch& touch) override;
    void onTouchEnded(const rt::Touch& touch) override;
    void onTouchCancelled(const rt::Touch&) override { touchBegan = false; }

private:
    void cutShape();
    void cutCells();
    void ignoreTouchesFor(float seconds, std::function<void()> then = {});
    bool letsThrough(const rt::Touch& touch) const;

    FtueItem step;
    rt::Node* overlay = nullptr;
    bool touchBegan = false;
    bool touchesDisabled = false;
};
