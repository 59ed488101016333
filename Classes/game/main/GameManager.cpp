#include "game/main/GameManager.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/extensions/VisibleRect.h"
#include "engine/util/TimeTween.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/data/Mission.h"
#include "game/grid/BackBoxBorder.h"
#include "game/grid/Floor.h"
#include "game/grid/GridContainer.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/EffectManager.h"
#include "game/main/GameLayer.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Sprite.h"

namespace {

enum ZOrder { FrameZ = 0, EffectBottomZ = 1, GameLayerZ = 2, EffectTopZ = 3 };

constexpr int frameTag = 1;
constexpr int frameImageSide = 150;
constexpr unsigned framePieces = 512;
/// The display takes more room above the board than below it.
constexpr float boardBelowCentre = 35;
constexpr float backdropFadeTime = 1;

constexpr float outlineLapTime = 1.5f;
constexpr float outlineTension = 1;
constexpr unsigned outlineParticles = 500;

constexpr const char* eventOwner = "GameManager";

Mission* currentMission() {
    return MissionManager::sharedManager()->getMission();
}

} // namespace

GameManager* GameManager::shared() {
    static auto& instance = *new GameManager;
    return &instance;
}

void GameManager::onInit() {
    isInitialised = false;
    backBoxBorder = nullptr;
    floors = nullptr;

    const auto add = [this](auto* layer, ZOrder z) {
        layer->setAnchor({0, 0});
        addChild(layer, z);
        return layer;
    };
    effectBottom = add(rt::make<rt::Layer>(), EffectBottomZ);
    gameLayer = add(GameLayer::create(), GameLayerZ);
    effectTop = add(rt::make<rt::Layer>(), EffectTopZ);
}

void GameManager::initGame() {
    if (!std::exchange(isInitialised, true)) createScenery();
    hasExited = false;
    performIsMissionCompleteEvent(false);
    EffectManager::shared()->bindMaterial();
    ItemFactroy::getInstance()->bindMaterial();
    MissionController::getInstance()->initMissionUI(gameLayer, GameLayer::Display);
}

void GameManager::createScenery() {
    const Config::GridCofig& tuning = Config::shared()->getGridCofig();
    backBoxBorder = BackBoxBorder::create(frameImageSide, frameImageSide, tuning.TiledWidth,
                                          tuning.TiledHeight, "tile", "tile", framePieces, false);
    if (backBoxBorder) addChild(backBoxBorder, FrameZ, frameTag);

    backGround = rt::Sprite::fromFile("back.jpg");
    if (!backGround) return;
    backGround->setScale(Config::getScaleFor(Config::ScaleType::Scene, backGround->size()));
    backGround->setPosition(rt::windowSize().centre());
    backGround->setOpacity(0);
    gameLayer->addChild(backGround, GameLayer::Background, GameLayer::Background);
}

void GameManager::startGame(std::function<void()> started) {
    Mission* mission = currentMission();
    if (!RT_ASSERT(mission && MissionManager::sharedManager()->getDataHelper(), "mission data is error!"))
        return;

    hasExited = false;
    setGameStatus(STATUS_IDLE);
    GridContainer* board = createBoard();
    fitFrame(*board, *mission);
    layFloors(*board, *mission);
    board->doFillAnimalContainer(mission->getMissionMatrix());
    MissionController::getInstance()->showMissionUI(std::move(started));

    tracker.onStart(mission->getId(), MapController::getInstance()->getPlayableMissionID());
    AppEvent::add(AppEvent::BoosterUsed, eventOwner, [this](AppEvent* event) {
        if (event->attr("act") == "use") tracker.onUsedItem(1);
    });
    // The banner and the bonus run take seconds, and the phone may end a game in the background.
    AppEvent::add(AppEvent::Background, eventOwner, [this](AppEvent*) {
        if (isMissionComplete && !hasExited) SettlementHelper::getInstance()->keepDeclaredWin();
    });
}

GridContainer* GameManager::createBoard() {
    GridContainer* board = GridContainer::create();
    board->onInitContainer();
    board->setPosition(VisibleRect::getVisibleRect().size().centre() - board->size().centre() -
                       rt::Vec2(0, boardBelowCentre));
    gameLayer->addChild(board, GameLayer::Board, GameLayer::Board);
    return board;
}

void GameManager::fitFrame(const GridContainer& board, const Mission& mission) {
    if (!backBoxBorder) return;
    const Config::GridCofig& tuning = Config::shared()->getGridCofig();
    backBoxBorder->refresh(mission.filterBackBoxBgMatrix());
    backBoxBorder->setVisible(true);
    backBoxBorder->setPosition(board.position() + rt::Vec2(tuning.RIM_W - backBoxBorder->getOffsetX(),
                                                           tuning.RIM_H - backBoxBorder->getOffsetY()));
    backBoxBorder->getContourPoint(true);
}

void GameManager::layFloors(const GridContainer& board, const Mission& mission) {
    floors = rt::make<rt::Node>();
    floors->setPosition(board.position());
    floors->setSize(board.size());
    gameLayer->addChild(floors, GameLayer::Floors, GameLayer::Floors);
    doFillFloors(mission.getBgMatrix());
}

void GameManager::doFillFloors(const std::vector<std::vector<SafeValueT<int>>>& floorHitPoints) {
    const GridContainer* board = getGridContainerNode();
    if (!board || !floors) return;
    for (int row = 0; row < std::ssize(floorHitPoints); ++row) {
        for (int col = 0; col < std::ssize(floorHitPoints[row]); ++col) {
            if (floorHitPoints[row][col] <= 0) continue;
            Floor* floor = Floor::create(floorHitPoints[row][col]);
            floor->setCoordina(col, row);
            floor->setPosition(board->cellPosition({col, row}));
            floors->addChild(floor);
        }
    }
}

/// Whatever the board was waiting for will not come now, the end of its hold on touch included.
void GameManager::stopBoard() {
    if (GridContainer* board = getGridContainerNode(); board && !board->getForceQuit()) {
        board->setForceQuit(true);
        UIManager::shared()->activeTouch();
    }
    EffectManager* effects = EffectManager::shared();
    effects->rainbow(false);
    effects->unselectEffect();
    effects->removeSelectAllEffect();
}

void GameManager::exitGame() {
    // The player can confirm the quit dialog after the board has ended the mission behind it.
    if (!currentMission() || std::exchange(hasExited, true)) return;
    stopBoard();
    // Boosters that a hasty quit came before must not turn up in the next mission.
    MissionManager::sharedManager()->clearFrontBooster();

    const bool met = MissionManager::sharedManager()->checkTasks();
    currentMission()->setTaskState(met ? Mission::TaskState::Met : Mission::TaskState::NotMet);
    MissionController::getInstance()->hideMissionUI();

    SettlementHelper* settlement = SettlementHelper::getInstance();
    settlement->doSettlement();
    const auto& result = settlement->getSettlementInfo();
    tracker.onEnded(result.missionId, result.stars, met);
    AppEvent::remove(AppEvent::BoosterUsed, eventOwner);
    AppEvent::remove(AppEvent::Background, eventOwner);
}

void GameManager::cleanGame() {
    stopBoard();
    TimeTween::getInstance()->reset();
    EffectManager::shared()->removeOutline(effectTop, OutlineEffect::Outline::LineFrame, true);
    if (backBoxBorder) backBoxBorder->clear();
    // A quit during the bonus run leaves it showing, and it would cover the map.
    if (backGround) {
        backGround->stopActions();
        backGround->setOpacity(0);
    }
    effectBottom->removeChildren();
    if (floors) std::exchange(floors, nullptr)->remove();
    gameLayer->removeChildWithTag(GameLayer::Board);
    effectTop->removeChildren();
}

void GameManager::setGameStatus(GameStatus status) {
    gameStatus = status;
    UIManager* ui = UIManager::shared();
    switch (status) {
    case STATUS_IDLE:
    case STATUS_RESERVED_2:
    case STATUS_LEAVING: ui->activeTouch(); break;
    case STATUS_RESERVED_1:
    case STATUS_SHUFFLE:
    case STATUS_LEVEL_END:
    case STATUS_POWER_UP_CLEAN:
    case STATUS_RESERVED_8:
    case STATUS_WON:
    case STATUS_SHUFFLE_FAILED: ui->forbidTouch(); break;
    case STATUS_GRAND_FINALE: ui->hideMissionUIBottom(); break;
    case STATUS_GRAND_FINALE_DONE:
        ui->showMissionUIBottom();
        if (backBoxBorder) backBoxBorder->runFadeAction(backdropFadeTime, true);
        if (backGround) backGround->run(rt::act::fadeOut(backdropFadeTime));
        break;
    case STATUS_AUTO_MATCH_REWARD:
    case STATUS_ADD_STEP_OFFER: break;
    }
}

bool GameManager::usePayItem(GridType booster) {
    GridContainer* board = getGridContainerNode();
    return board && currentMission()->getStatusIsStatic() && board->usePayItem(booster);
}

void GameManager::unUsePayItem() {
    if (GridContainer* board = getGridContainerNode()) board->unUsePayItem();
}

void GameManager::releaseAllFrontBooster() {
    if (GridContainer* board = getGridContainerNode()) board->releaseAllFrontBooster();
}

void GameManager::grandFinal() {
    if (GridContainer* board = getGridContainerNode()) board->grandFinal();
}

rt::Rect GameManager::playSelectBoosterAction() {
    GridContainer* board = getGridContainerNode();
    if (!board) return {};
    EffectManager::shared()->addOutline(board, outlineLapTime, outlineTension, OutlineEffect::Outline::Rim,
                                        outlineParticles, effectTop);
    return board->bounds();
}

void GameManager::removeSelectBoosterAction() {
    EffectManager::shared()->removeOutline(effectTop, OutlineEffect::Outline::Rim, false);
}

unsigned GameManager::setIsMissionCompleteListener(MissionCompleteListener listener) {
    return missionCompleteListeners.add(std::move(listener));
}

void GameManager::performIsMissionCompleteEvent(bool complete) {
    isMissionComplete = complete;
    missionCompleteListeners.perform(
        [complete](unsigned id, const MissionCompleteListener& listener) { listener(id, complete); });
}

void GameManager::pushViewWorkFlow(SerialWork work) {
    viewWorkFlow.push(std::move(work));
}

GridContainer* GameManager::getGridContainerNode() const {
    return gameLayer ? gameLayer->getBoard() : nullptr;
}

rt::Vec2 GameManager::getGridContainerPostion() const {
    const GridContainer* board = getGridContainerNode();
    return board ? board->position() : rt::Vec2(0, 0);
}
