/*
 * Assembles the display from one layout file, then keeps it current through two listeners, one for
 * the player's data and one for the mission's. init() builds every part before it registers, and
 * the destructor undoes the registrations. Most notices are passed on to the goals bar, the
 * booster bar or a label. Entrances and exits are named actions of the layout, played beside those
 * of the gear menu and the bars.
 */
#include "game/components/missionUI/GameMainLayer.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/missionUI/BoosterBar.h"
#include "game/components/missionUI/GoalsBar.h"
#include "game/components/setting/Setting.h"
#include "game/data/Mission.h"
#include "game/data/MissionDataHelper.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"

namespace {

constexpr const char* layoutFile = "missionUI.ExportJson";
constexpr float entranceDelay = 1;
constexpr float cashWidth = 62;

/// Which edges of the window a widget keeps to: -1 is left or bottom, 1 right or top.
constexpr std::pair<const char*, rt::Vec2> edgeWidgets[] = {
    {"top_panel", {0, 1}},       {"left_panel", {-1, 0}},   {"bottom_panel", {1, -1}},
    {"setting_panel", {-1, -1}}, {"addMoves_img", {-1, 1}},
};

// The node has no parent between the two calls; the gear menu survives this because `setting`
// holds a reference to it.
void moveTo(rt::Node* layer, rt::Node* node) {
    node->detach();
    layer->addChild(node);
}

} // namespace

GameMainLayer::GameMainLayer() = default;

GameMainLayer::~GameMainLayer() {
    // Null if init() gave up before making the bar, since the destructor runs then too.
    if (goalsBar) goalsBar->destroy();
    UIManager::shared()->removeListener(this);
    // The helper is asked for again and tested, as the layer keeps no reference that would tell
    // whether it still exists.
    if (MissionDataHelper* data = MissionManager::sharedManager()->getDataHelper())
        data->removeListener(this);
    if (completeListener) GameManager::shared()->removeIsMissionCompleteListener(*completeListener);
    rt::ui::LayoutAction::forget(layoutFile);
}

const Mission& GameMainLayer::mission() {
    return *MissionManager::sharedManager()->getMission();
}

bool GameMainLayer::init() {
    MissionDataHelper* data = MissionManager::sharedManager()->getDataHelper();
    if (!data) return false;
    rt::FrameCache::shared().addSheet("animalPic.plist");
    layout = rt::ui::readLayout(layoutFile);
    if (!layout) return false;

    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->setPosition(Config::getOffsetToCenter());
    canvas->addChild(layout);
    addChild(canvas);
    // Comes before the steps below, which look up their widgets by name.
    setViewRoot(layout);

    // In earlier missions `comboPanel` stays null, and onCombeAnimalChanged() then does nothing.
    if (mission().getId() >= Config::shared()->getGridCofig().switchComboLevle) addComboPanel();
    addStars();
    addCounters();
    addMovesButton();
    goalsBar = rt::create<GoalsBar>(widget("collects_panel"));
    boosterBar = BoosterBar::create(widget("boosters_panel"));
    addBoosterSpotlight();
    fitToWindow();
    addGearMenu();

    // Registered last, so that a notice can't arrive before the bars and labels it updates are
    // there.
    UIManager::shared()->addListener(this);
    data->addListener(this);
    return true;
}

void GameMainLayer::addCounters() {
    showMoves();
    setKey("moves_lbf", FontType::FONT_OUTLINE_BLUE, "MissionUI_moves");
    scoreFont = setText("score_lbf", FontType::FONT_NUMBER_BLUE, "0");
    // Called by hand to fill in the first amount, because the layer isn't listening yet.
    onUserDataChange(UserDataType::Cash);
    bindButton("addCashBg_img", clickSound, [] { BuyHelper::getInstance()->showBuyCashPanel({}); });
}

void GameMainLayer::addGearMenu() {
    rt::Node* corner = widget("setting_panel");
    if (corner) setting = Setting::createMissionSetting();
    // `setting` is null when the layout has no corner for it or none was created, which is why
    // each later use tests it.
    if (!setting) return;

    setting->setCommunityState(false);
    corner->addChild(setting);
    // Unfolded, it lies over the board and its effects.
    setting->setShowCallback([menu = setting.get()] { moveTo(GameManager::shared()->getEffectTop(), menu); });
    // Both callbacks capture a bare pointer. A counted reference, kept inside the menu's own
    // callback, would keep the menu alive for good.
    setting->setHideCallback(
        [menu = setting.get()] { moveTo(GameManager::shared()->getEffectBottom(), menu); });
}

void GameMainLayer::fitToWindow() {
    const rt::Vec2 margin = Config::getOffsetToCenter();
    // The canvas was moved inwards by this same margin, so widgets go back out to the window's
    // edges. With a margin of (20, 40), `addMoves_img` at {-1, 1} shifts by (-20, 40), and
    // `top_panel` at {0, 1} by (0, 40).
    for (const auto& [name, edges] : edgeWidgets) shift(name, edges * margin);

    if (rt::Node* area = widget("centerArea_panel"))
        area->setSize({area->size().width + margin.x, area->size().height + margin.y});
    if (rt::Node* redLight = widget("redLight_img")) redLight->setSize(rt::windowSize());
}

void GameMainLayer::onEnter() {
    rt::Layer::onEnter();
    if (setting) setting->playEnterAction();
}

void GameMainLayer::onExit() {
    // An entrance still waiting for its second must not start once the layer has left the scene.
    cancelTimers();
    // Has to come before the test below: what hangs under this layer stops running here, so a menu
    // that still runs must hang elsewhere.
    rt::Layer::onExit();
    // Once it has been unfolded, the menu hangs elsewhere and would outstay the mission.
    if (setting && setting->isRunning()) setting->remove();
}

void GameMainLayer::playEnterAction() {
    after("entrance", entranceDelay, [this] {
        // The callback is looked up when the action ends, so it may be set after playEnterAction()
        // was called. The goals bar and the boosters don't wait for that end.
        playLayoutAction("enter", [this] {
            if (enterCompleteCallback) enterCompleteCallback();
        });
        goalsBar->playEnterAction();
        boosterBar->active();
    });
}

void GameMainLayer::showBottom() {
    playLayoutAction("boosterEnter");
    if (setting) setting->playEnterAction();
}

void GameMainLayer::hideBottom() {
    playLayoutAction("boosterExit");
    if (setting) setting->playExitAction();
    boosterBar->forbid();
    // Closes the spotlight only; the booster's value isn't used when deselecting.
    // unSelectBooster() is the call that informs the bar as well.
    onSelectBooster(false, GridCode::empty);
}

// `done` runs even when the layout has no such action, at once in that case, so a caller waiting
// for it is not left hanging.
void GameMainLayer::playLayoutAction(const char* name, Handler done) {
    if (auto* action = rt::ui::LayoutAction::find(layout, name))
        action->play(std::move(done));
    else if (done)
        done();
}

void GameMainLayer::stopLayoutAction(const char* name) {
    if (auto* action = rt::ui::LayoutAction::find(layout, name)) action->stop();
}

void GameMainLayer::onCollectChaned() {
    goalsBar->refresh();
}

void GameMainLayer::onBossHpChanged() {
    goalsBar->refresh();
}

void GameMainLayer::onUserDataChange(UserDataType type) {
    if (type != UserDataType::Cash) return;
    const float cash = Application::shared()->getUserData()->getCash();
    // The amount is rounded for display, so 99.6 reads as 100.
    setText("cashAmount_lbf", FontType::FONT_NUMBER_BLUE, rt::format("%.0f", cash), cashWidth);
}

rt::Vec2 GameMainLayer::getStarPosition() const {
    const rt::Node* bar = widget("starScoreBar_img");
    // Half the bar's height below its position: a bar at y 600 that is 80 high gives 560. Without
    // the bar the answer is the origin.
    return bar ? bar->worldPosition() - rt::Vec2(0, bar->size().height / 2) : rt::Vec2(0, 0);
}

rt::Vec2 GameMainLayer::getCollectItemPosition(GridType goal) const {
    return goalsBar->getCollectItemPosition(goal);
}

rt::Rect GameMainLayer::getGridContainerArea() const {
    const rt::Node* area = widget("centerArea_panel");
    // The size includes what fitToWindow() added; a layout without the area gives an empty
    // rectangle.
    return area ? rt::Rect(area->worldPosition(), area->size()) : rt::Rect();
}

rt::ui::Image* GameMainLayer::getCashIcon() const {
    return widget<rt::ui::Image>("cash_img");
}
