#include "game/main/FTUEManager.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/panel/PanelManager.h"
#include "game/data/Mission.h"
#include "game/gameui/panel/FtueDialog.h"
#include "game/main/MissionManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Widget.h"

#include <algorithm>
#include <span>
#include <sstream>

namespace {

struct Trigger {
    int key;
    int step;
};

/// By the highest level reached.
constexpr Trigger mapSteps[] = {{8, 91}, {10, 111}, {25, 261}};
/// By mission.
constexpr Trigger missionReadySteps[] = {{1, 12}, {13, 131}, {14, 141}, {15, 151}};
constexpr Trigger inMissionSteps[] = {{1, 13},   {2, 21},   {3, 31},   {4, 41},   {5, 51},   {7, 71},
                                      {8, 82},   {9, 92},   {11, 112}, {17, 171}, {18, 181}, {20, 201},
                                      {21, 211}, {23, 231}, {24, 241}, {28, 281}, {31, 311}, {34, 341},
                                      {51, 511}, {61, 611}, {63, 631}, {81, 811}};

struct Gesture {
    int movement;
    bool mirrored = false;
};

/// By the kind of hand.
constexpr Gesture gestures[] = {{0}, {2}, {1}, {2, true}, {3}};
constexpr int handKeepSeconds = 20;

int stepFor(std::span<const Trigger> table, int key) {
    const auto found = std::ranges::find(table, key, &Trigger::key);
    return found == table.end() ? 0 : found->step;
}

bool lists(std::span<const Trigger> table, int step) {
    return std::ranges::find(table, step, &Trigger::step) != table.end();
}

void runCommand(const FtueItem& step) {
    std::string verb;
    int booster = 0;
    int count = 0;
    if (!(std::istringstream(step.command) >> verb >> booster >> count) || verb != "addBooster") return;

    // The goods go on disk with the note that they were given, so that a step that is withdrawn, or cut
    // short by a kill, and shown again gives nothing more. Doing the step takes the note away again.
    UserData& player = *Application::shared()->getUserData();
    if (player.isFtueGranted(step.id)) return;
    player.setFtueGranted(step.id, true);
    player.addBoosterNumber(booster, count);
}

} // namespace

FTUEManager* FTUEManager::shared() {
    static auto* instance = new FTUEManager;
    return instance;
}

void FTUEManager::loadFtueData() {
    FTUEManagerBase::loadFtueData();
    for (const auto& [id, step] : steps) resetRect(id, {});
}

int FTUEManager::getIdForMap(int level) const {
    return stepFor(mapSteps, level > 0 ? level : Application::shared()->getUserData()->getMaxLevel());
}

void FTUEManager::onEnterMap(const AreaForStep& areaFor) {
    const int id = getIdForMap(0);
    if (id == 0) return;
    resetRect(id, areaFor(id));
    controlFtue(id);
}

void FTUEManager::onShowStartPanel(int mission) {
    controlFtue(stepFor(missionReadySteps, mission));
}

void FTUEManager::onEnterGame(rt::Vec2, rt::Vec2, rt::Vec2) {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    if (!mission) return;
    PanelManager::sharePanelManager()->removeAllPanel();
    controlFtue(stepFor(inMissionSteps, mission->getId()));
}

void FTUEManager::showFtue(const FtueItem& step) {
    // A finger that was down before the step could still open a panel beneath it, which nothing could then
    // close.
    if (rt::Node* scene = rt::Director::shared().scene()) rt::ui::abandonPresses(*scene);
    runCommand(step);
    showPromptAnimation(step);
    showDialog(step);
    FTUEManagerBase::showFtue(step);
}

void FTUEManager::showDialog(const FtueItem& step) {
    container->addChild(FtueDialog::createFtueDialog(step), DialogZ);
    SoundHelper::getInstance()->playEffect("FTUE_d", step.delay);
}

void FTUEManager::showPromptAnimation(const FtueItem& step) {
    if (!step.hand.shown) return;
    AnimationHelper::loadArmatureInfo("uianimation/missionUI/shoux.ExportJson", handKeepSeconds);
    rt::Armature* hand = AnimationHelper::getArmature("shoux");

    hand->setPosition({step.hand.x, rt::windowSize().height - step.hand.y});
    container->addChild(hand, HandZ);
    if (step.hand.kind >= 0 && step.hand.kind < std::ssize(gestures)) {
        const Gesture& gesture = gestures[step.hand.kind];
        hand->animation().play(gesture.movement, {.loop = rt::Playback::looped});
        if (gesture.mirrored) hand->setScaleX(-1);
    }
    hand->setVisible(false);
    hand->run(rt::act::sequence({rt::act::delay(step.delay), rt::act::show()}));
}

void FTUEManager::hideFtue() {
    FTUEManagerBase::hideFtue();
    container->removeChildren();
}

void FTUEManager::saveCompleted() {
    // A step inside a mission shows again at the next play, and gives again what its own action spends.
    Application::shared()->getUserData()->setFtueGranted(getCurrentId(), false);
    if (lists(mapSteps, getCurrentId()) || lists(missionReadySteps, getCurrentId()))
        FTUEManagerBase::saveCompleted();
}
