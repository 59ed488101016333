#include "runtime/net/Http.h"

#include "desktop/servers/LoopbackServers.h"
#include "tests/support/Fixtures.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace {

using Endpoint = desktop::LoopbackServers::Endpoint;
using Behaviour = desktop::LoopbackServers::Behaviour;

class Http : public testing::Test {
protected:
    Http() { test::startScene(); }

    static rt::HttpResponse fetch(rt::HttpRequest request) {
        std::vector<rt::HttpResponse> answers;
        rt::sendHttp(std::move(request), [&](const rt::HttpResponse& response) { answers.push_back(response); });
        EXPECT_TRUE(answers.empty()) << "answered inside the send";
        test::runFrames(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    desktop::LoopbackServers servers{test::tempDir(), test::tempDir()};
};

TEST_F(Http, CarriesBytesExactlyInBothDirections) {
    const std::string bytes = std::string("a\0\xff\r\n", 5) + std::string(100'000, 'x');
    test::writeFile("photos/1.png", bytes);
    const rt::HttpResponse photo = fetch({.url = servers.url() + "/photos/1.png"});
    EXPECT_TRUE(photo.succeeded);
    EXPECT_EQ(photo.status, 200);
    EXPECT_TRUE(photo.body == bytes);

    const rt::HttpResponse refusal = fetch({servers.gameUrl(), rt::HttpMethod::Post, bytes});
    EXPECT_TRUE(servers.requests(Endpoint::Game).at(0).body == bytes);
    EXPECT_FALSE(refusal.succeeded);
    EXPECT_EQ(refusal.status, 400);
    EXPECT_EQ(refusal.body, R"({"error":"no player"})");
}

TEST_F(Http, ABrokenTransferFailsWithItsStatusAndWhatArrived) {
    test::writeFile("photos/1.png", "0123456789");
    servers.setBehaviour(Endpoint::Photo, Behaviour::Cut);
    const rt::HttpResponse response = fetch({.url = servers.url() + "/photos/1.png"});
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "01234");
}

TEST_F(Http, HasNoStatusWithoutAResponse) {
    const std::string secret = "file://" + test::writeFile("secret", "key");
    const std::string noTls = "https" + servers.url().substr(4) + "/prompt.php";
    for (const std::string& url : {secret, noTls, {"http://127.0.0.1:1/"}, {"https://game.invalid/"}, {""}}) {
        const rt::HttpResponse response = fetch({.url = url, .timeout = 1});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.status, rt::HttpResponse::NoResponse) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, GivesUpOnAServerThatSaysNothing) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);

    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    EXPECT_EQ(fetch({.url = url, .timeout = 1}).status, rt::HttpResponse::NoResponse);
    close(silent);
}

TEST(TrustworthyUrl, IsHttpsOrThisMachine) {
    for (const char* url : {"https://example.invalid/a", "http://127.0.0.1:80/a", "http://localhost", "http://[::1]:9"})
        EXPECT_TRUE(rt::isTrustworthyUrl(url)) << url;
    for (const char* url : {"http://example.invalid", "http://127.0.0.1.example.invalid",
                            "http://127.0.0.1@example.invalid", "ftp://127.0.0.1", "127.0.0.1", ""})
        EXPECT_FALSE(rt::isTrustworthyUrl(url)) << url;
}

} // namespace
