/*
 * Builds the panel that stands before a mission, with its boosters, won stars and ranking, and
 * starts the mission when the player accepts. show admits one panel at a time and init fills it.
 * The buttons stay locked until the entrance has finished. Touching Play or Close merely begins
 * the exit; playAccepted carries the choice over to onExitComplete, which takes the energy,
 * commits the boosters and starts the mission.
 */
#include "game/components/missionready/MissionReadyPanel.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/util/GUIUtil.h"
#include "game/components/lives/EnergyHelper.h"
#include "game/components/missionready/PreGameBoosterUI.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/rankUI/RankPanel.h"
#include "game/components/settlement/ResultStar.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace {

// The listener is added and removed under this name, so both calls must use the same one.
constexpr const char* eventOwner = "MissionReadyPanel";
constexpr float layoutCacheSeconds = 100000;
constexpr float titleWidth = 450;

constexpr int preGameGoodsType = 2;
constexpr std::size_t slotCount = 6;
constexpr std::size_t committedSlots = 4;
constexpr std::size_t slotsPerRow = 3;
constexpr rt::Vec2 firstSlotPosition{-150, -20};
constexpr rt::Vec2 slotSpacing{155, -150};

constexpr float starScales[] = {0.9f, 1, 0.9f};
constexpr rt::Vec2 starPosition{1, -3};

UserData& player() {
    return *Application::shared()->getUserData();
}

void offerLives() {
    EnergyHelper::getInstance()->showAddEnergyPanel(true);
}

std::vector<GridType> slotBoosters() {
    std::vector<GridType> boosters;
    for (const GoodsInfo& goods : Application::shared()->getLanguage()->getAllGoods())
        if (goods.type == preGameGoodsType) boosters.push_back(goods.id);
    // Brings the list to exactly six: four goods are followed by two empty slots, and of eight
    // goods the last two are dropped.
    boosters.resize(slotCount, PreGameBoosterUI::emptySlot);
    return boosters;
}

} // namespace

// Null if the mission is not yet open to the player or if another panel is still alive, even one
// that is just closing.
MissionReadyPanel* MissionReadyPanel::show(int mission) {
    if (mission > DataManager::getAvilibleLevel() || liveCount != 0) return nullptr;
    MissionReadyPanel* panel = create(mission);
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
    return panel;
}

MissionReadyPanel::MissionReadyPanel() {
    // Counted here and not in init, so that the destructor's decrement matches even for a panel
    // whose init fails.
    ++liveCount;
    // Another player's data is about to be loaded, and this mission may not be open to that one.
    AppEvent::add(AppEvent::SocialLoginState, eventOwner, rt::whileAlive(this, [this](const AppEvent* event) {
                      // Events without an id are ignored.
                      if (!event->attr("id").empty()) isRunning() ? close() : exit();
                  }));
}

MissionReadyPanel::~MissionReadyPanel() {
    --liveCount;
    // Last first, the order in which the slots report the boosters bought here and left behind.
    while (!slots.empty()) slots.pop_back();
    AppEvent::remove(AppEvent::SocialLoginState, eventOwner);
    rt::log("release mission ready panel!!");
}

bool MissionReadyPanel::init(int mission) {
    rt::FrameCache::shared().addSheet("animalPic.plist");
    missionId = mission;
    // Comes before any widget is built, so a mission that cannot be parsed fails early.
    if (!MissionManager::sharedManager()->missionParse(mission)) return false;
    PanelBase::init();
    rt::ui::Widget* layout = GUIUtil::getInstance()->getWidgetByName("missionReady.json", layoutCacheSeconds);
    if (!layout) {
        rt::logFault("open 'missionReady.json' failed!");
        return false;
    }
    layoutRoot->addChild(layout);
    setActionTarget(optionalWidget("action_panel"));
    if (!RT_ASSERT(getActionTarget(), "MissionReadyPanel read action target failed!")) return false;

    bindButton("closeBg_btn", closeSound, [this] { onTouchClose(); });
    bindButton("play_btn", clickSound, [this] { onTouchPlay(); });
    // Locked until onEnterComplete, so that no touch can begin the exit in the middle of the
    // entrance.
    setButtonsTouchable(false);
    setKey("title_lbf", FontType::FONT_WHITE, "MissionReady_title", {{"id", std::to_string(mission)}},
           titleWidth);
    setKey("play_lbf", FontType::FONT_BUTTON, "MissionReady_button");
    addBoosterSlots();
    addStars();

    rankPanel = RankPanel::create(mission);
    if (rankPanel) addChild(rankPanel);
    enterDelay = 0.5f;
    return true;
}

void MissionReadyPanel::addBoosterSlots() {
    rt::Node* shelf = widget("boosters_panel");
    if (!shelf) return;
    for (const GridType booster : slotBoosters()) {
        PreGameBoosterUI* slot = PreGameBoosterUI::create(booster);
        if (!slot) return;
        // The number of slots made so far is the index of the next one. Index 4 gives column 1,
        // row 1, and so the position (-150 + 155, -20 - 150) = (5, -170).
        const rt::Vec2 place(slots.size() % slotsPerRow, slots.size() / slotsPerRow);
        slot->getView()->setPosition(firstSlotPosition + place * slotSpacing);
        shelf->addChild(slot->getView());
        slots.emplace_back(slot);
    }
}

void MissionReadyPanel::addStars() {
    // Capped at the three entries of starScales, which the loop uses as an index.
    const int won = std::min<int>(player().getScore(missionId).stars, std::size(starScales));
    for (int i = 0; i < won; ++i) {
        rt::Node* socket = widget("star" + std::to_string(i + 1) + "_panel");
        if (!socket) continue;
        rt::Armature* star = ResultStar::create();
        star->setScale(starScales[i]);
        star->setPosition(starPosition);
        socket->addChild(star);
        ResultStar::showAtRest(*star);
    }
}

rt::Rect MissionReadyPanel::getPlayPosition() const {
    const rt::Node* button = widget("play_btn");
    return button ? button->worldBounds() : rt::Rect{};
}

// An empty rectangle for a slot that does not exist, which includes all of them when the shelf is
// missing.
rt::Rect MissionReadyPanel::getBoosterPosition(std::size_t slot) const {
    return slot < slots.size() ? slots[slot]->getRect() : rt::Rect{};
}

void MissionReadyPanel::setButtonsTouchable(bool touchable) const {
    setTouchable("play_btn", touchable);
    setTouchable("closeBg_btn", touchable);
}

void MissionReadyPanel::onTouchPlay() {
    FTUEManager::shared()->removeFtue();
    // Energy is only looked at here; onExitComplete takes it. With none left the panel stays open
    // behind the offer and can be used again.
    if (player().getEnergy() < 1) return offerLives();
    // Must be set before onExitBegin, which withdraws the tutorial step if play was not accepted.
    playAccepted = true;
    onExitBegin();
}

void MissionReadyPanel::onTouchClose() {
    onExitBegin();
}

void MissionReadyPanel::onEnterBegin() {
    UpBrownActionPanel::onEnterBegin();
    if (rankPanel) rankPanel->playEnterAction();
}

void MissionReadyPanel::onEnterComplete() {
    // Under a dialog that came up meanwhile, the step could not be followed nor the dialog closed.
    if (parent()->children().back() == this) FTUEManager::shared()->onShowStartPanel(missionId);
    // Runs whether or not a tutorial step was shown, as the panel could not be used otherwise.
    setButtonsTouchable(true);
}

void MissionReadyPanel::onExitBegin() {
    // A second touch, or a login during the exit, must not start it again. The question has to
    // come before the base call that begins the closing.
    if (isClosing()) return;
    UpBrownActionPanel::onExitBegin();
    // A login closes the panel even under a step that waits for one of its buttons.
    if (!playAccepted) FTUEManager::shared()->withdrawFtue();
    setButtonsTouchable(false);
    if (rankPanel) rankPanel->playExitAction();
}

void MissionReadyPanel::onExitComplete() {
    UpBrownActionPanel::onExitComplete();
    if (!playAccepted) return;
    // The energy seen at the touch may be gone by the end of the exit, so the result counts here.
    // On failure no booster is committed and no mission starts.
    if (!player().subEnergy()) return offerLives();

    // Boosters are confirmed after the energy is paid and before the mission starts. The smaller
    // of the two counts is used because addBoosterSlots can stop early and leave fewer slots.
    for (std::size_t i = 0; i < std::min(slots.size(), committedSlots); ++i)
        if (slots[i]->isSelected()) slots[i]->comfirmUse();
    startMission();
}

void MissionReadyPanel::startMission() {
    // Read in debug builds only; otherwise it is 0 and the mission starts normally. Any other
    // value skips play and goes straight to the settlement, with true for a positive value and
    // false for a negative one.
    const int autoPass = Config::isDebug() ? Config::at("debug_autoPassMission").getInt(0) : 0;
    if (autoPass != 0) {
        UIManager::shared()->hideMap();
        SettlementHelper::getInstance()->debug_autoPassMission(missionId, autoPass > 0);
        UIManager::shared()->showMap();
        return;
    }
    // Fired before the switch, so listeners hear of it while the map is still there.
    AppEvent::fire(AppEvent(AppEvent::ScreenLeft).attr("from", "missionReady"));
    MainApplication::sharedApp()->mapToMission(missionId);
}
