#include "runtime/net/Http.h"

#include "desktop/servers/LoopbackServers.h"
#include "tests/support/Fixtures.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace {

using Endpoint = desktop::LoopbackServers::Endpoint;
using Behaviour = desktop::LoopbackServers::Behaviour;

class Http : public testing::Test {
protected:
    Http() { test::startScene(); }

    static rt::HttpResponse fetch(rt::HttpRequest request) {
        std::vector<rt::HttpResponse> answers;
        rt::sendHttp(std::move(request),
                     [&](const rt::HttpResponse& response) { answers.push_back(response); });
        EXPECT_TRUE(answers.empty()) << "answered inside the send";
        test::runFrames(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    desktop::LoopbackServers servers{test::tempDir(), test::tempDir()};
};

TEST_F(Http, CarriesBytesExactlyInBothDirections) {
    const std::string bytes = std::string("a\0\xff\r\n", 5).append(100'000, 'x');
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

TEST_F(Http, EndsATransferThatOutlastsItsDeadlineHoweverSteadily) {
    test::writeFile("photos/1.png", "0123456789");
    servers.setBehaviour(Endpoint::Photo, Behaviour::Trickle);
    const rt::HttpResponse response = fetch({.url = servers.url() + "/photos/1.png", .deadline = 0.35});
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, 200);
    EXPECT_LT(response.body.size(), 10u);
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;

    // Without a deadline it is merely slow.
    EXPECT_EQ(fetch({.url = servers.url() + "/photos/1.png"}).body, "0123456789");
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

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    const rt::HttpResponse response = fetch({.url = "https://127.0.0.1:" + std::to_string(port)});
    impostor.stop();
    EXPECT_EQ(response.status, rt::HttpResponse::NoResponse);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST(UrlForLog, KeepsNoCredentialsOrQuery) {
    EXPECT_EQ(rt::urlForLog("https://player:secret@example.invalid:8080/res/a%20b?key=secret#x"),
              "https://example.invalid:8080/res/a%20b");
    // One that does not parse is still named, so that a mistyped address can be found.
    for (const auto& [url, logged] : std::initializer_list<std::pair<const char*, const char*>>{
             {"not an address", "not an address"},
             {"/res-ver/version.txt?key=secret", "/res-ver/version.txt"},
             {"player:secret@127.0.0.1 /res#x", "127.0.0.1 /res"},
             {"http:// player:secret@a@example.invalid/res", "http://example.invalid/res"}})
        EXPECT_EQ(rt::urlForLog(url), logged) << url;
}

TEST(TrustworthyUrl, IsHttpsOrThisMachine) {
    for (const char* url :
         {"https://example.invalid/a", "http://127.0.0.1:80/a", "http://localhost", "http://[::1]:9"})
        EXPECT_TRUE(rt::isTrustworthyUrl(url)) << url;
    for (const char* url : {"http://example.invalid", "http://127.0.0.1.example.invalid",
                            "http://127.0.0.1@example.invalid", "ftp://127.0.0.1", "127.0.0.1", ""})
        EXPECT_FALSE(rt::isTrustworthyUrl(url)) << url;
}

} // namespace
