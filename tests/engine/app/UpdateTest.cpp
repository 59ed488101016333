/*
 * Runs the updater against a loopback server and checks what it downloads, installs and records. A
 * test publishes a list with its files, starts a run and compares the statuses it reported,
 * written as one digit each. A file that arrives adds "47" and one that fails adds "45"; a closing
 * 6 means success, 2 a list that failed, 8 a bad path or a file that could not be stored or moved.
 * Files gather in a temporary directory and are put in place only once all have come, so an
 * interrupted run can be taken up by the next.
 */
#include "engine/app/Update.h"

#include "PlayerFixture.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/util/FileUtil.h"

#include <filesystem>

namespace {

using Cate = Update::Cate;
using ClientStatus = Update::ClientStatus;
using Endpoint = desktop::LoopbackServers::Endpoint;
using Behaviour = desktop::LoopbackServers::Behaviour;

// One name has a space and one lies outside the directory. The order counts: files are fetched in
// the order listed, and tests pick the second or third by index.
const std::vector<std::string> levelFiles{"mission/61.json", "mission/6 2.json", "63.json"};

class Updating : public test::PlayerFixture {
protected:
    // The package brings levels up to 60 and the server offers 70, so a run for levels has work to
    // do from the start.
    Updating() {
        update.setStorageDirectory(test::tempDir());
        update.baseUrl = servers.updateUrl();
        update.packageVersion.set("1.60.0");
        update.serverVersion.set("1.70.0");
        AppEvent::add(AppEvent::UpdateNews, "test", [this](AppEvent* event) {
            statuses += std::to_string(static_cast<int>(dynamic_cast<Update::Event&>(*event).status));
        });
        publish(1);
    }

    // The updater is one instance shared by all these tests. The constructor does not set the
    // pace, so a tight one would carry over into the next test.
    ~Updating() override { update.transferPace = {}; }

    // Names both path and edition, so a comparison tells which file it is and how new. For
    // "63.json" in edition 1 the length is 100 + 7 + 1 = 108 bytes, and it stays the same up to
    // edition 9.
    static std::string contentOf(const std::string& path, int edition) {
        return std::string(100, '#') + path + std::to_string(edition);
    }

    static void publishList(const std::string& text) {
        test::writeFile("pack/update/res-ver/filelist.txt", text);
    }

    static void publish(int edition) {
        JsonHelper::Document list;
        // Listed but not a level: a run for levels reports three files for these four entries and
        // never asks for this one.
        list.setValue("patched.lua", JsonHelper::Document().setValue("ts", 1).setValue("p", 1));
        for (const std::string& path : levelFiles) {
            test::writeFile("pack/update/res/" + path, contentOf(path, edition));
            list.setValue(path, JsonHelper::Document()
                                    .setValue("ts", edition)
                                    .setValue("s", contentOf(path, edition).size())
                                    .setValue("b", 70));
        }
        publishList(list.toString());
    }

    /// The statuses that a run for new levels reports.
    std::string run() {
        EXPECT_TRUE(update.start(Cate::Block));
        // Ten frames have to see the run through to its end; the check below catches one that is
        // still going.
        test::runFrames(10);
        EXPECT_FALSE(update.action);
        return std::exchange(statuses, {});
    }

    // Counts only files whose whole content is that of the edition, so an older edition or a
    // partial file does not pass.
    int installed(int edition) const {
        return static_cast<int>(std::ranges::count_if(levelFiles, [&](const std::string& path) {
            return test::readFile(update.filesDirectory + path) == contentOf(path, edition);
        }));
    }

    static std::string recordedVersion() { return UpdateUtil::getStringForKey("up_ver", "none"); }

    // The second directory is the one that publish and publishList write to under "pack/", so the
    // two have to stay in step.
    desktop::LoopbackServers servers{test::tempDir(), test::tempDir() + "pack"};
    Update& update = *Update::instance();
    std::string statuses;
};

TEST(UpdateVersion, ReadsWritesAndCompares) {
    Update::Version version;
    EXPECT_FALSE(version.wasSet());
    // The parts are library, block and patch, and only the library has parts of its own. The line
    // end is accepted.
    EXPECT_TRUE(version.set("3_1.250.12\n"));
    // A refused text leaves the earlier version as it was.
    EXPECT_FALSE(version.set("1.2"));
    EXPECT_EQ(version.toString(), "3_1.250.12");
    // Missing parts at the end count as zero.
    EXPECT_EQ(Update::Version::compair({1}, {1, 0}), 0);
    EXPECT_EQ(Update::Version::compair({2}, {1, 9}), 1);

    const Update::Version other{{3}, 260, 0};
    // Both hold at once, since one differing part is enough for either: block 250 is below 260,
    // while library 3_1 is above 3. This is no ordering to sort by. The maximum below is likewise
    // taken part by part.
    EXPECT_TRUE(version < other && version > other);
    version.setMaxWith(other);
    EXPECT_EQ(version.toString(), "3_1.260.12");
}

TEST_F(Updating, BringsNewLevelsOnceAndNoticesWhenTheyGoMissing) {
    update.checkDonwloadedFiles();
    EXPECT_TRUE(update.isUp2DateForCate(Cate::Library)) << "a fresh install is not behind its own package";
    EXPECT_EQ(update.getStatusForCate(Cate::Block), ClientStatus::Outdated);
    EXPECT_EQ(DataManager::getAvilibleLevel(), 60);

    update.serverVersion.patch = 1;
    EXPECT_EQ(run(), "0134747476");
    EXPECT_EQ(installed(1), 3);
    EXPECT_TRUE(update.isUp2DateForCate(Cate::Block));
    // The library part is empty and the patch still 0, because a run for levels records only the
    // block.
    EXPECT_EQ(recordedVersion(), ".70.0") << "the patch has not come";
    EXPECT_EQ(run(), "016");

    // Takes up the recorded version the way a later launch would, before the files are checked
    // against it.
    update.currentVersion.set(recordedVersion());
    update.checkDonwloadedFiles();
    EXPECT_EQ(DataManager::getAvilibleLevel(), 70);

    util::file::removeForPath(update.filesDirectory + levelFiles[1]);
    update.serverVersion.library = {1, 1};
    update.checkDonwloadedFiles();
    EXPECT_EQ(update.getStatusForCate(Cate::Block), ClientStatus::FilesMissing);
    EXPECT_EQ(update.getStatusForCate(Cate::Library), ClientStatus::Outdated);
    // One missing file takes all the downloaded levels away, back to the 60 of the package. The
    // run that follows fetches that file alone.
    EXPECT_EQ(DataManager::getAvilibleLevel(), 60);
    EXPECT_EQ(run(), "013476");
}

TEST_F(Updating, InterruptedAtAnyFileItInstallsNothingAndCompletesNextTime) {
    int edition = 1;
    for (const Behaviour behaviour : {Behaviour::Fail, Behaviour::Cut, Behaviour::Garbage}) {
        for (int spared = 0; spared < 3; ++spared) {
            // A new edition in each of the nine rounds makes all three files outdated again.
            publish(++edition);
            servers.setBehaviour(Endpoint::UpdateFile, behaviour, spared);
            EXPECT_TRUE(run().ends_with("455"));
            // Not even the spared files are installed, though they arrived whole.
            EXPECT_EQ(installed(edition), 0);

            servers.setBehaviour(Endpoint::UpdateFile, Behaviour::Normal);
            // The spared files are reused and not fetched again: with two spared, only one "7" is
            // left for this run.
            EXPECT_EQ(std::ranges::count(run(), '7'), 3 - spared);
            EXPECT_EQ(installed(edition), 3);
        }
    }
}

TEST_F(Updating, GivesUpOnAListOrFileThatTricklesAndTakesItUpNextTime) {
    // Tight enough that ten bytes a second fail within the test, loose enough for the loopback.
    update.transferPace = {.allowanceSeconds = 0.5, .floorBytesPerSecond = 1000};
    servers.setBehaviour(Endpoint::UpdateList, Behaviour::Trickle);
    EXPECT_EQ(run(), "02");
    EXPECT_TRUE(servers.requests(Endpoint::UpdateFile).empty());

    servers.setBehaviour(Endpoint::UpdateList, Behaviour::Normal);
    // One file is served normally before the trickle begins, so the first arrives and the second
    // fails.
    servers.setBehaviour(Endpoint::UpdateFile, Behaviour::Trickle, 1);
    EXPECT_EQ(run(), "01347455");
    EXPECT_EQ(installed(1), 0);

    servers.setBehaviour(Endpoint::UpdateFile, Behaviour::Normal);
    EXPECT_EQ(run(), "01347476");
    EXPECT_EQ(installed(1), 3);
    const auto requests = servers.requests(Endpoint::UpdateFile);
    // Two requests from each run. The third repeats the second, so the file that had arrived was
    // not asked for again.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].target, requests[1].target);
}

TEST_F(Updating, RequestsEveryListedNameByItsEncodedPath) {
    // A percent sign in a name is itself encoded, or the server would decode "%20" to a space and
    // look for another file. Slashes stay, as they separate directories. On disk the name is kept
    // as listed.
    const std::pair<std::string, std::string> names[] = {
        {"mission/a%20b.json", "mission/a%2520b.json"},
        {"c#1.json", "c%231.json"},
        {"why?.json", "why%3F.json"},
        {"a+b=c&d.json", "a%2Bb%3Dc%26d.json"},
        {"mission/\xc3\xa9t\xc3\xa9 1~_-.json", "mission/%C3%A9t%C3%A9%201~_-.json"}};
    JsonHelper::Document list;
    for (const auto& [path, encoded] : names) {
        test::writeFile("pack/update/res/" + path, contentOf(path, 1));
        list.setValue(path, JsonHelper::Document()
                                .setValue("ts", 1)
                                .setValue("s", contentOf(path, 1).size())
                                .setValue("b", 70));
    }
    publishList(list.toString());
    EXPECT_EQ(run(), "01347474747476");

    const std::vector<desktop::LoopbackServers::Request> requests = servers.requests(Endpoint::UpdateFile);
    ASSERT_EQ(requests.size(), std::size(names));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& [path, encoded] = names[i];
        EXPECT_EQ(requests[i].target, "/update/res/" + encoded);
        EXPECT_EQ(test::readFile(update.filesDirectory + path), contentOf(path, 1)) << path;
    }
}

TEST_F(Updating, DoesNotInstallWhatAnOlderRunLeftBehind) {
    servers.setBehaviour(Endpoint::UpdateFile, Behaviour::Fail, 2);
    run();
    servers.setBehaviour(Endpoint::UpdateFile, Behaviour::Normal);
    // Edition 2 has the same lengths as edition 1, so the two files left over cannot be told from
    // new ones by their size.
    publish(2);
    run();
    EXPECT_EQ(installed(2), 3);
}

TEST_F(Updating, AFileThatCannotBeStoredOrMovedFailsTheRunAndIsNotLost) {
    const std::string inTemp = update.tempDirectory + levelFiles[2];
    const std::string inPlace = update.filesDirectory + levelFiles[2];
    // A directory where the file should go makes storing it fail on any platform.
    util::makeDir(inTemp);
    EXPECT_EQ(run(), "0134747488");
    std::filesystem::remove(inTemp);

    util::makeDir(inPlace);
    // Only the third file is fetched, as the other two were kept. It arrives, the move fails, and
    // no version is recorded.
    EXPECT_EQ(run(), "013478");
    EXPECT_EQ(recordedVersion(), "none");
    std::filesystem::remove(inPlace);

    // Nothing is downloaded this time: the file still waits in the temporary directory and only
    // has to be moved.
    EXPECT_EQ(run(), "016");
    EXPECT_EQ(installed(1), 3);
    EXPECT_EQ(recordedVersion(), ".70.0");
}

TEST_F(Updating, RefusesBadLists) {
    for (const char* list : {"", "<html>", "[]", R"({"error": "busy"})"}) {
        publishList(list);
        EXPECT_EQ(run(), "012") << list;
    }
    // The last one decodes to a name that ends in a null character, which a C string would cut to
    // "a/..". One bad path refuses the whole list before any file is requested.
    for (const char* path : {"../UD_0.txt", "/etc/x", "a/../../x", "", "a/..\\u0000"}) {
        publishList(std::string("{\"") + path + R"(": {"ts": 1, "b": 70}})");
        EXPECT_EQ(run(), "018") << path;
    }
    EXPECT_TRUE(servers.requests(Endpoint::UpdateFile).empty());

    for (const std::string& list : test::corruptionsOf(R"({"63.json": {"ts": 1, "s": 1, "b": 70}})")) {
        publishList(list);
        // The statuses depend on what was corrupted and are not compared; run itself checks that
        // each run starts and comes to an end.
        run();
    }
}

TEST_F(Updating, RefusesAFileOfAnotherLengthThanListed) {
    const std::size_t length = contentOf("63.json", 1).size();
    // For 108 bytes these are 107 and 109: one more byte than listed, and one fewer.
    for (const std::size_t listed : {length - 1, length + 1}) {
        publishList(R"({"63.json": {"ts": 1, "s": )" + std::to_string(listed) + R"(, "b": 70}})");
        EXPECT_EQ(run(), "013455") << listed;
        // A leftover here could be taken for a finished download by the next run.
        EXPECT_FALSE(util::file::exist(update.tempDirectory + "63.json"));
    }
}

TEST_F(Updating, RefusesASecondRunAndAnUnprotectedServer) {
    // This address would reach the server, but is not known for this machine's.
    update.baseUrl.replace(update.baseUrl.find("127.0.0.1"), 9, "0.0.0.0");
    bool failed = false;
    // The refusal is not told by start, which returns true, but by the failed list. The callback
    // is added before the run can report anything.
    EXPECT_TRUE(update.start(Cate::Block, [&](Update::Action* action) {
        action->addCallback(Update::DownloadStatus::ListFailed, [&](Update::Action*) { failed = true; });
    }));
    EXPECT_FALSE(update.start(Cate::Patch));
    test::runFrames(3);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(servers.requests(Endpoint::UpdateList).empty());
}

} // namespace
