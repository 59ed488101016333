/*
 * Plays the introduction to a mission in three stages: entrance, waiting and exit. `init` builds a
 * dimmed touch layer, the banner with the goals hung on one of its bones, and the hidden water;
 * `onEnter` then starts the entrance. The exit comes from the timer, or from a tap once the banner
 * has arrived, and both go through `startExit`. `touchEnabled` tells whether they may still begin
 * it, and `ready` whether the banner's arrival has finished.
 */
#include "game/components/goal/GoalPanel.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/goal/WaterAnimation.h"
#include "game/data/Mission.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/MissionManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/LayoutReader.h"
#include "runtime/ui/Panel.h"

#include <cmath>

namespace {

// The values are movement indices in the banner's armature, so their order must match the exported
// animation.
enum BannerMovement { Arrive = 0, Float = 1, Leave = 2 };

// The entry for n goals is at n - 1: one goal puts the row at x 162, four put it at 0. The length
// of this table also sets `mostGoals`.
constexpr float rowXByGoalCount[] = {162, 110, 59, 0};
constexpr int mostGoals = std::size(rowXByGoalCount);
constexpr float titleWidth = 600;

constexpr int dimOpacity = 125;
constexpr float stageY = 30;
constexpr rt::Vec2 bannerPosition{-40, 356};
constexpr rt::Vec2 goalsPosition{276, -103};
constexpr int goalsZ = 100;

constexpr float showSeconds = 5;
constexpr float bannerSpeed = 1.5f;
constexpr float ebbSpeed = 1.47f;
constexpr float hurriedSpeed = 5;
constexpr int leaveFrames = 44;
constexpr int sineOutEasing = 2;

} // namespace

bool GoalPanel::init() {
    if (!PanelBase::init()) return false;

    addTouchLayer();
    // Without its goals the banner still brings the mission in.
    addBanner(getGoalsNode());
    water = WaterAnimation::create();
    water->setPosition(-Config::getOffsetToCenter());
    water->setVisible(false);
    addChild(water);
    return true;
}

void GoalPanel::addTouchLayer() {
    auto* canvas = rt::make<rt::ui::Canvas>();
    // Cancels the panel's offset, so that a layer as large as the window also begins at the
    // window's origin.
    canvas->setPosition(-Config::getOffsetToCenter());
    addChild(canvas);

    auto* dim = rt::make<rt::ui::Panel>();
    dim->setName("goalTouch_panel");
    dim->setSize(rt::windowSize());
    dim->setBackgroundColor(rt::black, dimOpacity);
    dim->onRelease = [this] { onTouchBg(); };
    canvas->addChild(dim);
    touchLayer = dim;
}

void GoalPanel::addBanner(rt::Node* goals) {
    auto* stage = rt::make<rt::Node>();
    stage->setY(stageY - Config::getOffsetToCenter().y);
    // The higher order keeps the banner in front of the water, although `init` adds the water
    // later.
    addChild(stage, 2);

    titleBone = rt::make<rt::Bone>("title");
    if (goals) {
        goals->setPosition(goalsPosition);
        goals->setZOrder(goalsZ);
        // Display 0 is the one that `startEntrance` shows at the "start" event.
        titleBone->setDisplay(0, goals);
    }
    titleBone->setIgnoresMovement(true);
    titleBone->setZOrder(goalsZ);

    banner = AnimationHelper::loadArmature("uianimation/goalpanel/quanbingdonghua3.ExportJson");
    banner->setPosition(bannerPosition);
    banner->addBone(titleBone, "81");
    banner->animation().setSpeedScale(bannerSpeed);
    stage->addChild(banner, 1);
}

rt::Node* GoalPanel::getGoalsNode() {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    if (!mission) return nullptr;

    rt::FrameCache::shared().addSheet("animalPic.plist");
    rt::ui::Widget* layout = rt::ui::readLayout("goals.json");
    if (!layout) {
        rt::logFault("open 'goals.json' failed!");
        return nullptr;
    }

    const LayoutView view(layout);
    if (mission->getMode() == Mission::Mode::Collect) {
        view.setKey("title_lbf", FontType::FONT_WHITE, "GoalCollect_text", titleWidth);
        showCollectGoals(view, *mission);
    } else if (mission->getMode() == Mission::Mode::Boss) {
        view.setKey("title_lbf", FontType::FONT_WHITE, "GoalBoss_text", titleWidth);
        if (const Boss* boss = mission->getBoss()) {
            view.setImage("boss_img", rt::format("animalPic/boss%d_begin.png", boss->id));
            view.setShown("boss_img", true);
        }
    }

    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->addChild(layout);
    return canvas;
}

void GoalPanel::showCollectGoals(const LayoutView& view, const Mission& mission) {
    const Mission::CollectItemMap& goals = mission.getCollectItemMap();
    doGoalsLayout(view.widget("goals_panel"), static_cast<int>(goals.size()));

    int place = 0;
    for (const auto& [type, goal] : goals) {
        // Counts from 1 to match the widget names, `goal1_img` to `goal4_img`; goals past the
        // fourth are not shown.
        if (++place > mostGoals) break;
        const std::string picture = rt::format("goal%d_img", place);
        view.setImage(picture, ItemFactroy::getItemPicName(type));
        view.setShown(picture, true);
        view.bindTap(picture, clickSound, onTouchGoal);
        view.setText(rt::format("goalNum%d_lbf", place), FontType::FONT_OUTLINE_BLUE,
                     std::to_string(goal.targetCount.toValue()));
    }
}

void GoalPanel::doGoalsLayout(rt::ui::Widget* row, int count) {
    if (count < 1 || count > mostGoals) return rt::log("GoalPanel: goal count error");
    // Only x is chosen by the count. y loses its fraction, so 87.6 becomes 87.
    if (row) row->setPosition({rowXByGoalCount[count - 1], std::trunc(row->position().y)});
}

// The flag is kept beside the widget's own setting because the timer and late releases check it.
void GoalPanel::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    touchLayer->setTouchable(enabled);
}

void GoalPanel::onEnter() {
    PanelBase::onEnter();
    after("entrance", 0, [this] { startEntrance(); });
}

void GoalPanel::startEntrance() {
    setTouchEnabled(true);
    const auto onFrameEvent = [this](rt::Bone*, const std::string& event, int, int) {
        if (event == "start") titleBone->showDisplay(0);
    };
    AnimationHelper::playAnimation({.armature = banner,
                                    .index = Arrive,
                                    .onComplete = [this] { onBannerEntered(); },
                                    .onFrameEvent = onFrameEvent});
    water->setVisible(true);
    water->playEnterAnimation();
    // The wait runs from the start of the entrance and not from the banner's arrival, so the five
    // seconds include the arrival.
    after("wait", showSeconds, [this] { waitComplete(); });
}

void GoalPanel::onBannerEntered() {
    // A tap during the arrival may have raised the speed to 5; floating goes back to 1.5.
    banner->animation().setSpeedScale(bannerSpeed);
    banner->animation().play(Float);
    ready = true;
}

void GoalPanel::waitComplete() {
    // By now a tap may have begun the exit, and a second one would play the leaving movement
    // again.
    if (!touchEnabled) return;
    water->setSpeedScale(ebbSpeed);
    startExit();
}

void GoalPanel::onTouchBg() {
    // A finger that came down before the exit began still reports its release.
    if (!touchEnabled) return;
    SoundHelper::getInstance()->playEffect(clickSound);
    water->setSpeedScale(hurriedSpeed);
    // Before the banner has arrived, a tap only speeds up the entrance; another tap or the timer
    // then starts the exit.
    if (ready) startExit();
    banner->animation().setSpeedScale(hurriedSpeed);
}

void GoalPanel::onTouchGoal() {
    rt::log("touch goal");
}

void GoalPanel::startExit() {
    setTouchEnabled(false);
    water->playExitAnimation();
    // `Leave` is index 2, so the armature needs at least three movements. With two, the panel
    // exits at once and does not wait for the water.
    if (banner->animation().movementCount() <= Leave) return exit();
    AnimationHelper::playAnimation({.armature = banner,
                                    .index = Leave,
                                    .durationTo = 1,
                                    .durationTween = leaveFrames,
                                    .tweenEasing = sineOutEasing,
                                    .onComplete = [this] { exit(); }});
}
