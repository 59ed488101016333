#pragma once

#include "game/components/panel/PanelBase.h"

class Mission;
class WaterAnimation;

namespace rt {
class Bone;
}

/// The introduction to the current mission: the water rises and a banner brings the goals. Both leave at a
/// tap or after a few seconds, and then the panel exits.
class GoalPanel final : public PanelBase {
public:
    static GoalPanel* create() { return rt::create<GoalPanel>(); }
    bool init();

    /// A new layer that shows the goals; null without a mission or a layout.
    static rt::Node* getGoalsNode();
    /// Centres a row of so many goals.
    static void doGoalsLayout(rt::ui::Widget* row, int count);

    /// Whether a tap anywhere hurries the panel along.
    void setTouchEnabled(bool enabled);
    void startExit();

    void onEnter() override;

private:
    static void showCollectGoals(const LayoutView& view, const Mission& mission);
    static void onTouchGoal();

    void addTouchLayer();
    void addBanner(rt::Node* goals);
    void startEntrance();
    void onBannerEntered();
    void waitComplete();
    void onTouchBg();

    rt::ui::Widget* touchLayer = nullptr;
    rt::Bone* titleBone = nullptr;
    rt::Armature* banner = nullptr;
    WaterAnimation* water = nullptr;
    bool touchEnabled = false;
    bool ready = false; ///< The banner has arrived.
};
