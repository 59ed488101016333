/*
 * Decides whether a gate between regions is open and runs the panels shown at a closed one.
 * `showUnlockBlocker` picks between the gate panel and the offer of new levels and hands the
 * choice to the panel manager. The gate panel is refilled from the player's data whenever block
 * data or the login changes, and each refill renews `prepared`, against which a cash payment is
 * checked. Opening by friends or stars is recorded when the panel exits, while new levels are
 * fetched through `Update`, whose callbacks drive the other panel.
 */
#include "game/components/blocker/BlockerHelper.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/app/Update.h"
#include "engine/app/UserData.h"
#include "engine/platform/Platform.h"
#include "engine/social/Social.h"
#include "game/components/blocker/GetNewLevel.h"
#include "game/components/blocker/UnlockBlockerPanel.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/UIManager.h"
#include "game/sdk/Tracker.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace {

constexpr int gateOpenedFeed = 9;

UserData& player() {
    return *Application::shared()->getUserData();
}

/// What a gate asks for, and how far the player has come with it.
struct Gate {
    int lastLevel() const { return region * LocalServer::LevelsPerRegion; }
    const LocalServer::BlockData& record() const { return player().getBlockData(region); }

    int friendsNeeded() const {
        return rules()["friendNumForRegion"][region].getInt(rules()["defaultFriendNum"].getInt(0));
    }
    int friendsMissing() const {
        // Each id in the record fills one place. With 3 friends needed and 1 id there, 2 are
        // missing, and the price is twice `cashOfEach`.
        return std::max(friendsNeeded() - static_cast<int>(record().ids.size()), 0);
    }
    int price() const { return std::max(rules()["cashOfEach"].getInt(0) * friendsMissing(), 0); }

    int starsNeeded() const { return rules()["star"][region].getInt(0); }
    // Counts every level from the first up to this gate, not just those of its own region.
    int stars() const {
        int sum = 0;
        for (int level = 1; level <= lastLevel(); ++level) sum += player().getScore(level).stars;
        return sum;
    }
    bool hasEnoughStars() const { return stars() >= starsNeeded(); }

    static const LuaVal& rules() { return Config::at("unlockBlocker"); }

    int region;
};

void showUnlocked(UnlockBlockerPanel& panel) {
    panel.setIsUnlocked(true);
    panel.setTitle("UnlockBlocker_title_unlocked");
    panel.setExplantation("UnlockBlocker_exlpantation_unlocked");
}

void shareOpening(UnlockBlockerPanel& panel) {
    const int region = panel.getRegion();
    const Social::Parameters parameters{
        {"mapName", Application::shared()->getLanguage()->getRegionReward(region).name},
        {"region", std::to_string(region)}};
    // A post that does not succeed leaves the panel open, so the player can share again or close
    // it.
    const auto closeWhenPosted = rt::whileAlive(&panel, [&panel](Partner::Action* post) {
        if (post->succeeded()) panel.close();
    });
    Social::shared()->postFeed(gateOpenedFeed, parameters, true, closeWhenPosted,
                               panel.getShareBtnPosition());
}

/// One that is still waiting for its turn leaves the queue without a show.
void dismiss(PanelBase* panel) {
    if (!panel) return;
    if (panel->isRunning())
        panel->close();
    else
        panel->exit();
}

float downloadedRatio(const Update::Action& run) {
    // Goes by bytes once their total is known, otherwise by files: 3 saved out of 12 give 0.25. An
    // empty list gives 0 instead of a division by zero.
    if (run.totalBytes != 0) return static_cast<float>(run.doneBytes) / static_cast<float>(run.totalBytes);
    return run.files.empty()
               ? 0
               : static_cast<float>(run.savedFiles.size()) / static_cast<float>(run.files.size());
}

} // namespace

BlockerHelper* BlockerHelper::getInstance() {
    static auto* instance = new BlockerHelper;
    return instance;
}

BlockerHelper::BlockerHelper() {
    UIManager::shared()->addListener(this);
    // A login may bring another player's data, whose gate the panel must show; a logout changes its words.
    AppEvent::add(AppEvent::SocialLoginState, "BlockerHelper", [this](AppEvent*) {
        if (gatePanel) updateUnlockBlockerPanel(*gatePanel);
    });
}

bool BlockerHelper::getIsUnlocked(int region) const {
    const Gate gate{region};
    const auto won = static_cast<int>(player().getMaxLevel());
    // The test for region 0 or less comes first, so no record is looked up for it. With ten levels
    // to a region, gate 2 counts as open from a highest level of 21, whatever its record says.
    if (region <= 0 || gate.record().unlocked || won > gate.lastLevel()) return true;
    // A gate that asks for no friends opens as soon as its last level is reached: at 20 for gate
    // 2, but not at 19.
    return gate.friendsNeeded() <= 0 && won == gate.lastLevel();
}

void BlockerHelper::showUnlockBlocker(int region) {
    PanelBase* panel = nullptr;
    // Levels exist behind the gate, so it can be opened; otherwise there is nothing to open it to,
    // and new levels are offered. The previous panel of the same kind is dismissed first, as one
    // pointer for each kind is all that is kept.
    if (Gate{region}.lastLevel() < DataManager::getAvilibleLevel()) {
        dismiss(gatePanel);
        panel = initUnlockBlockerPanel(region);
    } else {
        dismiss(newLevelPanel);
        panel = initGetNewLevelPanel();
    }
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}

void BlockerHelper::onUserDataChange(UserDataType type) {
    if (type == UserDataType::BlockData && gatePanel) updateUnlockBlockerPanel(*gatePanel);
}

UnlockBlockerPanel* BlockerHelper::initUnlockBlockerPanel(int region) {
    UnlockBlockerPanel* panel = Gate{region}.friendsNeeded() > 0 ? UnlockBlockerPanel::create() : nullptr;
    if (!panel) return nullptr;

    gatePanel = panel;
    // Has to come before the first update, which asks the panel for its region.
    panel->setRegion(region);
    panel->setUnlockCallback([this, panel] { unlockByCash(*panel); });
    panel->setstarUnlockCallback([this, panel] { unlockByStars(*panel); });
    panel->setAskFriendCallback([region] { Social::shared()->askBlockHelp(region, {}); });
    panel->setContinueCallback([panel] { shareOpening(*panel); });
    panel->addExitEvent([this, panel] { onGatePanelExit(*panel); });
    updateUnlockBlockerPanel(*panel);
    return panel;
}

void BlockerHelper::updateUnlockBlockerPanel(UnlockBlockerPanel& panel) {
    const Gate gate{panel.getRegion()};
    const bool unlocked = gate.friendsMissing() == 0;
    // Taken together with what the panel is about to show. `unlockByCash` compares owner and ids
    // with the current data and charges this price, so each refill of the panel must renew it.
    prepared = {gate.price(), gate.friendsMissing(), player().getSocialInfo(), gate.record().ids};

    panel.setNeedPhotoSize(gate.friendsNeeded());
    // Places count from 1. Those with an id show that friend, and the rest up to `MaxPhotos` show
    // just whether the gate is open.
    int place = 1;
    for (const std::string& id : gate.record().ids) panel.setPhotoUnlockState(place++, id);
    while (place <= UnlockBlockerPanel::MaxPhotos) panel.setPhotoUnlockState(place++, unlocked);

    panel.setPrice(gate.price());
    panel.setStarNumLbf(rt::format("%d/%d", gate.stars(), gate.starsNeeded()));
    panel.setStarUnlockButtonTouchEnable(gate.hasEnoughStars());
    // Set in both cases, because a login can turn a panel that showed an open gate into one for a
    // closed gate.
    panel.setIsUnlocked(unlocked);

    if (unlocked) return showUnlocked(panel);
    panel.setTitle("UnlockBlocker_title_notUnlock");
    panel.setExplantation(Social::shared()->isLogined(true) ? "UnlockBlocker_exlpantation_connectFB"
                                                            : "UnlockBlocker_explantation_noConnectFB",
                          {{"num", std::to_string(gate.price())}});
}

void BlockerHelper::unlockByCash(UnlockBlockerPanel& panel) {
    const Gate gate{panel.getRegion()};
    // Whatever changed the gate unseen since the panel was prepared, the player pays only what is shown.
    if (prepared.owner != player().getSocialInfo() || prepared.ids != gate.record().ids)
        return updateUnlockBlockerPanel(panel);

    const int price = prepared.price;
    // Without enough cash the offer to buy some is shown, and the gate stays as it was. Everything
    // below relies on the payment having been made.
    if (!player().subCash(static_cast<float>(price)))
        return BuyHelper::getInstance()->showBuyCashPanelAutoExit({});

    Tracker::onConsume(Tracker::ConsumeType::RegionGate, std::to_string(gate.region), 0, price,
                       gate.lastLevel());
    UIManager::shared()->moveBlockerFromRegion(gate.region);
    ConsumeEffect::showCash(-price, panel.getPricePosition());
    // Passes the number of friends that the price was worked out for, not a fresh count.
    player().buyBlock(gate.region, prepared.missing, LocalServer::BlockData::PaidWithCash);
}

void BlockerHelper::unlockByStars(UnlockBlockerPanel& panel) {
    const Gate gate{panel.getRegion()};
    if (!gate.hasEnoughStars()) return;
    // Kept for `onGatePanelExit`, and set before the player's data is touched, since a change
    // there can call back into this class.
    starUnlocked = true;
    showUnlocked(panel);
    player().starUnlockBlock(gate.region, gate.friendsMissing());
}

void BlockerHelper::onGatePanelExit(const UnlockBlockerPanel& panel) {
    // A panel that was replaced may exit after its successor has been stored, and must not clear
    // the pointer to it.
    if (gatePanel == &panel) gatePanel = nullptr;
    const Gate gate{panel.getRegion()};
    // The exchange stands first, so the flag is reset on every exit and cannot open the next gate.
    // The stars are counted again because the player's data may have changed since the press.
    const bool byStars = std::exchange(starUnlocked, false) && gate.hasEnoughStars();
    // Skips a gate that is recorded as unlocked already, so closing its panel again does not
    // repeat the call.
    if (!gate.record().unlocked && (gate.friendsMissing() == 0 || byStars)) player().setUnlocked(gate.region);
}

GetNewLevel* BlockerHelper::initGetNewLevelPanel() {
    GetNewLevel* panel = GetNewLevel::create();
    newLevelPanel = panel;
    if (!panel) return nullptr;

    using State = GetNewLevel::State;
    const bool newLevels = !Update::instance()->isUp2DateForCate(Update::Cate::Block);
    const bool newPackage = !Update::instance()->isUp2DateForCate(Update::Cate::Library);
    // The lack of new levels outweighs an old package; an old package matters just when there are
    // levels to get.
    panel->setState(!newLevels ? State::NoNewLevels : newPackage ? State::PackageTooOld : State::Available);
    // `newPackage` is captured by value, so the button does what the state chosen here announces.
    panel->setGetNewLevelCallback([panel, newPackage] {
        if (newPackage)
            Platform::openStore("");
        else
            startDownloading(*panel);
    });
    return panel;
}

void BlockerHelper::startDownloading(GetNewLevel& panel) {
    using enum Update::DownloadStatus;
    using Run = Update::Action;
    Update& update = *Update::instance();
    // The range on show starts behind the installed levels: with 40 installed and 60 on the server
    // it reads 41 to 60.
    panel.setState(GetNewLevel::State::Downloading, update.getCurVersion(true).levels + 1,
                   update.serverVersion.levels);

    const bool started = update.start(Update::Cate::Block, [&panel](Run* run) {
        const auto on = [&](Update::DownloadStatus status, const Run::Callback& show) {
            // The download may outlast the panel, which the callbacks hold by plain reference, so
            // each one is tied to the panel's life.
            run->addCallback(status, rt::whileAlive(&panel, show));
        };
        for (const auto status : {LoadingFiles, FileSaved})
            on(status, [&panel](Run* r) {
                panel.setProgress(static_cast<int>(r->files.size()), downloadedRatio(*r));
            });
        on(FileRequested, [&panel](Run* r) { panel.onLoadingFile(r->getCurrentURL()); });
        // All three failures, a failed save included, lead to the same state, whose look gives the
        // close button back.
        for (const auto status : {ListFailed, FileFailed, SaveFailed})
            on(status, [&panel](Run*) { panel.setState(GetNewLevel::State::DownloadFailed); });
    });
    // Refused while another download runs: no news would ever come to a panel that cannot be closed.
    if (!started) panel.setState(GetNewLevel::State::DownloadFailed);
}
