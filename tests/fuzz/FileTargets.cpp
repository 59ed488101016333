/*
 * Feeds the game with mutated saves, levels, language documents, layouts and armatures. Each
 * target joins a name, the samples to start from and a function that takes one input. Most of
 * these functions stop when the parser turns the text down; otherwise they put the result to use
 * on the map, the board or the scene, since a wrong value may do harm only there. The slow parts
 * run only for inputs that are chosen. The game's singletons and the scene are shared by all
 * inputs, so boards, widgets and cached files are taken away again after use.
 */
#include "Config.h"
#include "desktop/bot/Advisor.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/app/UpdateUtil.h"
#include "engine/util/Base64.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/MRandom.h"
#include "engine/util/Scramble.h"
#include "game/components/missionUI/MissionController.h"
#include "game/data/Mission.h"
#include "game/grid/GridContainer.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"
#include "tests/fuzz/Stage.h"
#include "tests/support/Finger.h"

namespace fuzz {
namespace {

// Saves.

enum SaveRoute { SaveDocument, SaveFile, LastPlayer, SaveRouteCount };

// The samples use this id too, in the booster table of the saves and for the item named Claw.
constexpr int claw = -1010;
constexpr const char* sampleSave = R"({"udata":{"id":"","partner":"","cash":12,"coin":340.0,
"daily":{"days":2,"has_get_today":false,"remain_seconds":60},"energy":2,"autoAddEnergyTime":1699990000,
"ftue":[11,12],"max_energy":5,"nk":"","booster":{"-1010":3},"lvData":[{"score":900,"stars":2}],
"unlockBlock":[["7101"]],"lastDailyBonusTimeStamp":1699900000,"unBlockList":[true],"recvHeart":{"7101":1},
"sendHeart":{"7101":1699999000},"askHeart":{"7102":2},"bragTime":1700000000,"bragTimes":1,"shareTime":1700000000,
"shareTimes":1,"turntableChips":4,"isFirstGiftAvailable":true,"isPermanentBoosterAvailable":false,
"purchaseCost":0.99,"lastADShowTime":0,"currentMapRegion":1,"comsumedMoney":3,"chipClaimedComsumedMoney":1,
"purchasedGiftPackages":[1],"currentGiftPackage":-1},"isPlayMusic":true,
"bkData":{"data":{"20":{"bk":1,"id":["7101","1000"]}}}})";

// Takes the document by value because the XOR works in place. Base64 has to come second: the XOR
// can yield any byte, and the result is stored as a string.
std::string scramble(std::string document) {
    util::cryptoXOR(document, UpdateUtil::cryptoKey());
    return util::base64::encode(document);
}

Samples saveSamples() {
    const std::string shortSave = R"({"udata":{"coin":5,"energy":1,"max_energy":6,"booster":{"-1010":1}}})";
    // The leading digit picks the route. A save on route 0 is readable JSON that feedSave
    // scrambles itself, so that mutations reach the values; on route 1 the text is already in its
    // stored form, and mutations hit the decoding instead.
    return {std::string("0") + sampleSave, "0" + shortSave, "1" + scramble(shortSave),
            R"(2{"partner":"tango","id":"7001"})"};
}

void playALittle(UserData& data) {
    data.update();
    data.subEnergy();
    data.getMaxEnergyTime();
    data.addEnergy(2);
    data.addCoin(100);
    data.subCash(1);
    data.addTurntableChips(1);
    // Stocks up first, so that useBooster has something to take even when the save lists no
    // booster.
    data.addBoosterNumber(claw, 3);
    data.useBooster(claw);
    data.saveSendHeartTime("7101");
    data.saveBragTime("7101");
    data.saveShareTime();
    data.setScore(data.getMaxPlayableLevel(), {1000, 1}, true);
    data.addBlockFriend(2, "7102");
}

void feedSave(const std::string& input) {
    const auto [route, text] = Routed(input, SaveRouteCount);
    DataManager& manager = *MainApplication::sharedApp()->getDataManager();
    // With no last id the manager loads from the key of an empty SocialInfo, where two of the
    // routes put their text. This must come before the store below, because the LastPlayer route
    // writes the last id itself.
    manager.saveLastId({});
    DataManager::setStringForKey(route == LastPlayer ? Config::LastID : UserData::SocialInfo().asSaveKey(),
                                 route == SaveDocument ? scramble(text) : text,
                                 DataManager::PathType::Documents);
    manager.loadWithLastId();
    if (chosen(input, 20'000)) visitMap();
    playALittle(player());

    const unsigned levelsWon = player().getMaxLevel();
    if (!manager.saveAs(player().getSocialInfo())) return;
    // Empties the player in memory, so that the level compared below can only come from what
    // saveAs wrote.
    player().clearAllData();
    manager.loadWithLastId();
    require(player().getMaxLevel() == levelsWon, "a save that the game wrote can be read again");
}

// Levels.

Samples levelSamples() {
    // Layouts end in .json as well, so it takes the key to tell the levels from them.
    return packFiles(".json", "\"gameMode\"");
}

void searchModel(Mission& mission) {
    // Whole division: 9 columns give column 4, and a single one gives column 0.
    const Coordina centre{mission.getMaxCol() / 2, mission.getMaxRow() / 2};
    MissionManager::sharedManager()->checkTasks();
    MissionManager::sharedManager()->findCommingGrid(centre.col, centre.row);
    mission.checkEliminate();
    mission.getBombCrossHitList(centre);
    if (mission.checkMissionClear())
        for (const CoordinaList& group : mission.getClearViewWith2Array(centre))
            mission.getClearModeByClearList(group, centre);
}

/// Waits for so long only: a level of one colour may rightly never come to rest. The mission may end
/// meanwhile, and once its banner has gone the game is back on the map without a board.
const GridContainer* awaitTurn() {
    // The board is asked for anew in every round, because a frame may end the mission and take the
    // board away. After 100 frames of 0.1, or 10 seconds of game time, the wait is given up. The
    // caller gets null in both cases and stops playing.
    for (int frame = 0;; ++frame) {
        const GridContainer* board = GameManager::shared()->getGridContainerNode();
        if (!board || board->isWaitingForPlayer()) return board;
        if (frame == 100) return nullptr;
        skipFrames(1, 0.1f);
    }
}

void playOnBoard(const Mission& mission) {
    GameManager& game = *GameManager::shared();
    // A fixed seed, set before the game is built, makes the same input play the same way again,
    // without which a failure could not be repeated.
    MRandom::setSeed(1);
    game.initGame();
    game.startGame([] {});
    for (int move = 0; move < 3; ++move) {
        const GridContainer* board = awaitTurn();
        if (!board) break;
        const auto swaps = desktop::Advisor(mission).swaps();
        if (swaps.empty()) break;
        test::finger::swipe(board->cellWorldPosition(swaps.front().from),
                            board->cellWorldPosition(swaps.front().to), 1);
    }
    draw(*rt::Director::shared().scene());
    // The mission UI, the tutorial and the game belong to singletons, so whatever stayed open here
    // would still be there for the next input.
    MissionController::getInstance()->hideMissionUI();
    FTUEManager::shared()->withdrawFtue();
    game.cleanGame();
}

void feedLevel(const std::string& input) {
    MissionManager& manager = *MissionManager::sharedManager();
    Mission* mission = manager.missionParseText(input, "fuzzed");
    if (!mission) return;
    searchModel(*mission);
    // The search may have changed its mission, as it takes it by a reference that is not const.
    // The board therefore starts from a second parse of the same text.
    if (chosen(input, 500)) playOnBoard(*manager.missionParseText(input, "fuzzed"));
}

// Language documents.

Samples languageSamples() {
    return {
        R"(<?xml version="1.0" encoding="UTF-8"?><infos>
<booster><item id="-1010" type="1" lv="7" name="Claw" des="Grabs" useCount="2" count="3" cash="9" coin="0"/></booster>
<feeds><item id="1" title="Level {lv}" desc="Won" pic="a.png"/></feeds>
<regionReward><item id="2" cash="5" name="Reef"/></regionReward>
<multilingual><lanmark key="Greeting" value="{name} has {num} &amp; more"/></multilingual></infos>)",
        R"(<infos><ftue><item id="11" level="1" con="1" delay="0.3" trigger="1" layout="101" disable="0.5">
<layer other="100,200;1,0,1|0,1,0" dialogue="0,0;176,160,490,124" pet="1" text="Swap" hand="1;90,80"/>
<layer rects="10,20,300,90"/></item><item id="12" level="1" delay_close="1" command="x">
<layer circles="300,400,72" arrow="2;50,60"/><layer ellipses="5,6,70,80"/></item></ftue></infos>)"};
}

void showTutorial(const Language& texts) {
    constexpr std::size_t mostSteps = 3;
    FTUEManager& tutorial = *FTUEManager::shared();
    // Hands the steps of the text just loaded to the tutorial, which would otherwise still have
    // those from before.
    tutorial.loadFtueData();
    for (std::size_t step = 0; step < std::min(texts.getAllFtue().size(), mostSteps); ++step) {
        tutorial.resetRect(texts.getAllFtue()[step].id, {});
        tutorial.controlFtue(texts.getAllFtue()[step].id);
        skipFrames(3, 0.5f);
        draw(*rt::Director::shared().scene());
        test::finger::tap({100, 100});
        // Each step is withdrawn before the next one starts, so that no two of them are on screen
        // together.
        tutorial.withdrawFtue();
    }
}

void feedLanguage(const std::string& input) {
    Language& texts = *Application::shared()->getLanguage();
    if (!texts.LoadXml(input)) return;
    // The value given for name is itself a placeholder, so a text such as "{name} has {num}" also
    // tries what happens when a replacement brings in something that looks replaceable.
    for (const auto& [key, text] : texts.getAllValue())
        texts.getReplacedValue(key, {{"name", "{num}"}, {"num", "3"}});
    for (const GoodsInfo& goods : texts.getAllGoods()) {
        player().addBoosterNumber(goods.id, goods.count);
        player().subCash(goods.cash);
        player().useBooster(goods.id);
    }
    if (chosen(input, 100)) showTutorial(texts);
}

// Layouts and armatures.

Samples layoutSamples() {
    Samples samples = packFiles(".json", "\"widgetTree\"");
    samples.push_back(
        R"({"widgetTree":{"options":{"name":"a","fill":true,"clip":true,"backgroundColor":"#102030"},"children":[
{"type":"ScrollView","options":{"width":200,"height":300,"innerHeight":900,"horizontal":false},"children":[{"type":"CheckBox"}]},
{"type":"PageView","options":{"width":300,"height":200,"pin":[0.5,0.5]},"children":[{},{"type":"TextField","options":{"text":"a"}}]},
{"type":"Label","options":{"text":"Hi","fontSize":20,"width":90,"height":30,"align":"left"}}]}})");
    return samples;
}

void feedLayout(const std::string& input) {
    // Only a label, under which the parser files the actions of the layout. Playing them and
    // forgetting them must use the same one, and since it is the same for every input, leaving out
    // the forgetting would let old actions meet a new layout.
    const std::string file = "fuzzed.json";
    const rt::Ref<rt::ui::Widget> root = rt::ui::parseLayout(input, file);
    if (!root) return;

    rt::Director::shared().scene()->addChild(root);
    JsonHelper::Document document;
    document.parse(input);
    // The names of the actions are read from the text itself, by a second parse, since the widget
    // tree does not hand them out here. The root is in the scene by now, so the actions have
    // living widgets to move.
    for (const auto& [name, action] : document["actions"].members()) rt::ui::LayoutAction::play(file, name);
    skipFrames(2, 0.2f);
    draw(*root);
    root->remove();
    rt::ui::LayoutAction::forget(file);
}

Samples armatureSamples() {
    return packFiles(".ExportJson", "\"armatures\"");
}

void animate(const std::string& name) {
    constexpr int mostMovements = 3;
    const rt::Ref armature = rt::make<rt::Armature>(name);
    rt::ArmatureAnimation& animation = armature->animation();
    // The handlers do nothing, but with them set the animation has someone to report its events
    // to.
    animation.onFrameEvent = [](auto&&...) {};
    animation.onMovementEvent = [](auto&&...) {};
    rt::Director::shared().scene()->addChild(armature);
    for (int movement = 0; movement < std::min(animation.movementCount(), mostMovements); ++movement) {
        // The first movement starts without blending, the next ones with 1 and 2 frames of it. One
        // drawing is made early in the movement, and a whole second then carries it further.
        animation.play(movement, {.blendFrames = movement});
        skipFrames(1, 0.2f);
        draw(*armature);
        skipFrames(1, 1);
        animation.currentFrame();
    }
    armature->remove();
}

void feedArmature(const std::string& input) {
    const std::string file = "armature/fuzzed.ExportJson";
    if (!rt::ArmatureCache::shared().parse(input, file)) return;
    JsonHelper::Document document;
    document.parse(input);
    // Every armature named in the text is built through the cache, so the file may be unloaded
    // only after the last of them.
    for (const JsonView armature : document["armatures"].elements()) animate(armature["name"].asString());
    rt::ArmatureCache::shared().unload(file);
}

} // namespace

const Target saves{"saves", saveSamples, feedSave};
const Target levels{"levels", levelSamples, feedLevel};
const Target language{"language", languageSamples, feedLanguage};
const Target layouts{"layouts", layoutSamples, feedLayout};
const Target armatures{"armatures", armatureSamples, feedArmature};

} // namespace fuzz
