/*
 * Checks the rules by which a player's data changes: lives, money, boosters, levels, gates and
 * daily limits first, then what a server reply may alter. The clock moves only when a test
 * advances it, so waiting times are exact to the second. Results print as "score/stars " for each
 * level from 1 up to the highest one, and reports collects the kinds of data announced as changed.
 * The merge tests feed replies in as text, with no server behind them.
 */
#include "Config.h"
#include "PlayerFixture.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Language.h"
#include "runtime/core/Clock.h"

namespace {

class Player : public test::PlayerFixture {
protected:
    // Lives grow when update is called, not when they are read, so the clock has to move first.
    // Negative seconds turn it back.
    int livesAfter(int seconds) {
        rt::clock::advance(seconds);
        data().update();
        return data().getEnergy();
    }
};

TEST_F(Player, GrowsALifeInEachPeriodAndCarriesTheRest) {
    const std::int64_t start = rt::clock::seconds();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(data().subEnergy());
    EXPECT_FALSE(data().subEnergy());
    // Five lives are missing at 1800 seconds each, so they are full after 9000.
    EXPECT_EQ(data().getMaxEnergyTime(), start + 5 * 1800);

    // A clock turned back gives no lives, and returning it gives none either: 1800 seconds after
    // the start the period is full but not yet over, and the life comes at 1801.
    EXPECT_EQ(livesAfter(-9000), 0);
    EXPECT_EQ(livesAfter(9000 + 1800), 0);
    EXPECT_EQ(livesAfter(1), 1);
    EXPECT_EQ(livesAfter(1799), 1);
    EXPECT_TRUE(data().addEnergy(1));
    // At 3601 seconds the second grown life joins the gift. Had the period restarted at 1801, when
    // the first was noticed, it would not be due before 3602.
    EXPECT_EQ(livesAfter(1), 3) << "a gift must not restart the period";
    EXPECT_EQ(livesAfter(1'000'000), 5);
    EXPECT_EQ(data().getAutoAddEnergyTime(), 0);

    reports.clear();
    // A gift to a full player changes nothing and so announces nothing.
    EXPECT_FALSE(data().addEnergy());
    EXPECT_TRUE(reports.empty());
    data().upgradeMaxEnergy();
    EXPECT_EQ(livesAfter(1800), 5);
    // False although a life was taken: of three only one fits under the new maximum of six.
    EXPECT_FALSE(data().addEnergy(3));
    EXPECT_EQ(data().getEnergy(), 6);
}

TEST_F(Player, SpendsOnlyWhatThereIs) {
    data().addCoin(9.5f);
    data().addCash(2);
    // NaN compares false with everything, so a check that only asks whether the amount is above
    // the balance would let it through.
    for (const float amount : {10.f, -0.5f, -3.f, std::nanf("")}) {
        EXPECT_FALSE(data().subCoin(amount)) << amount;
        EXPECT_FALSE(data().subCash(amount)) << amount;
    }
    EXPECT_FALSE(data().addTurntableChips(-1));
    EXPECT_TRUE(data().subCoin(9.5f));
    EXPECT_EQ(data().getCoin(), 0);
    EXPECT_EQ(data().getCash(), 2);
    // Two gifts and one payment. The refused calls announced nothing.
    EXPECT_EQ(reports, (std::vector{UserDataType::Coins, UserDataType::Cash, UserDataType::Coins}));

    while (data().getEnergy() > 0) data().subEnergy();
    // A negative gift is accepted, but the lives do not sink below zero.
    EXPECT_TRUE(data().addEnergy(-1));
    EXPECT_EQ(data().getEnergy(), 0);
}

TEST_F(Player, UsesCountedAndPermanentBoosters) {
    // Type 0 is the permanent booster, which depends on the flag alone; type 1 is counted and used
    // up.
    app->getLanguage()->LoadXml(
        R"(<infos><booster><item id="-1001" type="0"/><item id="7" type="1"/></booster></infos>)");
    Texts used;
    AppEvent::add(AppEvent::BoosterUsed, "test", [&](AppEvent* event) { used.push_back(event->attr("id")); });

    data().addBoosterNumber(7, 1);
    EXPECT_TRUE(data().useBooster(7));
    EXPECT_FALSE(data().useBooster(7));
    EXPECT_FALSE(data().useBooster(-1001));
    data().setIsPermanentBoosterAvailable(true);
    EXPECT_TRUE(data().useBooster(-1001));
    EXPECT_EQ(data().getBoosterNumber(-1001), 0);
    // Only the uses that succeeded are announced, one each.
    EXPECT_EQ(used, (Texts{"7", "-1001"}));
}

TEST_F(Player, RecordsLevelsAndStopsAtGates) {
    data().setScore(3, {500, 3}, true);
    // With true the new result replaces the old one even if it is worse, so 500/3 becomes 400/1.
    data().setScore(3, {400, 1}, true);
    data().setScore(0, {1, 1}, true);
    EXPECT_EQ(results(), "0/0 0/0 400/1 ");
    // Over a range the better score and the better stars are kept separately: level 3 has 400/1,
    // is given 100/2 and ends as 400/2.
    data().setScore(2, 4, {100, 2});
    EXPECT_EQ(results(), "0/0 100/2 400/2 100/2 ");

    reports.clear();
    data().setScore(0, {1, 1}, true);
    data().setScore(UserData::HighestLevel + 1, {1, 1}, true);
    data().setScore(1, UserData::HighestLevel + 1, {1, 1});
    EXPECT_EQ(results(), "0/0 100/2 400/2 100/2 ");
    EXPECT_TRUE(reports.empty()) << "a level that is not stored is not reported";

    // The last level of a range becomes the highest, downwards as well, so the order of these
    // pairs does no harm. A gate stands after level 40, which holds the player at 40, but none
    // after 30.
    for (const auto& [won, playable] : {std::pair{39u, 40u}, {40, 40}, {30, 31}, {0, 1}}) {
        data().setScore(1, won, {1, 1});
        EXPECT_EQ(data().getMaxPlayableLevel(), playable);
    }
}

TEST_F(Player, RationsHeartsByTheWindowAndPostsByTheDay) {
    EXPECT_TRUE(data().saveSendHeartTime("ann"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(data().isCanBrag("ann"));
        // The argument is the limit, so the third share of the day is refused.
        EXPECT_EQ(data().isCanShare(2), i < 2);
        data().saveBragTime("ann");
        data().saveShareTime();
    }
    // The three brags to ann used up the day for bob too, whereas hearts are counted for each
    // friend.
    EXPECT_FALSE(data().isCanBrag("bob"));

    rt::clock::advance(86400);
    // After exactly a day the heart is still held back; it takes one second more. The posts are
    // free again already.
    EXPECT_FALSE(data().isCanSendHeart("ann"));
    EXPECT_FALSE(data().saveSendHeartTime("ann"));
    EXPECT_TRUE(data().isCanSendHeart("bob"));
    data().saveBragTime("ann");
    EXPECT_TRUE(data().isCanBrag("ann"));
    EXPECT_TRUE(data().isCanShare(2));
    rt::clock::advance(1);
    EXPECT_TRUE(data().isCanSendHeart("ann"));

    data().subEnergy();
    data().subEnergy();
    EXPECT_TRUE(data().recvFriendHeart("ann", 100'000));
    // The same friend's next heart, 4000 later, is too early. Of five lives two were spent and one
    // came back, which leaves four.
    EXPECT_FALSE(data().recvFriendHeart("ann", 104'000));
    EXPECT_EQ(data().getEnergy(), 4);
}

TEST_F(Player, MergesGatesWithoutDroppingPaidPlaces) {
    Config::edit("unlockBlocker.defaultFriendNum").set(3);
    // Gate 6 gets five places where the others have three.
    LuaVal region;
    region.set(6);
    Config::edit("unlockBlocker.friendNumForRegion").insert(region).set(5);

    data().starUnlockBlock(6, 1);
    data().addBlockFriend(7, "ann");
    data().addBlockFriend(7, "ann");
    data().setUnlocked(7);
    data().mergeBlockData(
        {{5, {{"a", "b", "c", "d"}, true}}, {6, {{"1000", "ann", "1001", "1001"}}}, {7, {{"bob", "ann"}}}});

    // A fourth friend does not fit and is cut off.
    EXPECT_EQ(data().getBlockData(5).ids, (Texts{"a", "b", "c"}));
    // Paid places are matched by number, not added up: one star place here and two there make two,
    // not three. Friends are matched by id.
    EXPECT_EQ(data().getBlockData(6).ids, (Texts{"1001", "ann", "1001", "1000"}));
    EXPECT_EQ(data().getBlockData(7).ids, (Texts{"ann", "bob"}));
    EXPECT_TRUE(data().getBlockData(5).unlocked);
    EXPECT_FALSE(data().getBlockData(6).unlocked);
    // A gate once open stays open, though the merged data has it closed.
    EXPECT_TRUE(data().getBlockData(7).unlocked);
}

constexpr const char* fullReply = R"({
    "udata": {"uid": 100001234567890, "ver": 9, "coin": 999, "daily": {"days": 2, "has_get_today": true}},
    "lvData": {"2": {"score": 250, "stars": 1}, "5": {"score": 500, "stars": 2}, "0": {"score": 1}},
    "bkData": {"data": {"40": {"bk": 0, "id": ["1001"]}}},
    "fdData": [{"id": "a", "max_lv": 4, "lvData": {"4": {"score": 300}}}, {"id": "b", "max_lv": 4, "lvData": {"4": {"score": 900}}}]})";

// The reply names the same player, so levels are merged, score and stars each by the better: 200/2
// and 250/1 give 250/2. The id is too large for 32 bits and still has to match. Gate 4 comes under
// the key "40", and "bk" 0 means open.
TEST_F(Player, TakesProgressButNoMoneyFromTheServer) {
    data().setSocialInfo({"tango", "100001234567890"});
    for (int level = 1; level <= 3; ++level) data().internalSetScore(level, {level * 100, level});
    merge(fullReply);

    EXPECT_EQ(results(), "100/1 250/2 300/3 0/0 500/2 ");
    EXPECT_EQ(data().getCoin(), 0);
    EXPECT_EQ(data().getDailyBonus().days, 2);
    EXPECT_TRUE(data().getDailyBonus().has_get_today);
    EXPECT_TRUE(data().getBlockData(4).unlocked);
    EXPECT_EQ(manager().getFriendMaxLevel(4), (Texts{"a", "b"}));
    // Friends are ranked by score, so b with 900 comes before a with 300.
    EXPECT_EQ(manager().getFriendScore(4).at(0).id, "b");
    EXPECT_TRUE(manager().getFriendScore(0).empty());
    EXPECT_EQ(DataManager::getStringForKey("server_version", "", PathType::Any), "9");
}

// Local levels are merged if the reply names the same player or the local one is a guest. For a
// signed-in player a reply without an id counts as somebody else's, and the local levels are
// dropped.
TEST_F(Player, TakesTheServersLevelsInPlaceOfThoseOfAnotherPlayer) {
    const struct {
        const char* localId;
        const char* reply;
        const char* results;
    } cases[] = {
        {"7001",
         R"({"udata": {"uid": "somebody else"}, "lvData": {"1": {"score": 900, "stars": 3}, "3": {}}})",
         "900/3 0/0 0/0 "},
        {"7001", R"({"udata": {"ver": 2}, "lvData": {"1": {"score": 900, "stars": 1}, "3": {"score": 5}}})",
         "900/1 0/0 5/0 "},
        {"7001", R"({"lvData": {"2": {"score": 10, "stars": 3}}})", "0/0 10/3 "},
        {"7001", R"({"udata": {"uid": "7001"}, "lvData": {}})", "100/1 200/2 "},
        {"", R"({"udata": {"uid": "7001"}, "lvData": {"1": {"score": 50, "stars": 3}}})", "100/3 200/2 "},
        {"", R"({"udata": null, "lvData": {"1": {"score": 50, "stars": 3}}})", "100/3 200/2 "},
        {"7001", R"({"udata": null, "lvData": {"1": {"score": 50, "stars": 3}}})", "50/3 "},
    };
    for (const auto& [localId, reply, expected] : cases) {
        data().setSocialInfo({"tango", localId});
        // Each case starts again from 100/1 200/2, so a "200/2" in the outcome means a merge and
        // its absence a replacement.
        data().clearLevelData();
        data().internalSetScore(1, {100, 1});
        data().internalSetScore(2, {200, 2});
        merge(reply);
        EXPECT_EQ(results(), expected) << reply;
    }
}

TEST_F(Player, KeepsProgressThroughRepliesThatHoldNone) {
    data().internalSetScore(1, {100, 1});
    data().starUnlockBlock(4, 1);
    // A missing part and one of the wrong type are treated alike: neither is read as an empty list
    // that would wipe what is there.
    for (const char* reply : {"{}", "[]", "null", R"({"error":"busy"})", R"({"udata":null})",
                              R"({"lvData":"x"})", R"({"udata":{},"bkData":7})"}) {
        merge(reply);
        EXPECT_EQ(results(), "100/1 ") << reply;
        EXPECT_EQ(data().getBlockData(4).ids.size(), 1u) << reply;
    }
}

TEST_F(Player, TakesTheServersGatesButKeepsPlacesBoughtWithCash) {
    Config::edit("unlockBlocker.defaultFriendNum").set(3);
    data().addBlockFriend(4, "ann");
    data().buyBlock(4, 2, "1000");
    data().setUnlocked(4);
    data().starUnlockBlock(5, 1);
    data().buyBlock(6, 1, "1000");

    // As when the places were bought while the reply was on its way, and their own requests failed.
    merge(R"({"udata": {}, "bkData": {"data": {"40": {"bk": 1, "id": ["bob", "1000"]}}}})");
    // The server's list comes first, so ann goes. It knows one of the two bought places, and the
    // missing one is added. Whether the gate is open also follows the server.
    EXPECT_EQ(data().getBlockData(4).ids, (Texts{"bob", "1000", "1000"}));
    EXPECT_FALSE(data().getBlockData(4).unlocked);
    EXPECT_FALSE(data().getAllBlockData().contains(5)) << "stars are not spent on a gate";
    EXPECT_EQ(data().getBlockData(6).ids, (Texts{"1000"}));
    EXPECT_FALSE(data().getBlockData(6).unlocked);

    data().buyBlock(7, 2, "1000");
    merge(R"({"udata": {}, "bkData": {"data": {"70": {"id": ["x", "y"]}}}})");
    // Two friends leave room for one of the two bought places.
    EXPECT_EQ(data().getBlockData(7).ids, (Texts{"x", "y", "1000"})) << "a gate has only so many places";
    // Gate 4 is not in this reply, so bob is dropped and only the bought places stay.
    EXPECT_EQ(data().getBlockData(4).ids, (Texts{"1000", "1000"}));
}

TEST_F(Player, SurvivesAnyValueOfAnyKindInAReply) {
    for (const std::string& reply : test::corruptionsOf(fullReply)) {
        merge(reply);
        // Level 5 is the highest in the intact reply, so no damaged key or value may yield a
        // higher one. Nothing is reset between replies, so each one meets what the earlier ones
        // left.
        EXPECT_LE(data().getMaxLevel(), 5u) << reply;
    }
}

} // namespace
