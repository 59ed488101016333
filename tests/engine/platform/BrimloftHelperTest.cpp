/*
 * Calls the helper on a simulated phone and compares what reaches the loopback servers and the
 * Java side. The tests cover a tracking queue that outlives the process, the escaping of a
 * request, and a promotion fetched until it succeeds. Time only passes in runFor, so requests are
 * looked at after it.
 */
#include "engine/platform/BrimloftHelper.h"

#include "engine/util/MD5.h"
#include "engine/util/StringUtil.h"
#include "tests/support/Phone.h"

#include <csignal>

namespace {

class Studio : public test::Phone {
protected:
    std::vector<std::string> eventsReceived() const {
        std::vector<std::string> events;
        for (const auto& request : servers->requests(Endpoint::Tracking))
            events.push_back(util::parseQueryString(request.target)["event"]);
        return events;
    }

    BrimloftHelper& helper = *BrimloftHelper::instance();
};

TEST_F(Studio, TrackingSurvivesADeadServerAndAKillInOrder) {
    // The folder is settled before the death test starts its child, so that the child writes where
    // the restarted game reads.
    test::tempDir();
    const auto trackInVain = [&] {
        startGame();
        servers.reset();
        helper.track("first", "");
        helper.track("second", "note=two\nlines");
        test::runFor(1);
        // SIGKILL lets no destructor or exit handler run, so only events already written down
        // survive. The line break in the second checks that a record may contain one.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(trackInVain(), testing::KilledBySignal(SIGKILL), "");

    startGame();
    servers->setBehaviour(Endpoint::Tracking, Behaviour::Fail, 1);
    helper.track("third", "");
    test::runFor(1);
    // The server refuses "second" after taking "first". The refused event stays at the head and
    // "third" waits behind it, which is why "second" appears twice below.
    EXPECT_THAT(eventsReceived(), testing::ElementsAre("first", "second"));

    servers->setBehaviour(Endpoint::Tracking, Behaviour::Normal);
    helper.track("fourth", "");
    test::runFor(1);
    EXPECT_THAT(eventsReceived(), testing::ElementsAre("first", "second", "second", "third", "fourth"));
}

TEST_F(Studio, ATrackingRequestCarriesTheDeviceAndIsAlwaysSendable) {
    startJava();
    helper.track("early", "");
    EXPECT_TRUE(log.contains("track(early) Please initialize"));

    helper.init("app");
    helper.setFacebookId("a b&c=d");
    helper.track("login", "m=#1 é");
    test::runFor(1);
    const std::string gudid = MD5("5eab0a7d-0000-4000-8000-00000000000102:00:00:00:00:01");
    ASSERT_EQ(servers->requests(Endpoint::Tracking).size(), 1u);
    EXPECT_THAT(servers->requests(Endpoint::Tracking)[0].target,
                testing::MatchesRegex(
                    "/trk/rest.php\\?v=1&appid=app&t=android&ts=[0-9]+&event=login"
                    "&fbuid=a%20b%26c%3Dd&gudid=" +
                    gudid + "&local=US&mac=02:00:00:00:00:01&udid=de5c70b000000001&m=%231%20%C3%A9"));
}

TEST_F(Studio, ThePromotionIsRetriedAfterAFailureAndShownOnce) {
    startJava();
    const auto offer = [&](bool wanted) {
        helper.xsell([=](BrimloftHelper*) { return wanted; });
        test::runFor(0.2f);
        return java("count alert");
    };
    EXPECT_EQ(offer(true), "0");
    expectFault("Please initialize BrimloftHelper first.");

    helper.init("app");
    servers->setBehaviour(Endpoint::CrossPromotion, Behaviour::Fail);
    EXPECT_EQ(offer(true), "0");
    servers->setBehaviour(Endpoint::CrossPromotion, Behaviour::Normal);
    EXPECT_EQ(offer(false), "0");
    EXPECT_EQ(offer(true), "1");
    EXPECT_EQ(offer(true), "1");
    // The count of alerts is a running total, so the repeated "1" means no new alert. Five offers
    // cost two requests: the failed fetch is repeated, the successful one is not.
    EXPECT_EQ(servers->requests(Endpoint::CrossPromotion).size(), 2u);
}

} // namespace
