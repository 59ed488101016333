#include "game/sdk/Tracker.h"

#include "engine/app/UserData.h"
#include "engine/util/StringUtil.h"
#include "tests/support/Phone.h"

namespace {

using testing::IsSupersetOf;
using testing::Pair;

class Tracking : public test::Phone {
protected:
    using Query = std::map<std::string, std::string>;

    void SetUp() override { startGame(); }

    std::vector<Query> received() {
        test::runFor(1);
        std::vector<Query> queries;
        for (const auto& request : servers->requests(Endpoint::Tracking))
            queries.push_back(util::parseQueryString(request.target));
        return queries;
    }
};

TEST_F(Tracking, AQueryIsSortedEscapedAndWithoutEmptyValues) {
    Tracker::Event event("earned", "custom");
    event.set("Z", "a&b=c+d%").set("empty", "").set("coins", 2.5);
    EXPECT_THAT(event.toQueryString(),
                testing::MatchesRegex("&Z=a%26b%3Dc%2Bd%25&_log=1&app_version=[0-9.]+&coins=2.5&m=earned"
                                      "&pkg_version=1.0.0&server_version=[0-9.]+"));
}

TEST_F(Tracking, AMissionReportsItsPlayAndTheTutorialOnce) {
    Tracker::Mission mission;
    for (int attempt = 0; attempt < 2; ++attempt) {
        mission.onStart(1, 0);
        mission.onStart(5, 4);
        mission.onUsedItem(2);
        test::runFor(3);
        mission.onEnded(5, 3, true);
    }
    const std::vector<Query> events = received();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[0], IsSupersetOf({Pair("event", "tutorial"), Pair("tc", "b")}));
    EXPECT_THAT(events[2], IsSupersetOf({Pair("event", "tutorial"), Pair("tc", "c")}));
    EXPECT_THAT(events[3], IsSupersetOf({Pair("m", "play"), Pair("level", "5"), Pair("result", "1"),
                                         Pair("used_consumables", "2"), Pair("play_time", "3")}));
}

TEST_F(Tracking, SpendingAndBuyingReportTheBalances) {
    player().addCash(12 - player().getCash());
    Tracker::onConsume(Tracker::ConsumeType::Lives, "1", 0, 8, 3);
    Tracker::onPurchaseBrimloft("com.brimloft.pack", 10, 0, true);
    const std::vector<Query> events = received();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[0],
                IsSupersetOf({Pair("type", "5"), Pair("consume_type", "-1"), Pair("cash_left", "12")}));
    EXPECT_THAT(events[1],
                IsSupersetOf({Pair("shop_id", "pack"), Pair("verified", "1"), Pair("cash_left", "12")}));
}

} // namespace
