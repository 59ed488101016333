#pragma once

#include "game/components/panel/LayoutView.h"
#include "game/data/GridType.h"

class GameGoalUI;
class Mission;

namespace rt {
class ProgressSprite;
}

/// What the current mission asks for, as the heads-up display shows it: a counter for each item to collect,
/// or the boss and its hit points.
class GoalsBar final : public rt::Object, private LayoutView {
public:
    GoalsBar();
    ~GoalsBar() override;
    /// Builds on that widget; without one the bar shows nothing. Always true.
    bool init(rt::Node* widget);
    /// Ends its timers.
    void destroy();

    void refresh();
    void playEnterAction();
    /// Has one of the counters wiggle.
    void randPlayAnimalAction();
    /// In the world; (0, 0) for an item that is no goal.
    rt::Vec2 getCollectItemPosition(GridType type) const;

private:
    void showCollects(const Mission& mission);
    void refreshCollects(const Mission& mission);
    void showBoss(const Mission& mission);
    void refreshBoss(const Mission& mission);
    void showHitPoints(int hitPoints);

    rt::Ref<rt::Node> root;
    std::vector<rt::Ref<GameGoalUI>> counters;

    rt::ProgressSprite* hpBar = nullptr;
    Font* hpFont = nullptr;
    int maxHp = 0;
    int shownHp = 0;
};
