/*
 * Hands requests straight to the desktop game server, without a network, and checks its replies.
 * `ask` builds a request for a player and passes it to `post`, which answers it with a new server
 * on the test's folder; what one request leaves for the next therefore lies in that folder. The
 * clock is simulated, so days pass when a test says so.
 */
#include "desktop/servers/GameServer.h"

#include "engine/app/NetProtocol.h"
#include "runtime/core/Clock.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using desktop::Reply;
using JsonHelper::Document;

class StandInGameServer : public testing::Test {
protected:
    StandInGameServer() { rt::clock::simulateFrom(1'700'000'000); }

    /// Each request meets a new server, so whatever is remembered has been through the disk.
    static Reply post(const Document& request) {
        return desktop::GameServer(test::tempDir()).answer(request.view());
    }

    // `fields` holds bare JSON members without braces and must not be empty, since a comma
    // precedes it. The defaults for `uid` go in after them.
    static Document ask(const std::string& uid, const std::string& fields) {
        Document request;
        EXPECT_TRUE(request.parse(R"({"sns": "tg", )" + fields + "}"));
        NetProtocol::setDefaultValue(request, uid);
        Document reply;
        EXPECT_TRUE(reply.parse(post(request).body));
        return reply;
    }

    static Document mailOf(const std::string& uid) {
        return ask(uid, R"("cmd": "expand", "_cmd": "get_message")");
    }
};

TEST_F(StandInGameServer, ChecksWhoIsAsking) {
    Document request;
    NetProtocol::setDefaultValue(request, "7001");
    EXPECT_EQ(post(request.setValue("cmd", "getInfos")).status, Reply::Ok);
    // The defaults were made for 7001, so under another uid they no longer fit.
    EXPECT_EQ(post(request.setValue("uid", "7002")).status, Reply::Unauthorized);
    EXPECT_EQ(post(request.setValue("uid", "../x").setValue("cmd", "login")).status, Reply::BadRequest);
}

TEST_F(StandInGameServer, CountsDaysInSeriesOfFive) {
    std::string days;
    // The gaps are days before each request. The first two requests fall on one day and give "1"
    // and "1!", the mark meaning already received. Five single days give 2, 3, 4, 5 and 1 again, a
    // sixth gives 2, and the gap of two days starts over at 1.
    for (const int gap : {0, 0, 1, 1, 1, 1, 1, 1, 2}) {
        rt::clock::advance(gap * 86400);
        const Document reply = ask("7001", R"("cmd": "getInfos")");
        const JsonView daily = reply["udata"]["daily"];
        days += daily["days"].asString() + (daily["has_get_today"].asBool() ? "!" : "");
    }
    EXPECT_EQ(days, "11!2345121");
}

TEST_F(StandInGameServer, ShowsTheProgressOfFriendsWhoPlay) {
    ask("7002", R"("cmd": "game", "_cmd": "result", "lv": 1, "score": 50, "stars": 1)");
    const Document reply = ask("7001", R"("cmd": "getInfos", "fids": ["7002", "7103", "7109"])");
    // Three friends are asked for but two come back: 7002, who has just played, and 7103 with
    // twelve levels. 7109 gets no entry.
    ASSERT_EQ(reply["fdData"].size(), 2u);
    EXPECT_EQ(reply["fdData"][0].toString(),
              R"({"id":"7002","max_lv":1,"lvData":{"1":{"score":50,"stars":1}}})");
    EXPECT_EQ(reply["fdData"][1]["lvData"].size(), 12u);
}

TEST_F(StandInGameServer, DeliversMailAndSampleFriendsAnswerIt) {
    EXPECT_EQ(mailOf("7001")["data"].size(), 3u);
    const std::string add = R"("cmd": "expand", "_cmd": "add_message", "to": "7002,7104", )";
    EXPECT_EQ(ask("7001", add + R"("data": "{\"type\":\"help\",\"blockId\":40}")").toString(), "null");
    ask("7001", add + R"("data": "{\"type\":\"help\",\"type_A\":\"thanks\"}")");

    EXPECT_EQ(mailOf("7002")["data"]["tg7001_4"].asString(), R"({"type":"help","blockId":40})");
    EXPECT_EQ(mailOf("7001")["data"]["tg7104_4"].asString(),
              R"({"type":"help","blockId":40,"type_A":"help_response"})");
    EXPECT_EQ(ask("7001", R"("cmd": "expand", "_cmd": "del_message", "id": "tg7104_4")").toString(), "null");
    // The count is back at three once the answer is deleted, so the thanks sent above brought no
    // further mail.
    EXPECT_EQ(mailOf("7001")["data"].size(), 3u);
}

} // namespace
