/*
 * Checks that what FileDao saves as text, scrambled bytes, dictionaries or preferences comes back
 * unchanged. The fixture first points the writable directory at a temporary one, then registers
 * itself as listener, so reported failures gather in errors.
 */
#include "engine/util/FileDao.h"

#include "runtime/assets/Files.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

class FileStore : public testing::Test, private FileDao::Listener {
protected:
    void SetUp() override {
        rt::files::setWritableDir(test::tempDir());
        dao.setListener(this);
    }
    void onError(int code) override { errors.push_back(code); }

    FileDao dao;
    std::vector<int> errors;
};

TEST_F(FileStore, AppendsOrReplacesAndReportsWhatCannotBeOpened) {
    dao.saveCharsAsFile("a", "one", true);
    dao.saveCharsAsFile("a", "two", true);
    EXPECT_EQ(dao.getCharsFromFile("a"), "onetwo");
    dao.saveCharsAsFile("a", "three", false);
    EXPECT_EQ(dao.getCharsFromFile("a"), "three");

    // Both calls report 6: nothing can be created below a, which is a file, and missing was never
    // written.
    dao.saveCharsAsFile("a/b", "below a file", false);
    EXPECT_FALSE(dao.getCharsFromBinFile("missing"));
    EXPECT_EQ(errors, std::vector({6, 6}));
}

TEST_F(FileStore, ScramblesTextAndSurvivesACutFile) {
    const std::string text = "señal " + std::string(70000, 'x');
    dao.saveCharsAsBinFile("b", text, false);
    const std::string bytes = test::readFile(test::tempDir() + "b");
    // Five bytes are added to the text. Four of them come before it, so a file cut to 6 bytes
    // still yields its first two characters.
    EXPECT_EQ(bytes.size(), text.size() + 5);
    EXPECT_EQ(bytes.find("señal"), bytes.npos);
    EXPECT_EQ(dao.getCharsFromBinFile("b"), text);

    test::writeFile("b", bytes.substr(0, 6));
    EXPECT_EQ(dao.getCharsFromBinFile("b"), "se");
}

TEST_F(FileStore, KeepsDictionariesAndPreferencesExactly) {
    const rt::Dictionary awkward{{"<a&b>", " two\r\nlines "}, {"blank", " "}, {"empty", ""}};
    dao.saveDictAsFile("d.plist", awkward);
    EXPECT_EQ(dao.getDictFromFile("d.plist"), awkward);

    dao.savePreferences("first", "1");
    dao.savePreferences("second", "2");
    // Another FileDao reads the value, so it must have been stored outside the object that saved
    // it.
    EXPECT_EQ(FileDao().getPreferences("first"), "1");
    EXPECT_EQ(dao.getPreferences("third"), "");
}

} // namespace
