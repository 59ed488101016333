/*
 * Writes Lua scripts into a temporary package, loads the game's configuration from them and checks
 * the settings, the script loader and the version check that result. The scripts have to be on
 * disk before load or loadPlain runs, since loading reads what it finds at that moment. Both leave
 * the result in the shared Config, which the static getters and the Lua code then read. The
 * VersionCheck tests add a loopback server, whose files and behaviour are set before check is
 * called.
 */
#include "Config.h"
#include "BuildSettings.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/app/Update.h"
#include "engine/app/UpdateUtil.h"
#include "engine/util/Scramble.h"
#include "engine/util/StringUtil.h"
#include "game/main/GM.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Script.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

/// Keeps the built-in game servers, and sends the version check to a closed local port.
const std::string preamble = R"(--
config = {}
function config:init()
    self.builtInPattern = self.servers.update.urlPattern
    self.servers.update = { urlPattern = "{host}/{platform}_{realm}", live = host.updateHost, demo = host.updateHost }
end
)";

// The source comes by value because the XOR changes it in place. The key is asked for with the
// same path that the file is written to, so the two have to stay in step.
void writeScrambled(const std::string& path, std::string source) {
    UpdateUtil::setCryptoKey(BuildSettings::scrambleKey());
    util::cryptoXOR(source, UpdateUtil::cryptoKey(path.c_str()));
    test::writeFile(path, source);
}

Config& load(test::GameOptions options = {}) {
    options.packageRoot = test::tempDir() + "package";
    test::prepareGame(options);
    Config::shared()->load();
    return *Config::shared();
}

// The settings run after the preamble in the same script, so they can add to its config table or
// replace its init function, as VersionCheck does.
Config& loadPlain(const std::string& settings, const test::GameOptions& options = {}) {
    test::writeFile("package/res/lua-src/config.lua", preamble + settings);
    return load(options);
}

TEST(Config, ThePlainScriptMeansDebugModeAndTheOnlineOneOverridesIt) {
    // The plain script sets this flag to false, so a true value later shows both that this script
    // ran second and that designWidth was already 684 when it did.
    test::writeFile("package/res/script/config_online.lua", "config.ad.enabled = config.designWidth == 684");
    Config& config = loadPlain("config.ad = { enabled = false }");
    EXPECT_TRUE(Config::isDebug());
    EXPECT_TRUE(rt::Director::shared().showsStatistics());
    EXPECT_EQ(config.settings["script_encoded"], "0");
    EXPECT_EQ(Config::getDataHost(), Config::at("servers.data.demo").getString("none"));
    EXPECT_EQ(Update::instance()->baseUrl, "http://127.0.0.1:1/android_en");
    EXPECT_TRUE(Config::at("ad.enabled").getBoolean());
    EXPECT_EQ(Config::firstBlockerRegion, 0);
    EXPECT_EQ(config.getFromLua("debug").toString(), "1");
    EXPECT_EQ(config.getFromLua("['servers'].realm").getString(), "en");
    EXPECT_TRUE(config.getFromLua("no.such.key").isNil());
}

TEST(Config, ScrambledScriptsMeanTheLiveServersAndADownloadWins) {
    // Raises an error if it is run, so the test also shows that the scrambled config.lua is taken
    // instead.
    test::writeFile("package/res/lua-src/config.lua", "error 'the plain script ran'");
    writeScrambled("package/res/script/config.lua", preamble + "require 'part'");
    writeScrambled("package/res/script/part.lua", "-- \nconfig.from = 'package'");
    // The same script name as in the package, with another value: require has to find the
    // downloaded copy first.
    writeScrambled("data/up_files/res/script/part.lua", "-- \nconfig.from = 'download'");
    load();
    EXPECT_FALSE(Config::isDebug());
    EXPECT_EQ(Config::at("from").getString(), "download");
    EXPECT_EQ(Config::getDataHost(), Config::at("servers.data.live").getString());
    EXPECT_TRUE(Config::getDataHost().starts_with("https://"));
    EXPECT_TRUE(Config::at("builtInPattern").getString().starts_with("https://"));
}

TEST(Config, StartsWithDefaultsWhenConfigIsNoTable) {
    const test::LogCapture log;
    test::writeFile("package/res/lua-src/config.lua", "config = 7");
    // Fails in its turn, because config is a number and Lua cannot set a field on it.
    test::writeFile("package/res/script/config_online.lua", "config.ad = {}");
    const Config& config = load();
    EXPECT_TRUE(log.contains("'config' must be a lua table."));
    EXPECT_TRUE(log.contains("config_online.lua load failed."));
    EXPECT_EQ(config.getGridCofig().TiledWidth, 96);
    EXPECT_EQ(Config::getDataHost(), "");
}

TEST(Config, FindsAProductByItsOwnIdFirst) {
    const Config& config = loadPlain(R"(
        config.iap_prefix = { android = { [""] = "shop.coin100." } }
        config.buyCoin = { { id = 5, n = 1 }, { id = "coin1", n = 2 }, { id = "coin10", n = 3 }, { n = 4 } }
        config.giftPackage = { vipPackage = { id = "vip", n = 5 } })");
    // The exact id wins, so coin10 gives 3 although it also contains coin1. Inside a longer name
    // the same holds: other.coin10.x gives 3, not 2. The configured prefix does not count as a
    // match, since shop.coin100.vip contains both coin1 and coin10 and still gives 5. The entries
    // with a numeric id or none are passed over.
    const std::pair<const char*, int> cases[] = {{"coin1", 2},
                                                 {"coin10", 3},
                                                 {"other.coin10.x", 3},
                                                 {"shop.coin100.vip", 5},
                                                 {"shop.coin100.coin1", 2},
                                                 {"unknown", 0},
                                                 {"", 0}};
    for (const auto& [name, number] : cases) {
        const LuaVal* product = config.getProduct(name);
        EXPECT_EQ(product ? (*product)["n"].getInt() : 0, number) << name;
    }
}

// The design width of 684 halves on a frame 342 wide, so the height of 768 shows 1536 units.
// Taking 256 off at both ends leaves 1024, and 1536 / 1024 is the 1.5 of the scene scale. The
// explicit size gives 684 / 342 = 2.
TEST(Config, ScalesToATallScreen) {
    loadPlain("", {.frameWidth = 342, .frameHeight = 768});
    EXPECT_TRUE(Config::isDesignRateGreater());
    EXPECT_EQ(Config::getOffsetToCenter(), rt::Vec2(0, 256));
    EXPECT_FLOAT_EQ(Config::getScaleFor(Config::ScaleType::UI), 1);
    EXPECT_TRUE(rt::script::runString("assert(config.getScaleFor(config.ScaleType_Scene) == 1.5)"
                                      "assert(config.getScaleFor(1, Size(342, 100)) == 2)"));
}

TEST(GM, LoadsDownloadedScriptsPlainScrambledOrEmpty) {
    loadPlain("");
    writeScrambled("data/up_files/secret.lua", "-- \nreturn 42");
    test::writeFile("data/up_files/plain.lua", "-- \nran = true");
    test::writeFile("data/up_files/empty.lua", "");
    // The second argument picks the result: 2 gives a function to call, 0 runs the script, and
    // without it the text comes back unrun. An empty file gives an empty string, which stays
    // distinct from the nil of a missing one.
    EXPECT_TRUE(rt::script::runString(R"(
        assert(loadLuaFile("secret.lua", 2)() == 42)
        assert(loadLuaFile("plain.lua") == "-- \nran = true" and not ran)
        loadLuaFile("plain.lua", 0)
        assert(ran and loadLuaFile("empty.lua") == "" and loadLuaFile("missing.lua") == nil))"));
    EXPECT_EQ(GM::runScript("missing.lua", false), -1);
}

TEST(GM, DecoratesNoButtonForANilWidget) {
    loadPlain("");
    const test::LogCapture log;
    EXPECT_TRUE(rt::script::runString("assert(DecorateButton(nil) == nil)"));
    EXPECT_FALSE(log.contains("button is null"));
}

// Collects what the version check announces while a loopback server answers it. A test puts its
// files under served/ and may change the address or the server's behaviour, then calls check.
class VersionCheck : public testing::Test {
protected:
    /// Returns the packages that the answers announced.
    std::string check() {
        std::string packages;
        // Registered before loading, because the load already sends the first request. Appending
        // makes a double announcement visible: 2_1 twice would read 2_12_1.
        AppEvent::add(AppEvent::UpdateNews, "test",
                      [&](AppEvent* event) { packages += event->attr("package"); });
        loadPlain("function config:init() self.servers.update = { urlPattern = host.updateHost } end",
                  {.updateHost = address});
        GM::getInstance()->requestServerVersion(); // A second request, ahead of the first answer.
        test::runFrames(3);
        // The listener refers to a local string and must not outlive this call.
        AppEvent::remove(AppEvent::UpdateNews, "test");
        return packages;
    }

    // Declared before address, whose initialiser asks it for the URL.
    desktop::LoopbackServers servers{test::tempDir() + "server/", test::tempDir() + "served/"};
    std::string address = servers.updateUrl();
};

TEST_F(VersionCheck, AnnouncesANewerPackageOnce) {
    test::writeFile("served/update/res-ver/version.txt", "2_1.220.0");
    EXPECT_EQ(check(), "2_1");
}

TEST_F(VersionCheck, AnAnswerThatIsNoVersionLeavesTheQuestionOpen) {
    test::writeFile("served/update/res-ver/version.txt", "<html>");
    EXPECT_EQ(check(), "");
    EXPECT_FALSE(Update::instance()->serverVersion.wasSet());
}

TEST_F(VersionCheck, FetchesAPatchThatIsDue) {
    test::writeFile("served/update/res-ver/version.txt", "1.220.1");
    // The s of 21 is the length in bytes of the script served below.
    test::writeFile("served/update/res-ver/filelist.txt",
                    R"({"lua-src/startup.lua": {"ts": 1, "s": 21, "p": 1}})");
    test::writeFile("served/update/res/lua-src/startup.lua", "config.patched = true");
    test::writeFile("package/res/lua-src/startup.lua", "config.patched = false");
    EXPECT_EQ(check(), "");
    // The frames in check leave time for the version answer; the list and the script it names are
    // fetched after that.
    test::runFrames(5);
    EXPECT_EQ(GM::runScript("lua-src/startup.lua", false), 0);
    EXPECT_TRUE(Config::shared()->getFromLua("patched").getBoolean());
    // Only the patch is recorded; the package supplies the rest of the version.
    EXPECT_EQ(UpdateUtil::getStringForKey("up_ver", ""), ".0.1");
    EXPECT_EQ(Update::instance()->getCurVersion(true).levels, 220u);
}

TEST_F(VersionCheck, AsksNoUnprotectedServer) {
    // This address would reach the server, but is not known for this machine's.
    util::replace(address, "127.0.0.1", "0.0.0.0");
    check();
    EXPECT_TRUE(servers.requests(desktop::LoopbackServers::Endpoint::UpdateVersion).empty());
}

TEST_F(VersionCheck, LogsAFailureWithTheAddressButNoCredentials) {
    const test::LogCapture log;
    servers.setBehaviour(desktop::LoopbackServers::Endpoint::UpdateVersion,
                         desktop::LoopbackServers::Behaviour::Fail);
    const std::string bare = address;
    address.replace(address.find("127.0.0.1"), 0, "player:secret@");
    check();
    EXPECT_TRUE(log.contains("GM.requestServerVersion.onload() failed. code=503 url=" + bare +
                             "/res-ver/version.txt reason=HTTP status 503"));
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(VersionCheck, AServerWithoutAVersionIsNotAskedAgain) {
    EXPECT_EQ(check(), "");
    GM::getInstance()->requestServerVersion();
    test::runFrames(3);
    // Both requests come from check, one by the load and one by its own call; the third call adds
    // none.
    EXPECT_EQ(servers.requests(desktop::LoopbackServers::Endpoint::UpdateVersion).size(), 2u);
}

} // namespace
