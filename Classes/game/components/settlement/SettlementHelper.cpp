/*
 * Settles a played mission and leads the player through the result. record stores the play and the
 * earlier bests in info, from which the friend ranks are worked out; a win is then paid for and
 * saved, and the panels follow once the map is shown. keepDeclaredWin can record, pay and save
 * ahead of that, after which doSettlement only updates the result. The map callbacks read the same
 * info later, so it has to stay as it is until they have run.
 */
#include "game/components/settlement/SettlementHelper.h"

#include "Config.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/social/Social.h"
#include "engine/util/MUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/settlement/BeatFriendPanel.h"
#include "game/components/settlement/PassFriendPanel.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/components/settlement/WinLosePanel.h"
#include "game/data/Mission.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/sdk/Tracker.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned failuresForGiftOffer = 2;
constexpr unsigned failuresForBoosterOffer = 3;
constexpr int boosterOffers = 3;
constexpr int passedFriendsFeed = 11;
constexpr int beatenFriendsFeed = 12;
constexpr int autoPassBaseScore = 1000;

UserData& player() {
    return *Application::shared()->getUserData();
}

// The star scores are steps and not totals. Steps of 100, 200 and 300 give thresholds of 100, 300
// and 600, so a score of 350 earns two stars. The sum has 64 bits so that large steps cannot
// overflow it.
int starsEarned(const Mission& mission) {
    int stars = 0;
    std::int64_t threshold = 0;
    for (const int step : mission.getStarScore()) {
        threshold += step;
        if (mission.getScore() < threshold) break;
        ++stars;
    }
    return stars;
}

// payForWin calls this only for the mission right after the highest level so far: with 11 before,
// mission 12 unlocks and a replay of mission 5 does not.
void giveBoostersUnlockedBy(int missionId) {
    for (const GoodsInfo& goods : Application::shared()->getLanguage()->getAllGoods())
        if (goods.lv == missionId) BoosterHelper::getInstance()->giveBooster(goods.id);
}

int cashForFinishing(int region) {
    const LuaVal& rewards = Config::at("unlockBlocker.rewardCash");
    // A region without an entry of its own takes the default one, and without that 0.
    return rewards[region].getInt(rewards["default"].getInt(0));
}

// Read both when the coins are granted and when they are shown flying, so the two amounts agree.
int coinsForFirstWin() {
    return Config::at("firstPassLevelReward").getInt(0);
}

/// Cash for the first win of a region's last mission; 0 for any other.
int cashForFirstWin(int missionId) {
    // If a region had 15 levels, mission 30 would end region 2, while 31 would give nothing.
    if (missionId % LocalServer::LevelsPerRegion != 0) return 0;
    return std::max(0, cashForFinishing(missionId / LocalServer::LevelsPerRegion));
}

void queueWithShare(FriendProgressPanel* panel, int feed, Social::Parameters texts) {
    panel->setShareCallback([panel, feed, texts = std::move(texts)] {
        const auto closeWhenPosted = [panel](const Partner::Action* post) {
            // A missing or failed post leaves the panel open for another try. After success exit
            // closes it directly, without the departure that startExit plays.
            if (post && post->succeeded()) panel->exit();
        };
        // The answer may come after the player has closed the panel, so the callback is bound to
        // the panel's life.
        Social::shared()->postFeed(feed, texts, true, rt::whileAlive(panel, closeWhenPosted),
                                   panel->getShareBtnPosition());
    });
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}

} // namespace

SettlementHelper* SettlementHelper::getInstance() {
    static auto* instance = new SettlementHelper;
    return instance;
}

void SettlementHelper::doSettlement() {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    // The last record has been paid for already, so nothing may be settled from it.
    if (!RT_ASSERT(mission, "no mission data")) return MainApplication::sharedApp()->missionToMapLoad();

    rt::log("settlement : score : %d", mission->getScore());
    // record must not run again here: the player's data already contain the kept win, which would
    // then pass for the earlier best. Nor is the win paid a second time.
    if (mission->isWinKept()) {
        // What came before this play is as it was when the win was kept; only the result grows.
        info.score = mission->getScore();
        info.stars = starsEarned(*mission);
        info.finishTime = rt::clock::seconds();
        // Repeated because the final score may have overtaken more friends than the kept one.
        doScoreRank();
        doMissionRank();
    } else {
        record(mission->getId(), mission->getTaskState() == Mission::TaskState::Met, mission->getScore(),
               starsEarned(*mission));
        // A mission's first failure creates its entry at 0 and raises it to 1. onBackOnMap and
        // showSettlementPanel choose their offers by this count.
        if (!info.win) ++failures[info.missionId];
        // Paid before the result is saved, since saving it tells the server, and a kill after that must find
        // the rewards on disk as well.
        if (info.win) payForWin();
    }
    // Also runs for a kept win, to store the final score.
    if (info.win) saveSettlementInfo(info);

    SoundHelper::getInstance()->pauseBGM();
    WinLosePanel::show(info.win);
    MapController::getInstance()->onNextEvent(MapController::Event::Shown, [this] { onBackOnMap(); });
    if (info.isFirstWin()) onFirstCompleteMission(info.missionId);
}

// The map only shows these arriving. They go into the player's data with the result, and so into the same
// save, because a player who quits during the verdict or on the way to the map must not lose them.
void SettlementHelper::payForWin() const {
    // Each win gives energy, a replay too; the coins and cash below are for the first win only.
    player().addEnergy();
    // Wide enough for any mission number that a level file gives.
    if (std::int64_t{info.maxLevelBefore} + 1 == info.missionId) giveBoostersUnlockedBy(info.missionId);
    if (!info.isFirstWin()) return;

    const Prize coins{Prize::Type::Coin, coinsForFirstWin()};
    coins.grant(Tracker::EarnType::FirstPassCoins);
    coins.hide();
    if (const Prize cash{Prize::Type::Cash, cashForFirstWin(info.missionId)}; cash.amount > 0) {
        cash.grant(Tracker::EarnType::FirstPassCash);
        cash.hide();
    }
}

// Secures a win before the mission is over. The kept flag makes a second call do nothing, and
// tells doSettlement that the rewards have been paid.
void SettlementHelper::keepDeclaredWin() {
    Mission* mission = MissionManager::sharedManager()->getMission();
    if (!mission || mission->isWinKept()) return;
    mission->setWinKept();
    record(mission->getId(), true, mission->getScore(), starsEarned(*mission));
    payForWin();
    saveSettlementInfo(info);
    // Flushed at once, so that win and rewards do not wait for the settlement.
    Application::shared()->getDataManager()->flush();
}

void SettlementHelper::debug_autoPassMission(int missionId, bool win) {
    // Mission 7 gets a score of 1007. The stars are random, and a loss made this way is not
    // counted as a failure.
    record(missionId, win, autoPassBaseScore + missionId, MUtil::random(1, Mission::starCount));
    if (win) saveSettlementInfo(info);
    MapController::getInstance()->onNextEvent(MapController::Event::Shown, [this] {
        showSettlementPanel();
        if (info.isFirstWin()) FirstGifts::showGiftPackageByMission(info.missionId);
        if (info.win) player().addEnergy();
    });
}

void SettlementHelper::record(int missionId, bool win, int score, int stars) {
    // Must be read before saveSettlementInfo merges the new result, or the earlier best would be
    // lost.
    const Level best = player().getScore(missionId);
    info = {.missionId = missionId,
            .win = win,
            .stars = stars,
            .bestStarsBefore = best.stars,
            .score = score,
            .bestScoreBefore = best.score,
            .maxLevelBefore = static_cast<int>(player().getMaxLevel()),
            .finishTime = rt::clock::seconds()};
    // Both read info, so they come after it is filled.
    doScoreRank();
    doMissionRank();
}

void SettlementHelper::saveSettlementInfo(const SettlementInformation& result) {
    Level best = player().getScore(result.missionId);
    // Score and stars are merged separately: a best of 500 with 3 stars and a result of 700 with 2
    // become 700 with 3.
    best.score = std::max<int>(best.score, result.score);
    best.stars = std::max<int>(best.stars, result.stars);
    player().setScore(result.missionId, best, true);
}

// Starts behind all friends and moves up one place for each lower score. Take friends with 900,
// 500 and 300, a new score of 600 and an old best of 400: the rank goes from 4 to 2, but only the
// friend with 500 is newly beaten, since 300 was below the old best already. A friend level with
// the new score stays ahead; one level with the old best counts as newly beaten.
void SettlementHelper::doScoreRank() {
    const auto& results = player().getFriendScore(info.missionId);
    beatInfo = {};
    beatInfo.rank = static_cast<int>(results.size()) + 1;

    int highestBeaten = 0;
    for (const auto& [id, level] : results) {
        const int score = level.score;
        if (score >= info.score) continue;
        --beatInfo.rank;
        if (score < info.bestScoreBefore) continue;
        beatInfo.friends.push_back(id);
        if (score > highestBeaten) {
            highestBeaten = score;
            beatInfo.bestFriend = id;
        }
    }
}

void SettlementHelper::doMissionRank() {
    // Cleared even when this is no first win, so that showPassFriend cannot show friends from an
    // earlier mission.
    passInfo.friends.clear();
    if (!info.isFirstWin()) return;

    passInfo.friends = player().getFriendMaxLevel(info.missionId);
    // Kept in a local so that both iterators belong to one container. With friends at 5, 8 and 12
    // and mission 8, one is further, which makes rank 2.
    const auto progress = player().getFriendMaxLevel();
    passInfo.rank = 1 + static_cast<int>(std::distance(progress.upper_bound(info.missionId), progress.end()));
}

void SettlementHelper::onBackOnMap() {
    // The panels are queued in the order in which the player is to see them: the verdict first,
    // then beaten friends, passed friends and gifts.
    showSettlementPanel();
    if (!info.win) {
        // Compared for equality, so the offer comes with the second failure and not again with the
        // third.
        if (failuresOfMission() == failuresForGiftOffer && player().getIsFirstGiftAvailable())
            FirstGifts::showFirstGifts();
        return;
    }

    showBeatFriend();
    showPassFriend();
    if (info.isFirstWin()) FirstGifts::showGiftPackageByMission(info.missionId);
}

void SettlementHelper::onFirstCompleteMission(int missionId) {
    // Waits for the bar to enter. The prizes were credited by payForWin, so this only shows them.
    MapController::getInstance()->onNextEvent(MapController::Event::BarEntered, [missionId] {
        PickItem::getInstance()->flyCredited({Prize::Type::Coin, coinsForFirstWin()});
        if (const int cash = cashForFirstWin(missionId); cash > 0)
            PickItem::getInstance()->flyCredited({Prize::Type::Cash, cash});
    });
}

unsigned SettlementHelper::failuresOfMission() const {
    // Looks the mission up without adding an entry for one that never failed.
    const auto found = failures.find(info.missionId);
    return found == failures.end() ? 0 : found->second;
}

void SettlementHelper::showSettlementPanel() {
    using Type = SettlementPanel::Type;
    const unsigned failed = failuresOfMission();
    // One or two failures show the plain Fail panel, three or more recommend boosters. A count of
    // 0 on a loss comes from debug_autoPassMission, which does not count it.
    const bool offersBoosters = failed == 0 || failed >= failuresForBoosterOffer;
    const Type loss = offersBoosters ? Type::RecommendBoosters : Type::Fail;
    PanelManager::sharePanelManager()->addPanel(SettlementPanel::create(info.win ? Type::Success : loss),
                                                PanelManager::Blocking);
}

void SettlementHelper::showBeatFriend() {
    if (!Social::shared()->isLogined(true) || beatInfo.friends.empty()) return;
    BeatFriendPanel* panel = BeatFriendPanel::create();
    if (!panel) return;

    panel->setBeatedFriend(beatInfo.friends, beatInfo.bestFriend);
    panel->setMeRank(beatInfo.rank);
    panel->setMission(info.missionId);
    queueWithShare(panel, beatenFriendsFeed,
                   {{"levelNum", std::to_string(info.missionId)}, {"score", std::to_string(info.score)}});
}

void SettlementHelper::showPassFriend() {
    if (!Social::shared()->isLogined(true) || passInfo.friends.empty()) return;
    PassFriendPanel* panel = PassFriendPanel::create();
    if (!panel) return;

    panel->setPassFriendList(passInfo.friends);
    // The rank is set together with the friends, so it is current whenever the list is not empty.
    panel->setMeRank(passInfo.rank);
    panel->setMissionId(info.missionId);
    queueWithShare(panel, passedFriendsFeed, {{"levelNum", std::to_string(info.missionId)}});
}

const std::vector<FailRecommondBoosterInfo>& SettlementHelper::getFailRecommondBoosterInfos() {
    // Read from the configuration on the first call and kept, so later calls return the same
    // offers.
    if (recommendedBoosters.empty()) {
        for (int i = 1; i <= boosterOffers; ++i) {
            // Entries are numbered from 1, as Lua tables are.
            const LuaVal& offer = Config::at("failRecommoneBooster")[i];
            recommendedBoosters.push_back(
                {offer["id"].getInt(), offer["amount"].getInt(), offer["price"].getFloat()});
        }
    }
    return recommendedBoosters;
}
