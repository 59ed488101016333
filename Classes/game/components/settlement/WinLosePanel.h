#pragma once

#include "game/components/panel/ActionPanel.h"

/// The verdict over the board. It takes every touch, closes by itself and then sends the game to the map.
class WinLosePanel final : public ActionPanel {
public:
    static void show(bool win);

    bool init();
    void setState(bool won);

    bool onTouchBegan(const rt::Touch&) override { return true; }

    void onEnterBegin() override;
    void onEnterComplete() override;
    void onDelayEnter(float dt) override;
    void onExitBegin() override;
    void onExitComplete() override;

private:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;

    bool win = false;
    rt::Node* backdrop = nullptr;
    rt::Armature* armature = nullptr;
};
