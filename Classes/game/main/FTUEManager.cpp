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
#include <optional>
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

struct Gift {
    int booster;
    int count;
};

/// What a step's command gives the player as it shows.
std::optional<Gift> giftOf(const FtueItem& step) {
    std::string verb;
    Gift gift{};
    if (!(std::istringstream(step.command) >> verb >> gift.booster >> gift.count) || verb != "addBooster")
        return std::nullopt;
    return gift;
}

void runCommand(const FtueItem& step) {
    const std::optional<Gift> gift = giftOf(step);
    if (!gift) return;

    // The goods go on disk with the note that they were given, so that a step that is withdrawn, or cut
    // short by a kill, and shown again gives nothing more. The note goes once the goods are spent as the
    // step asks, or the step is done for good.
    UserData& player = *Application::shared()->getUserData();
    if (player.isFtueGranted(step.id)) return;
    player.setFtueGranted(step.id, true);
    player.addBoosterNumber(gift->booster, gift->count);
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

bool FTUEManager::payForGift(int id, int booster) {
    const auto step = steps.find(id);
    UserData& player = *Application::shared()->getUserData();
    if (step == steps.end() || !player.isFtueGranted(id)) return false;
    const std::optional<Gift> gift = giftOf(step->second);
    if (!gift || gift->booster != booster) return false;

    // The note goes with the booster in the same save. One that the player spent elsewhere, after a kill or a
    // withdrawal kept it, was this use's already: the use is free, and the note stays so that the step gives
    // no other in its place.
    player.setFtueGranted(id, false);
    if (!player.useBooster(booster)) player.setFtueGranted(id, true);
    return true;
}

void FTUEManager::saveCompleted() {
    // A step inside a mission shows again at every play, and keeps its note until its action spends the gift.
    if (!lists(mapSteps, getCurrentId()) && !lists(missionReadySteps, getCurrentId())) return;
    Application::shared()->getUserData()->setFtueGranted(getCurrentId(), false);
    FTUEManagerBase::saveCompleted();
}
