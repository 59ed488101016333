/*
 * Shows the goals of the current mission on a layout given from outside, choosing by the mission's
 * mode between item counters, a boss bar and nothing. init builds the parts, and refresh later
 * brings the mission's new numbers to them, so init has to come first. The mission is not kept but
 * fetched from MissionManager on each call. A timer on the layout's root also makes a random
 * counter move now and then, until destroy ends it.
 */
#include "game/components/missionUI/GoalsBar.h"

#include "engine/fontfactory/Font.h"
#include "game/components/missionUI/GameGoalUI.h"
#include "game/data/Mission.h"
#include "game/grid/ItemFactroy.h"
#include "game/grid/ItemGrid.h"
#include "game/main/MissionManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/scene/ProgressSprite.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/LayoutAction.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int goalPlaces = 4;
constexpr float wiggleInterval = 7;

// A boss at full strength stands at 99 percent, and the drain scales by the same number: half the
// hit points give 49.5.
constexpr float fullBarPercent = 99;
constexpr float barX = 77;
constexpr float barScaleX = 0.8f;
constexpr float bossScale = 0.5f;
constexpr float drainSeconds = 0.5f;

// Needs a loaded mission, as the pointer is dereferenced at once. The wiggle timer asks the
// manager itself and tests for null.
const Mission& currentMission() {
    return *MissionManager::sharedManager()->getMission();
}

std::string placeName(int place) {
    return rt::format("collect%d_panel", place);
}

} // namespace

GoalsBar::GoalsBar() = default;
GoalsBar::~GoalsBar() = default;

// Without a widget neither counters, bar nor timer are made, and the other methods find nothing to
// update.
bool GoalsBar::init(rt::Node* widget) {
    if (!widget) return true;
    root = widget;
    setViewRoot(root);

    const Mission& mission = currentMission();
    switch (mission.getMode()) {
    case Mission::Mode::Collect: showCollects(mission); break;
    case Mission::Mode::Boss: showBoss(mission); break;
    case Mission::Mode::Floor: break;
    default: rt::log("unexpected mode");
    }
    // Seeds the generator behind lrand48, from which randPlayAnimalAction picks its counter.
    srand48(static_cast<long>(rt::clock::seconds()));
    // The timer belongs to root, which other owners may keep alive longer than this bar; the guard
    // keeps the callback from running on a bar that is gone. For the same reason destroy cancels
    // it on root.
    root->every("wiggle", wiggleInterval, rt::whileAlive(this, [this](float) { randPlayAnimalAction(); }));
    return true;
}

void GoalsBar::destroy() {
    if (root) root->cancelTimers();
}

void GoalsBar::refresh() {
    const Mission& mission = currentMission();
    switch (mission.getMode()) {
    case Mission::Mode::Collect: return refreshCollects(mission);
    case Mission::Mode::Boss: return refreshBoss(mission);
    case Mission::Mode::Floor: return;
    }
    rt::log("unexpected mode");
}

// The counters come in one after another, 0.12 s apart: at 0.36, 0.48, 0.60 and 0.72 s.
void GoalsBar::playEnterAction() {
    for (std::size_t i = 0; i < counters.size(); ++i)
        counters[i]->playEnterAction(0.36f + 0.12f * static_cast<float>(i));
    rt::ui::LayoutAction::play("bossBar.json", "enter");
}

// Items to collect.

void GoalsBar::showCollects(const Mission& mission) {
    const Mission::CollectItemMap& goals = mission.getCollectItemMap();
    auto goal = goals.begin();
    // Walks places and goals side by side. Two goals fill collect1_panel and collect2_panel and
    // hide the other two; a fifth goal gets no counter. A place missing from the layout uses up no
    // goal, so the next place takes it.
    for (int i = 1; i <= goalPlaces; ++i) {
        rt::Node* place = widget(placeName(i));
        if (!place) continue;
        place->setVisible(goal != goals.end());
        if (goal != goals.end()) counters.emplace_back(GameGoalUI::create((goal++)->second, place));
    }
}

void GoalsBar::refreshCollects(const Mission& mission) {
    // Every goal is offered to every counter; no matching by type is done here.
    for (const auto& [type, goal] : mission.getCollectItemMap())
        for (GameGoalUI* counter : counters) counter->onDataChanged(goal);
}

void GoalsBar::randPlayAnimalAction() {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    if (!mission) return;
    switch (mission->getMode()) {
    case Mission::Mode::Collect:
        // The test for empty also guards the remainder, which would otherwise divide by zero.
        if (!counters.empty()) counters[static_cast<std::size_t>(lrand48()) % counters.size()]->playAction();
        return;
    case Mission::Mode::Boss:
    case Mission::Mode::Floor: return;
    }
    rt::log("unexpected mode");
}

rt::Vec2 GoalsBar::getCollectItemPosition(GridType type) const {
    for (const GameGoalUI* counter : counters)
        if (counter->getType() == type) return counter->getCollectItemPosition();
    return {0, 0};
}

// The boss.

void GoalsBar::showBoss(const Mission& mission) {
    setShown("boss_panel", true);
    setImage("boss_img", "graphResources/empty.png");
    rt::Node* track = widget("bloodBg_img");
    rt::Node* portrait = widget("boss_img");
    // Leaving here keeps hpBar null, the sign by which refreshBoss knows that there is nothing to
    // drain.
    if (!track || !portrait) return;

    hpBar = rt::make<rt::ProgressSprite>(rt::Sprite::fromFrameName("graphResources/blood.png")->frame(),
                                         rt::ProgressSprite::Style::Bar);
    hpBar->setPercentage(fullBarPercent);
    hpBar->setMidpoint({0, 1});
    hpBar->setX(barX);
    hpBar->setScaleX(barScaleX);
    track->addChild(hpBar, 0);

    const Boss* boss = mission.getBoss();
    if (!boss) return;
    if (ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(boss->id)) {
        item->setScale(bossScale);
        portrait->addChild(item);
    }
    // The hit points at this moment become the maximum against which later refreshes are measured.
    shownHp = maxHp = boss->hp.toValue();
    hpFont = setText("blood_lbf", FontType::FONT_OUTLINE_BLUE, "");
    showHitPoints(shownHp);
}

// Drains label and bar over half a second. With a maximum of 200 and a fall from 200 to 150, the
// bar heads for 0.75 * 99 = 74.25, and halfway the label reads 175/200. If a hit lands during a
// drain, the bar goes on from where it stands, but the label starts from the previous target,
// since shownHp is already set to that.
void GoalsBar::refreshBoss(const Mission& mission) {
    const Boss* boss = mission.getBoss();
    if (!boss || !hpBar) return;

    const int hp = boss->hp.toValue();
    const float share = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0;
    const auto drain = [this, share, hp, hpBefore = std::exchange(shownHp, hp),
                        percentBefore = hpBar->percentage()](rt::Node&, float progress) {
        showHitPoints(static_cast<int>(std::lerp(hpBefore, hp, progress)));
        hpBar->setPercentage(std::lerp(percentBefore, share * fullBarPercent, progress));
    };
    // An earlier drain must end first, or two tweens would set the same bar and label in turn.
    hpBar->stopActions();
    hpBar->run(rt::act::tween(drainSeconds, rt::whileAlive(this, drain)));
    rt::log("boss hp: %f", share);
}

void GoalsBar::showHitPoints(int hitPoints) {
    if (hpFont) hpFont->setText(rt::format("%d/%d", hitPoints, maxHp));
}
