/*
 * Gives developers buttons that change the player's data, the frame rate and two debug switches.
 * Amounts are typed into text fields and read by numberIn when a button is tapped. The switches
 * live in the config rather than in the panel, so showSwitches reads them back after each change
 * to bring the display up to date.
 */
#include "game/components/test/GoldFinger.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/social/Social.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "runtime/ui/TextField.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* animationPlacesKey = "map.debug_animPos";
constexpr const char* autoPassKey = "debug_autoPassMission";

// The config stores these numbers; an entry that is not set reads as No.
enum AutoPass { Lose = -1, No = 0, Win = 1 };

// The adjacent pieces join into one JSON text, so each must carry on exactly where the one before
// it stops.
constexpr const char* newPlayerSave =
    R"({"facebook_id":"","udata":{"block":false,"cash":0,"coin":0,"daily":{"days":0,"received":true},)"
    R"("energy":5,"autoAddEnergyTime":0,"ftue":[11,12],"max_energy":5,"nk":"","booster":{},"lvData":[],)"
    R"("unlockBlock":[],"lastDailyBonusTimeStamp":0,"unBlockList":[],"recvHeart":{},"sendHeart":{},)"
    R"("bragInfo":{},"turntableChips":0,"isFirstGiftAvailable":true,"isPermanentBoosterAvailable":false,)"
    R"("isFirstLoginFB":true,"purchaseCost":0,"lastADShowTime":0,"currentMapRegion":0},"isConnect":false,)"
    R"("isPlayMusic":true,"isPlayEffect":true,"bkData":{"data":{"0":{"bk":1,"id":[]}}}})";

UserData& player() {
    return *Application::shared()->getUserData();
}

} // namespace

bool GoldFinger::init() {
    if (!initWithLayout("goldFinger.ExportJson")) return false;
    bindButton("changeMission_btn", noSound, [this] { onChangeMission(); });
    bindButton("addCoin_btn", noSound, [this] { onAddCoin(); });
    bindButton("addGem_btn", noSound, [this] { onAddGem(); });
    bindButton("reset_btn", noSound, [this] { onReset(); });
    bindButton("closeBg_btn", noSound, [this] { onClose(); });
    // The layout may lack this button, so it is looked for before it is bound.
    if (optionalWidget("resetFTUE_btn")) bindButton("resetFTUE_btn", noSound, [this] { onResetFTUE(); });

    LayoutView(widget("autoPassMission")).bindButton("btn", noSound, [this] { onTouchedAutoPassMission(); });
    LayoutView(widget("map_animPos")).bindButton("btn", noSound, [this] { onTouchedMapAniMoveMode(); });
    showSwitches();

    const LayoutView heart(widget("heart"));
    for (const char* name : {"btn_add", "btn_sub"})
        heart.bindTap(name, noSound, [this, button = heart.widget(name)] { onTouchedHeartButtons(*button); });
    return true;
}

// Reads the leading number of a field: "12ab" gives 12 and "-3" gives -3. Empty text, a leading
// plus sign or a number too large for an int leaves the 0, as does a missing field.
int GoldFinger::numberIn(std::string_view field) const {
    int number = 0;
    if (const auto* typed = widget<rt::ui::TextField>(field))
        std::from_chars(typed->text().data(), typed->text().data() + typed->text().size(), number);
    return number;
}

void GoldFinger::showSwitches() {
    if (rt::Node* button = LayoutView(widget("map_animPos")).widget("btn"))
        button->setOpacity(Config::at(animationPlacesKey).getBoolean() ? 255 : 128);

    const int autoPass = Config::at(autoPassKey).getInt(No);
    if (auto* status = widget<rt::ui::TextField>("status"))
        status->setText(autoPass == Win ? "Win" : autoPass == Lose ? "Lose" : "No");
}

void GoldFinger::onAddCoin() {
    if (const int framesPerSecond = numberIn("coin_textfield"); framesPerSecond >= 1)
        UIManager::shared()->setFraquence(framesPerSecond);
}

// A negative number takes cash away: -5 becomes subCash(5). An empty field counts as 0 and so
// subtracts nothing.
void GoldFinger::onAddGem() {
    if (const auto cash = static_cast<float>(numberIn("gem_textfield")); cash >= 1)
        player().addCash(cash);
    else
        player().subCash(-cash);
}

void GoldFinger::onReset() {
    Social::shared()->logout(true);
    DataManagerBase& data = *Application::shared()->getDataManager();
    // A copy, taken before deserialize replaces the player's data. The blank save is then stored
    // and loaded again under this same identity.
    const UserData::SocialInfo identity = player().getSocialInfo();
    data.deserialize(newPlayerSave);
    data.saveAs(identity);
    data.loadWithId(identity);
}

void GoldFinger::onResetFTUE() {
    constexpr int gift = 100;
    PickItem::getInstance()->pickCash(gift);
}

// One handler serves both heart buttons: the amount is the tag of the tapped button, so its size
// and sign come from the layout.
void GoldFinger::onTouchedHeartButtons(const rt::Node& button) {
    player().addEnergy(button.tag());
}

void GoldFinger::onTouchedMapAniMoveMode() {
    Config::edit(animationPlacesKey).set(!Config::at(animationPlacesKey).getBoolean());
    showSwitches();
}

void GoldFinger::onTouchedAutoPassMission() {
    const int autoPass = Config::at(autoPassKey).getInt(No);
    // Each tap moves one step round the circle No, Win, Lose and back to No.
    Config::edit(autoPassKey).set(autoPass == No ? Win : autoPass == Win ? Lose : No);
    showSwitches();
}

void GoldFinger::onChangeMission() {
    const int lastWon = numberIn("mission_textfield");
    // Only negative numbers are refused. An empty field reads as 0 and goes on, and a number above
    // HighestLevel is cut down to it.
    if (lastWon < 0) return;

    player().setScore(1, std::min(lastWon, UserData::HighestLevel), {.score = 100, .stars = 1});
    TipsManager::shared()->showTips("Warning", "Only change the last level data on sever.",
                                    Config::designSize.centre(), 1, -1);
    exit();
}
