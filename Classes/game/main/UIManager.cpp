/*
 * Owns the layers of the interface and switches them as the player goes from title to map to
 * mission and back. The application calls the `on...` methods in the order of the journey; each
 * sets `state`, and where needed the frame rate, while the map and the mission display do their
 * own drawing behind `map()` and `display()`. Panels go through the shared PanelManager, with
 * callbacks that let the game go on once they close. Listeners hear of changes through `notify`.
 */
#include "game/main/UIManager.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/goal/GoalPanel.h"
#include "game/components/mail/MailHelper.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/components/turntable/TurnTableHelper.h"
#include "game/data/Mission.h"
#include "game/gameui/layer/KeyPadInteractive.h"
#include "game/gameui/layer/ResponseEffect.h"
#include "game/gameui/layer/SwallowLayer.h"
#include "game/gameui/layer/TestLayer.h"
#include "game/gameui/layer/TitleLayer.h"
#include "game/gameui/panel/AddStepPanel.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/gameui/panel/QuitPanel.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "game/main/LoadingManager.h"
#include "game/main/MissionManager.h"
#include "game/sdk/SDK.h"
#include "game/sdk/Tracker.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"

#include <algorithm>

namespace {

// Higher values are drawn in front: panels cover the title, the touch blocker lies over the
// effects, and tap feedback shows above even the blocker.
enum ZOrder { KeysZ = 0, ScreenZ = 9, PanelsZ = 11, EffectsZ = 20, BlockerZ = 100, TapFeedbackZ = 500 };

constexpr int blockerTouchPriority = -255;
constexpr int testLayerTouchPriority = -127;
constexpr int menuFramesPerSecond = 30;
constexpr int missionFramesPerSecond = 60;
// Four hours.
constexpr float secondsBetweenAds = 14400;

PanelManager& panels() {
    return *PanelManager::sharePanelManager();
}

MapController& map() {
    return *MapController::getInstance();
}

MissionController& display() {
    return *MissionController::getInstance();
}

template <class T>
void removeAndForget(rt::Ref<T>& node) {
    // Nothing to do for an empty member, so callers need not check. Below, the member is cleared
    // before the node is removed, and code that runs during the removal already sees it as gone.
    if (!node) return;
    // Screens remove themselves from inside their own callbacks.
    node->holdForFrame();
    std::exchange(node, nullptr)->remove();
}

/// The mission waits for the callback, so a panel that could not be built must not take it along.
void showThen(PanelBase* panel, const UIManager::Callback& closed) {
    if (!panel) return closed ? closed() : void();
    panel->addExitEvent(closed);
    panels().addPanel(panel, PanelManager::Blocking);
}

// The purchase is tracked even without a mission, under id 0, but moves are added only when there
// is one.
void grantMoves(int price, int moves) {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    Tracker::onConsume(Tracker::ConsumeType::ExtraMoves, "10step", 0, price, mission ? mission->getId() : 0);
    if (mission) MissionManager::sharedManager()->addStep(moves);
}

} // namespace

UIManager* UIManager::shared() {
    static auto* instance = new UIManager;
    return instance;
}

// The panel layer must exist before it is handed to PanelBase, and `MainApplication::start` needs
// it straight afterwards for its delayed call.
void UIManager::onInit() {
    TitleLayer::showSplash();
    // Called to create the helper; the result is not needed. The same goes for MailHelper below.
    SelectLanguageHelper::getInstance();

    panelLayer = rt::make<rt::Node>();
    addChild(panelLayer, PanelsZ);
    PanelBase::initPanelLayer(panelLayer);
    effects = rt::make<rt::Node>();
    addChild(effects, EffectsZ);
    addChild(ResponseEffect::create(), TapFeedbackZ);
    keyPad = KeyPadInteractive::create();
    addChild(keyPad, KeysZ);

    MailHelper::getInstance();
    // A restart initialises the managers again, so a helper that already exists is kept.
    if (!turnTableHelper) turnTableHelper = new TurnTableHelper;
}

void UIManager::addEffects(rt::Node* effect) {
    effects->addChild(effect);
}

void UIManager::setFraquence(int framesPerSecond) {
    // 30 frames per second give an interval of 1/30 second. The float matters: in whole numbers 1
    // / 30 would be 0.
    rt::Director::shared().setFrameInterval(1.f / framesPerSecond);
}

// Listeners

void UIManager::addListener(IUIEvent* listener) {
    // Null is ignored, and a listener added twice is kept once, so it hears each call once.
    if (listener && std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void UIManager::removeListener(IUIEvent* listener) {
    std::erase(listeners, listener);
}

// Goes through a copy, because a listener may add or remove others while it is being called. The
// check against the live list skips one that was removed meanwhile and may no longer exist; one
// added meanwhile is first called in the next round.
void UIManager::notify(const std::function<void(IUIEvent&)>& call) {
    for (IUIEvent* listener : std::vector(listeners))
        if (std::ranges::find(listeners, listener) != listeners.end()) call(*listener);
}

void UIManager::onUserDataChange(UserDataType type) {
    notify([&](IUIEvent& listener) { listener.onUserDataChange(type); });
}

void UIManager::onAppMessage(const std::vector<AppMessage>& messages) {
    notify([&](IUIEvent& listener) { listener.onAppMessage(messages); });
}

// Repeated calls with the same value change nothing: a second panel is not opened, and closing
// without one is ignored.
void UIManager::showFBLogining(bool inProgress) {
    if (inProgress && !loginPanel) {
        loginPanel = CommonPanel::createWithKey("FBConnecting_text");
        if (loginPanel)
            loginPanel->addExitEvent([this, panel = loginPanel.get()] {
                // Compares first, since a newer panel may have taken the member's place by the
                // time an old one exits.
                if (loginPanel == panel) loginPanel = nullptr;
            });
        panels().addPanel(loginPanel, PanelManager::NonBlocking);
    } else if (!inProgress && loginPanel) {
        std::exchange(loginPanel, nullptr)->onExitBegin();
    }
}

void UIManager::showFBLoginResult(bool succeeded) {
    // The result panel is shown only to a player who saw the connecting panel. The listeners below
    // are told in either case.
    if (loginPanel) {
        const char* title = succeeded ? "FBSuccess_title" : "FBFail_title";
        const char* text = succeeded ? "FBSuccess_text" : "FBFail_text";
        panels().addPanel(CommonPanel::createWithKey(title, text, [](auto) {}, {}, {}),
                          PanelManager::NonBlocking);
        showFBLogining(false);
    }
    notify([&](IUIEvent& listener) { listener.showFBLoginResult(succeeded); });
}

// From screen to screen

void UIManager::onStart() {
    setFraquence(menuFramesPerSecond);
    AppEvent::fire(AppEvent(AppEvent::UILoading).attr("status", "began"));
    // Panels are held back until the common resources and the language's are both loaded, as they
    // could not be drawn properly before.
    panels().pause();
    LoadingManager::shared()->loadUIResource([this] {
        rt::TextureCache::shared().setDecodesAhead(false);
        panels().resume();
        // Fired before the check for the title, so that the loading display ends even when the
        // title has gone.
        AppEvent::fire(AppEvent(AppEvent::UILoading).attr("status", "ended"));
        // The debug tools may have taken the player from the title to the map already.
        if (!titleLayer) return;
        titleLayer->onLoadedUIResources();
        state = State::Title;
    });
}

void UIManager::onStartToLoad() {
    state = State::Transition;
}

void UIManager::onStartLoadToMap() {
    showMap();
    state = State::Map;
}

// The state stays `Transition` during the loading and the goal panel, until
// `onMissionLoadToMission` sets `Mission`.
void UIManager::onMapToMissionLoad() {
    hideMap();
    state = State::Transition;
}

void UIManager::onMissionLoadToMission() {
    // The higher rate is kept for the board; `onMissionToMapLoad` goes back to 30.
    setFraquence(missionFramesPerSecond);
    state = State::Mission;
}

void UIManager::onMissionToMapLoad() {
    // Panels of the mission must not stay open over the map, and their exit callbacks still find
    // the board, which the application cleans after this call.
    panels().removeAllPanel();
    setFraquence(menuFramesPerSecond);
    state = State::Transition;
}

// Second half of the way back, called after the board has been cleaned. The map is shown before it
// is told where the player comes from.
void UIManager::onMapLoadToMap() {
    showMap();
    map().onMissionToMap();
    panels().addAllExitEvent([] { map().onAllPanelExit(); });
    if (SDK::canShowAdOnLevel("Settlement"))
        SDK::showAds(SDK::AdPlacement::Settlement, {}, secondsBetweenAds);
    state = State::Map;
    // Comes last, so that touches reach the map only when it is ready. It lifts the block set when
    // the mission began.
    activeTouch();
}

void UIManager::forbidTouch() {
    // Blocks are not counted: however often touch is forbidden, one `activeTouch` allows it again.
    if (touchBlocker) return;
    touchBlocker = SwallowLayer::create(blockerTouchPriority);
    addChild(touchBlocker, BlockerZ);
}

void UIManager::activeTouch() {
    removeAndForget(touchBlocker);
}

void UIManager::showTitleLayer() {
    if (titleLayer) return;
    titleLayer = TitleLayer::create();
    if (titleLayer) addChild(titleLayer, ScreenZ);
}

void UIManager::removeTitleLayer() {
    removeAndForget(titleLayer);
}

void UIManager::mapToTitleLayer() {
    FTUEManager::shared()->withdrawFtue(); // The map's lesson has nothing to point at on the title.
    hideMap();
    showTitleLayer();
    // The resources were loaded before the map could be reached, so the new title is told at once
    // instead of waiting for `onStart`.
    if (titleLayer) titleLayer->onLoadedUIResources();
}

// Asking for the state it is already in does nothing, so at most one test layer exists.
void UIManager::showTestLayer(bool shown) {
    if (!shown) return removeAndForget(testLayer);
    if (testLayer) return;

    if (TestLayer* layer = TestLayer::create()) {
        layer->setTouchPriority(testLayerTouchPriority);
        addChild(layer, ScreenZ);
        testLayer = layer;
    }
}

// Panels

void UIManager::showExitMission() {
    QuitPanel* question = QuitPanel::create();
    if (!question) return;
    question->setPanelForMission();
    // Staying needs no action. On leaving, the offer is looked up when the player answers, not
    // when the question opens, as it may have appeared in between.
    question->setCallback([this](bool leave) {
        if (!leave) return;
        GameManager::shared()->exitGame();
        // The moves may have run out behind the question, and none must be sold for a mission that is over.
        if (movesOffer) movesOffer->exit();
    });
    panels().addPanel(question, PanelManager::Blocking);
}

void UIManager::showMissionGoal(Callback done) {
    GoalPanel* goals = GoalPanel::create();
    SoundHelper::getInstance()->pauseBGM();
    SoundHelper::getInstance()->playEffect("g_enter_01");
    // If the panel could not be built, the callback runs at once, so the mission still starts and
    // the music paused above still comes back.
    showThen(goals, [done = std::move(done)] {
        // Runs before the music resumes: when entering a mission, this is where `startBoard`
        // chooses the board's music.
        if (done) done();
        SoundHelper::getInstance()->resumeBGM(false);
    });
}

// The offer is remembered so that `showExitMission` can close it. `closed` runs when it exits,
// whether or not the player has bought.
void UIManager::inGameShowAddStepPanel(Callback closed) {
    movesOffer = createMovesOffer(grantMoves);
    showThen(movesOffer, closed);
}

// Builds the offer without showing it, and returns null when the panel cannot be created. What a
// purchase brings is left to `onPaid`.
AddStepPanel* UIManager::createMovesOffer(std::function<void(int price, int moves)> onPaid) {
    AddStepPanel* offer = AddStepPanel::create();
    if (!offer) return nullptr;

    const int price = Config::at("noStep")["cash"].getInt(0);
    const int moves = Config::at("noStep")["moves"].getInt(0);
    offer->setPrice(price);
    offer->setMoves(moves);
    // Captures by value, so the price charged is the one shown, even if the configuration changes
    // while the offer is open.
    offer->setBuyCallback([=] {
        if (Application::shared()->getUserData()->subCash(price)) {
            ConsumeEffect::showCash(-price, offer->getPricePosition());
            // The moves are granted before the offer exits, so the callback waiting for its exit
            // finds them already added.
            if (onPaid) onPaid(price, moves);
            offer->onExitBegin();
        } else {
            // Too little cash: the offer stays open but paused behind the shop, and the player can
            // try again afterwards. `whileAlive` keeps the shop's callback from touching an offer
            // that has been closed in the meantime.
            offer->pause();
            BuyHelper::getInstance()->showBuyCashPanelAutoExit(
                rt::whileAlive(offer, [offer] { offer->resume(); }));
        }
    });
    return offer;
}

void UIManager::showDailyBonus() {
    // The server's answer can arrive while the title is still showing, so the icon waits for the
    // map.
    map().whenShown([] { DailyBonusHelper::getInstance()->showIconInMap(); });
}

// Passed on

void UIManager::showMap() {
    // Leaves `state` alone, as does `hideMap`; the methods that change screens set it themselves.
    map().showMap();
}

void UIManager::hideMap() {
    map().hideMap();
}

void UIManager::scrollMapToRegion(int region) {
    map().scrollMapToRegion(region);
}

void UIManager::moveBlockerFromRegion(unsigned region) {
    map().moveBlockerFromRegion(region);
}

void UIManager::cancelUsePayItem(GridType booster) {
    display().cancelUsePayItem(booster);
}

void UIManager::forbidPayItem(GridType booster) {
    display().forbidPayItem(booster);
}

void UIManager::activePayItem(GridType booster) {
    display().activePayItem(booster);
}

rt::Vec2 UIManager::getCollectItemPosition(GridType goal) const {
    return display().getCollectItemPosition(goal);
}

rt::Vec2 UIManager::getStepPosition() const {
    return display().getStepPosition();
}

rt::Vec2 UIManager::getStarPosition() const {
    return display().getStarPosition();
}

rt::Vec2 UIManager::getInfoBgPosition() const {
    return display().getInfoBgPosition();
}

// The booster makes no difference: the position of the whole bar is returned for each of them.
rt::Vec2 UIManager::getInGameBoosterPosition(GridType) const {
    return display().getBoosterBarPosition();
}

void UIManager::hideMissionUIBottom() {
    display().hideMissionUIBottom();
}

void UIManager::showMissionUIBottom() {
    display().showMissionUIBottom();
}

void UIManager::playStepBoosterAction() {
    display().playStepBoosterAction();
}

bool UIManager::isShowMissionUI() const {
    return display().isShowingMissionUI();
}
