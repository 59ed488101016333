/*
 * Builds a grid of buttons from a table of names and functions, and runs the matching function on
 * a tap. The table's order ties an entry to a numbered button of the layout, and init then renames
 * that button after the entry, so that a tap can be traced back by name. Most entries hand a panel
 * to the PanelManager through show or queue, while others go through the helper or controller of
 * their feature. An entry can also ask for the layer to close once its function has run.
 */
#include "game/gameui/layer/TestLayer.h"

#include "Config.h"
#include "engine/app/DataManager.h"
#include "engine/fontfactory/Font.h"
#include "engine/social/Social.h"
#include "engine/util/MTime.h"
#include "game/components/blocker/BlockerHelper.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/lives/AdvertisementUI.h"
#include "game/components/lives/EnergyHelper.h"
#include "game/components/mapNavigator/MapNavigatorPanel.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/rankUI/FriendInfoPanel.h"
#include "game/components/settlement/BeatFriendPanel.h"
#include "game/components/settlement/PassFriendPanel.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/gameui/panel/AddStepPanel.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/gameui/panel/QuitPanel.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/LayoutReader.h"

#include <algorithm>

namespace {

constexpr int levelFeed = 11;
constexpr int missionsInRegion = 10;
constexpr int sampleGate = 11;
constexpr GridType sampleBooster = -1031;
constexpr int displayZ = 100;
constexpr float captionSize = 30;
constexpr float timingSize = 40;

void show(PanelBase* panel) {
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

void queue(PanelBase* panel) {
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}

// The player's own id plays the friend, so the panels get an id that belongs to a real account
// when one is logged in.
std::string sampleFriend() {
    return DataManagerBase::getFacebookId();
}

// Shared by the two friend panels. The panel exits when postFeed returns true; otherwise it stays
// open, and the share button can be tapped again.
void queueWithSharing(FriendProgressPanel* panel, int rank) {
    panel->setMeRank(rank);
    panel->setShareCallback([panel] {
        if (Social::shared()->postFeed(levelFeed, {{"levelNum", "1"}}, true, {},
                                       panel->getShareBtnPosition()))
            panel->startExit();
    });
    queue(panel);
}

void passFriend() {
    PassFriendPanel* panel = PassFriendPanel::create();
    if (!panel) return;
    // The same id twice, to show the panel with a list of more than one friend.
    panel->setPassFriendList({sampleFriend(), sampleFriend()});
    panel->setMissionId(1);
    queueWithSharing(panel, 2);
}

void beatFriend() {
    BeatFriendPanel* panel = BeatFriendPanel::create();
    if (!panel) return;
    panel->setBeatedFriend({sampleFriend()}, "0");
    queueWithSharing(panel, 6);
}

// Parses mission 1 and binds the materials before it builds the mission interface. It gives up
// without a change to the interface when a board exists or the mission can't be parsed. The
// hideMissionUI entry is its counterpart.
void missionDisplay() {
    // The sample borrows the first mission, which would take the place of the one on the board.
    if (GameManager::shared()->getGridContainerNode()) return;
    if (!MissionManager::sharedManager()->missionParse(1)) return;
    ItemFactroy::getInstance()->bindMaterial();
    MissionController::getInstance()->initMissionUI(UIManager::shared()->getPanelLayer(), displayZ);
    MissionController::getInstance()->showMissionUI({});
}

void gate(int region) {
    BlockerHelper::getInstance()->showUnlockBlocker(region);
}

// One row of the table. The name serves as caption, widget name and search key, so it must be
// unique: the search stops at the first match. The functions are plain pointers, so a lambda in
// the table can't capture anything.
struct Sample {
    const char* name;
    void (*open)();
    bool closesLayer = false;
};

/// In the order of the layout's buttons.
constexpr Sample samples[] = {
    {"passFriend", passFriend, true},
    {"beatFriend", beatFriend, true},
    {"connectSuccess",
     [] { show(CommonPanel::createWithKey("FBSuccess_title", "FBSuccess_text", {}, {}, {})); }},
    {"connectFail", [] { show(CommonPanel::createWithText("uncomplete purchase", "FBFail_text")); }},
    {"buyLife", [] { EnergyHelper::getInstance()->showAddEnergyPanel(false); }},
    {"unlockBlocker", [] { gate(sampleGate); }},
    {"lastBlocker", [] { gate(DataManager::getAvilibleLevel() / missionsInRegion + 1); }},
    {"unlockBooster", [] { BoosterHelper::getInstance()->showUnlockBooster(sampleBooster); }},
    {"mapNavigator", MapNavigatorPanel::show},
    {"settlementSuccess", [] { queue(SettlementPanel::create(SettlementPanel::Type::Success)); }},
    {"settlementFailed", [] { queue(SettlementPanel::create(SettlementPanel::Type::Fail)); }},
    {"settlementRecommendBooster",
     [] { queue(SettlementPanel::create(SettlementPanel::Type::RecommendBoosters)); }},
    {"friendInfo", [] { show(rt::create<FriendInfoPanel>(sampleFriend(), 1)); }},
    {"dailyBonus(loginFB)", [] { DailyBonusHelper::getInstance()->showDailyBonusPanel(); }},
    {"missionUI", missionDisplay},
    {"hideMissionUI", [] { MissionController::getInstance()->hideMissionUI(); }},
    {"noStep(--afterMission)", [] { queue(UIManager::createMovesOffer({})); }},
    {"quitMission", [] { show(QuitPanel::create()); }},
    {"fitstGifts", [] {}},
    {"goalPanel", [] { show(AdvertisementUI::create()); }},
};

// Puts the caption on the button in one of two ways, chosen by the labelTestType setting: drawn
// through Font, or as a plain label with a picture behind it.
void addCaption(rt::Node& button, const char* text) {
    auto* label = rt::make<rt::Label>(text, "Arial", captionSize);
    button.addChild(label);
    if (Config::shared()->settings["labelTestType"] == "font")
        Font::createWithText(label, FacFont::FONT_WHITE, text);
    else
        label->addChild(rt::Sprite::fromFile("partical/autoMatch.png"), -1);
}

} // namespace

// Fails before anything is added to the layer when the layout can't be read. The time shown at the
// end covers reading the layout and binding the buttons, but not the label that displays it.
bool TestLayer::init() {
    rt::log("Texture atlases use no vertex arrays.");
    rt::log("Texture atlases use no triangle strips.");
    const std::uint32_t start = microTime();

    rt::ui::Widget* layout = rt::ui::readLayout("test.json");
    if (!layout) return false;
    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->addChild(layout);
    addChild(canvas);

    const LayoutView view(layout);
    // The index advances even when a button is missing, so the later entries keep their places:
    // the first entry takes btn00, the fourth btn03, whether or not btn01 exists.
    for (int i = 0; const Sample& sample : samples) {
        rt::ui::Widget* button = view.widget(rt::format("btn%02d", i++));
        if (!button) continue;
        // The rename must come before bindButton, which looks the button up by its new name, and
        // onClickListener later searches by that same name.
        button->setName(sample.name);
        addCaption(*button, sample.name);
        view.bindButton(sample.name, LayoutView::noSound, [this, button] { onClickListener(*button); });
    }
    view.bindButton("closeBg_btn", LayoutView::noSound, [this] { onTouchClose(); });

    const std::string timing = "TestLayer.init() used " + std::to_string(microTime() - start) + "ms";
    auto* label = rt::make<rt::Label>(timing, "Arial", timingSize);
    label->setPosition(size().centre());
    addChild(label);
    return true;
}

// The search result is used without a check for the end of the table. That holds because init
// binds this listener just to buttons it has named after an entry; a button bound to it in another
// way would need the check.
void TestLayer::onClickListener(const rt::ui::Widget& button) {
    // Names are compared as strings, because comparing the character pointers would compare
    // addresses.
    const Sample* sample =
        std::ranges::find(samples, button.name(), [](const Sample& s) { return std::string(s.name); });
    sample->open();
    // Closing comes last, since removing the layer can destroy it together with the button passed
    // in. The sample itself lives in the static table.
    if (sample->closesLayer) onTouchClose();
}
