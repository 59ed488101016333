/*
 * Checks the player's save from its bytes on disk to what is left of it when writing fails. Python
 * serves as an independent reader and writer of the format. The tests on timing run the clock past
 * the half second for which a change may wait, and those on failure cap the file size, so that a
 * write breaks off as on a full disk. Throughout, `data()` is what the application holds and
 * `saved()` what has reached the disk.
 */
#include "Config.h"
#include "PlayerFixture.h"
#include "engine/app/AppEvent.h"
#include "engine/util/FileUtil.h"

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace {

// Must stay exactly as `serialize` writes it, with its order of members and forms such as 12.0,
// because one test compares it byte for byte with a save.
constexpr const char* everyField =
    R"({"udata":{"id":"7001","partner":"tango","cash":1.5,"coin":12.0,"daily":{"days":3,"received":false},)"
    R"("energy":2,"autoAddEnergyTime":4100000000,"ftue":[1,11],"max_energy":6,"nk":"né","booster":{"-1001":1,"7":2},)"
    R"("lvData":[{"score":100,"stars":1}],"unlockBlock":[["a"]],"lastDailyBonusTimeStamp":5,"unBlockList":[true],)"
    R"("recvHeart":{"a":6},"sendHeart":{"b":7},"askHeart":{"c":8},"bragTime":9,"bragTimes":1,"shareTime":10,)"
    R"("shareTimes":2,"turntableChips":4,"isFirstGiftAvailable":false,"isPermanentBoosterAvailable":true,)"
    R"("isFirstLoginFB":false,"purchaseCost":0.5,"lastADShowTime":11,"currentMapRegion":3,"comsumedMoney":2.5,)"
    R"("chipClaimedComsumedMoney":2.0,"purchasedGiftPackages":[3,1],"currentGiftPackage":2,)"
    R"("trackTutorialHasBegan":true,"trackTutorialHasCompleted":true,)"
    R"("loginDays":{"owed":[2,3],"counted":3,"countedUntil":4100000000},"ftueGranted":[131],)"
    R"("takenMail":["10000_1","tg7101_2"],"unansweredMail":["tg7101_2"]},)"
    R"("isPlayMusic":false,"isPlayEffect":false,)"
    R"("bkData":{"data":{"40":{"bk":0,"id":["1001"]},"100":{"bk":1,"id":[]}}}})";

class Save : public test::PlayerFixture {
protected:
    /// Runs Python in the writable directory, with `xor` and the scramble key at hand.
    static bool python(const std::string& code) {
        test::writeFile("key", BuildSettings::scrambleKey());
        test::writeFile("check.py",
                        "import base64, zlib\nkey = open('key', 'rb').read()\n"
                        "xor = lambda data, key: bytes(b ^ key[i % len(key)] for i, b in enumerate(data))\n" +
                            code);
        // A Python error gives a nonzero status and so false.
        return std::system(("cd " + test::tempDir() + " && /usr/bin/python3 check.py").c_str()) == 0;
    }

    /// Files cannot grow beyond this; the signal that tells so kills, unless it is ignored.
    static void limitFileSize(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit alone, so that a later call can raise it again. `RLIM_INFINITY`
        // comes down to the hard limit here.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // The save of a player without partner or id; one with both has them in the name, as in
    // UD_tango_7001.txt.
    const std::string guestFile = test::tempDir() + "UD_0.txt";
};

TEST_F(Save, IsReadAndWrittenAlikeByPython) {
    test::writeFile("plain", everyField);
    ASSERT_TRUE(python(
        "open('UD_tango_7001.txt', 'wb').write(base64.b64encode(xor(open('plain', 'rb').read(), key)))"));
    ASSERT_TRUE(manager().loadWithId({"tango", "7001"}));
    EXPECT_EQ(data().getBoosterNumber(7), 2);
    EXPECT_FALSE(manager().getPlayMusic());

    // Saving under the empty identity writes the guest's file, which Python then decodes: base64
    // first, then the XOR with the key.
    ASSERT_TRUE(manager().saveAs({}));
    ASSERT_TRUE(python(
        "open('back', 'wb').write(xor(base64.b64decode(open('UD_0.txt').read(), validate=True), key))"));
    EXPECT_EQ(test::readFile(test::tempDir() + "back"), everyField);
}

TEST_F(Save, DataFilesFromPythonAreFoundAndUnscrambled) {
    const std::string longName(40, 'n');
    test::writeFile("package/script/mission/broken.json", "no zlib");
    test::writeFile("package/plain.json", "plain");
    test::writeFile("package/script/empty.json", "");
    test::writeFile("downloads/script/mission/.keep", "");
    // `pack` compresses the text and XORs it with a key whose first bytes are replaced by the
    // file's name. For 12.json these are seven name bytes followed by the key from its eighth byte
    // on. A name longer than the key is used alone.
    ASSERT_TRUE(python(R"(
def pack(folder, name, text):
    open(folder + '/script/mission/' + name, 'wb').write(xor(zlib.compress(text), name.encode() + key[len(name):]))
pack('package', '12.json', b'packaged')
pack('downloads', '12.json', b'downloaded')
pack('package', 'n' * 40, b'long name')
pack('package', 'bomb.json', b'x' * 9999))"));

    // Files that are missing, empty or not zlib data give an empty text, and so does bomb.json,
    // whose 9999 equal bytes shrink to very few. plain.json is found outside the script folder and
    // comes back as it is.
    const std::pair<std::string, const char*> files[] = {{"mission/12.json", "packaged"},
                                                         {"mission/" + longName, "long name"},
                                                         {"plain.json", "plain"},
                                                         {"mission/bomb.json", ""},
                                                         {"mission/broken.json", ""},
                                                         {"empty.json", ""},
                                                         {"missing.json", ""}};
    for (const auto& [name, text] : files) EXPECT_EQ(DataManager::loadFileCrypto(name), text) << name;
    // From here on the download folder is known, and its 12.json goes before the packaged one.
    Config::shared()->settings["path_update"] = test::tempDir() + "downloads/";
    EXPECT_EQ(DataManager::loadFileCrypto("mission/12.json"), "downloaded");
}

TEST_F(Save, ResetsSomeMembersAndKeepsOthers) {
    manager().deserialize(everyField);
    // Loaded over the full save. Members left out either return to their defaults, as energy does
    // from 2 to 5, or keep their value, as the maximum of 6 does. A null cash becomes 0.
    manager().deserialize(R"({"udata": {"coin": 3, "cash": null, "daily": {"received": true}}})");
    EXPECT_EQ(data().getCoin(), 3);
    EXPECT_EQ(data().getCash(), 0);
    EXPECT_EQ(data().getEnergy(), 5);
    EXPECT_EQ(data().getMaxLevel(), 0u);
    EXPECT_TRUE(data().getAllBlockData().empty());
    EXPECT_FALSE(data().getDailyBonus().has_get_today);
    EXPECT_EQ(data().getMaxEnergy(), 6);
    EXPECT_EQ(data().getTurntableChips(), 4);
    EXPECT_EQ(data().getShareTime(), 10);
}

TEST_F(Save, SurvivesAnyValueOfAnyKind) {
    for (const std::string& text : test::corruptionsOf(everyField)) {
        manager().deserialize(text.c_str());
        // These calls work with the damaged values, where a wrong type or an extreme number would
        // do harm.
        data().update();
        data().isCanSendHeart("b");
        data().isCanBrag("b");
        data().getMaxEnergyTime();
        EXPECT_TRUE(JsonHelper::Document().parse(manager().serialize())) << text;
    }
}

TEST_F(Save, WritesABurstOnceHalfASecondAfterItsStart) {
    for (int i = 0; i < 3; ++i) {
        data().addCoin(1);
        test::runFor(0.15f);
    }
    // The three changes fall at 0, 0.15 and 0.3 seconds, and it is now 0.45. The next 0.1 passes
    // the half second since the first; had each change restarted the wait, nothing would be
    // written before 0.8.
    EXPECT_FALSE(util::file::exist(guestFile));
    test::runFor(0.1f);
    EXPECT_EQ(saved().getCoin(), 3);

    // With the delay off the fourth coin is written at once. The fifth waits again, so the disk
    // still says 4.
    manager().callOnDelayMode(false, [&] { data().addCoin(1); });
    data().addCoin(1);
    EXPECT_EQ(saved().getCoin(), 4);
}

TEST_F(Save, DoesNotWaitWhenThereMayBeNoLater) {
    // Each of these must write the waiting change at once, as the check follows without any time
    // passing.
    const std::function<void()> endings[] = {[] { AppEvent::fire(AppEvent(AppEvent::Background)); },
                                             [] { AppEvent::fire(AppEvent(AppEvent::Exit)); },
                                             [&] { relaunch(); }, [&] { manager().clear(); }};
    float coins = 0;
    for (const auto& ending : endings) {
        data().addCoin(1);
        ending();
        EXPECT_EQ(saved().getCoin(), ++coins);
    }
    // A write left over from one of the endings would show itself in this second.
    test::runFor(1);
    EXPECT_EQ(saved().getCoin(), coins);
}

TEST_F(Save, AKillInMidWriteLeavesTheOldOne) {
    data().addCoin(1);
    manager().flush();
    data().addCoin(1);
    const auto dieWriting = [&] {
        // The size limit raises this signal when a write reaches it. Its handler then kills the
        // process, which leaves no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(100);
        manager().flush();
    };
    // The writing happens in a child process, so the limit and the handler do not touch this one,
    // which can still flush its second coin below.
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(saved().getCoin(), 1);
    manager().flush();
    EXPECT_EQ(saved().getCoin(), 2);
}

TEST_F(Save, AFullDiskLeavesTheOldOneAndIsTriedAgain) {
    data().addCoin(1);
    manager().flush();
    // With the signal ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(100);
    data().addCoin(1);
    test::runFor(1);
    limitFileSize(RLIM_INFINITY);

    EXPECT_TRUE(log.contains("DataManagerBase.setStringForKey(0) failed to save file."));
    EXPECT_EQ(saved().getCoin(), 1);
    // Soon, and without another change: a request may have told the server of it already.
    test::runFor(1);
    EXPECT_EQ(saved().getCoin(), 2);
    relaunch();
    EXPECT_EQ(data().getCoin(), 2);
}

TEST_F(Save, AFailedWriteIsNotTriedAgainOnceItsDataIsGone) {
    const UserData::SocialInfo other{"tango", "7001"};
    JsonHelper::Document reply;
    ASSERT_TRUE(reply.parse(R"({"udata": {"uid": "7001", "daily": {"days": 2, "has_get_today": false}}})"));
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"a relaunch with a change waiting",
         [&] {
             data().addCoin(1);
             relaunch();
         }},
        {"a login day counted for a player who is not loaded",
         [&] { DataManagerBase::countLoginDayOf(other, reply.view()); }},
    };
    data().addCoin(1);
    manager().flush();
    // Gives the other player a file with one coin, which a failed write must leave as it is.
    manager().saveAs(other);
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& [what, end] : cases) {
        SCOPED_TRACE(what);
        limitFileSize(100);
        end();
        // Lifted before the wait, so that a retry still pending would succeed and be noticed
        // below.
        limitFileSize(RLIM_INFINITY);
        // Whatever the next try would write, nothing holds it any more.
        test::runFor(1);
        EXPECT_EQ(data().getCoin(), 1);
        EXPECT_EQ(saved().getCoin(), 1);
        EXPECT_EQ(saved(other).getCoin(), 1);
    }
}

TEST_F(Save, AnUnreadableOneIsSetAside) {
    for (const char* damage : {"first", "second"}) {
        // The application ends first, so that it cannot write its own data over the damaged file.
        app.reset();
        test::writeFile("UD_0.txt", damage);
        relaunch();
        data().addCoin(1);
        manager().flush();
    }
    // The second damaged file gets a number, so the first one set aside is not overwritten.
    EXPECT_EQ(test::readFile(guestFile + ".damaged"), "first");
    EXPECT_EQ(test::readFile(guestFile + ".damaged2"), "second");
}

TEST_F(Save, ARememberedPlayerWithoutAFileGetsOne) {
    // Names the player to load at the next start, for whom there is no save yet. The coins must
    // then go to that player's file and not to the guest's.
    test::writeFile("UD_lastID.txt", R"({"partner": "tango", "id": "7001"})");
    relaunch();
    data().addCoin(8);
    relaunch();
    EXPECT_EQ(data().getCoin(), 8);
    EXPECT_FALSE(util::file::exist(guestFile));
}

TEST_F(Save, KeysNameHarmlessFiles) {
    DataManager::setStringForKey("../b c?d\\e", "text", PathType::Temporary);
    // Dots, slash, space, question mark and backslash each become an underscore. The three at the
    // start join the one of the prefix, which makes four.
    EXPECT_EQ(test::readFile(test::tempDir() + "tmp/UD____b_c_d_e.txt"), "text");
    EXPECT_EQ(DataManager::getStringForKey("../b c?d\\e", "none", PathType::Any), "text");
    EXPECT_EQ(DataManager::getStringForKey("../b c?d\\e", "none", PathType::Documents), "none");
}

} // namespace
