/*
 * Checks the small text, byte, file and number helpers against fixed tables, a simple reference
 * loop or the C library. Some helpers keep state between calls, which their tests have to set up:
 * the log is silent until enabled, and the random numbers start from the clock or from a given
 * seed. Others change the text they are given, so the order of the checks on one variable matters.
 */
#include "engine/util/Base64.h"
#include "engine/util/FileUtil.h"
#include "engine/util/Log.h"
#include "engine/util/MD5.h"
#include "engine/util/MRandom.h"
#include "engine/util/MUtil.h"
#include "engine/util/SafeValueT.h"
#include "engine/util/Scramble.h"
#include "engine/util/StringUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using Texts = std::vector<std::string>;

TEST(MD5, PassesTheVectorsOfRfc1321) {
    // The longer texts test the padding: 62 bytes leave no room in a 64 byte block for the end
    // mark and the 8 byte length, and 80 bytes fill more than one block.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : vectors) EXPECT_EQ(MD5(text), digest) << text;
}

TEST(Base64, PadsAndForgives) {
    // The last entry gives its length of 3 because its first byte is zero, which would otherwise
    // end the text at once.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(util::base64::encode(bytes), text);
        EXPECT_EQ(util::base64::decode(text), bytes);
    }
    // Line breaks and spaces are skipped. A last group without padding is dropped, while one that
    // is padded wrongly empties the whole result.
    EXPECT_EQ(util::base64::decode("Zm9v\r\n YmFy"), "foobar");
    EXPECT_EQ(util::base64::decode("Zm9vZg"), "foo");
    EXPECT_EQ(util::base64::decode("Zm9vZ="), "");
}

TEST(Scramble, RepeatsTheKeyOverEveryByte) {
    // The keys are 1, 3 and 32 bytes long, and the lengths lie around multiples of 8 and 3. Code
    // working 8 bytes at a time must keep its place in the key: with abc, byte 8 meets key byte 8
    // % 3 = 2.
    for (const std::string key : {"k", "abc", "sheets1.png-0123456789abcdefghij"}) {
        for (const std::size_t length : {0, 1, 7, 8, 23, 24, 255, 1000}) {
            std::string bytes(length, '\0');
            for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 37);
            std::string expected = bytes;
            for (std::size_t i = 0; i < length; ++i) expected[i] ^= key[i % key.size()];
            util::cryptoXOR(bytes, key);
            EXPECT_EQ(bytes, expected) << key << " " << length;
        }
    }
}

TEST(StringUtil, SplitsJoinsAndReplaces) {
    // Empty pieces are kept, even at the end, and an empty separator leaves the text whole.
    EXPECT_EQ(util::split("a,,b,", ","), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(util::split("", ","), Texts{""});
    EXPECT_EQ(util::split("a,b", ""), Texts{"a,b"});
    EXPECT_EQ(util::join({"", "a", "b"}, "--"), "--a--b");
    // A part without = is dropped, only the first = separates, and a repeated name takes its last
    // value.
    EXPECT_EQ(util::parseQueryString("a=0&b&c=x=y&a=1"),
              (std::map<std::string, std::string>{{"a", "1"}, {"c", "x=y"}}));

    std::string text = "a b ";
    EXPECT_EQ(util::replace(text, " ", "  "), "a  b  ");
    // The line before changed text itself, so its result is what an empty pattern must leave
    // untouched.
    EXPECT_EQ(util::replace(text, "", "x"), "a  b  ");
    MUtil::replaceString(text, "a", "aa");
    MUtil::replaceString(text, "", "x");
    EXPECT_EQ(text, "aa  b  ");
    text = "a    b";
    // Four spaces shrink to one, so a pair formed by an earlier replacement is replaced as well; a
    // single pass would leave two. Even so, a became aa just once above.
    MUtil::replaceString(text, "  ", " ");
    EXPECT_EQ(text, "a b");

    Texts pieces;
    MUtil::splitString("a,b,,c", ",", pieces);
    MUtil::splitString(",d", ",", pieces);
    // splitString() appends to pieces and stops at the first empty piece, so c is missing and ",d"
    // adds nothing.
    EXPECT_EQ(pieces, (Texts{"a", "b"}));
}

TEST(StringUtil, WritesWholeNumbersInFull) {
    // Whole numbers are written digit by digit and without the sign of -0, others with six
    // significant digits: 1234567.5 becomes 1.23457e+06.
    const std::pair<double, const char*> cases[] = {{3, "3"},
                                                    {-0.0, "0"},
                                                    {0.5, "0.5"},
                                                    {1.0 / 3, "0.333333"},
                                                    {100001234567890, "100001234567890"},
                                                    {1234567.5, "1.23457e+06"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(util::stringWithNumber(number), text);
}

TEST(StringUtil, ReadsNumbersAsTheCLibraryDoes) {
    // The test runs in the "C" locale, where the C library's reading is the one wanted.
    const char* const texts[] = {"2.5",
                                 " \t\n\v\f\r+2.5x",
                                 "-.5e1",
                                 "1e",
                                 "1e+",
                                 "5.",
                                 "0x1F",
                                 "0X.8p1",
                                 "-0x1p-3",
                                 "0x1p3",
                                 "\n\t-0x1.8P+1",
                                 " -0x",
                                 "-0",
                                 ".5",
                                 "0x",
                                 "0xg",
                                 "inf",
                                 "-Infinity",
                                 "infinit",
                                 "nan",
                                 "-nan(abc)",
                                 "NAN(1)",
                                 "1e999",
                                 "-1e999",
                                 "1e-999",
                                 "4e-320",
                                 "0x1p5000",
                                 "1e99999999999999999999",
                                 "00000.0001e-400",
                                 "++1",
                                 "+-1",
                                 "- 1",
                                 ".",
                                 "",
                                 "abc",
                                 "1,5",
                                 "\xa0\x31"};
    for (const char* text : texts) {
        const double expected = std::strtod(text, nullptr);
        const double number = util::toDouble(text);
        // Since -0 and 0 compare equal, the sign needs a check of its own; NaN equals nothing, not
        // even itself, and is tested apart below.
        EXPECT_EQ(std::signbit(number), std::signbit(expected)) << text;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(number)) << text;
        else
            EXPECT_EQ(number, expected) << text;
    }
    // The three bytes are 7, a zero byte and 8, and reading must stop at the zero byte.
    EXPECT_EQ(util::toDouble(std::string("7\0008", 3)), 7);
}

TEST(FileUtil, MakesParentsAndReportsFailure) {
    const std::string folder = test::tempDir() + "a/b/c/";
    // writeToPath() makes no folders, so it fails until makeDir() has made all three levels. Below
    // x, which is a file, makeDir() returns -1.
    EXPECT_EQ(util::file::writeToPath(folder + "x", "text"), util::file::NotWritable);
    EXPECT_EQ(util::makeDir(folder), 0);
    EXPECT_EQ(util::file::writeToPath(folder + "x", "text"), util::file::Done);
    EXPECT_EQ(util::makeDir(folder + "x/y"), -1);

    auto result = util::file::Done;
    EXPECT_EQ(util::file::readFromPath(folder + "x", &result), "text");
    EXPECT_EQ(result, util::file::Done);
    // The returned text is empty here, as it would be for an empty file, so only result tells that
    // the file is missing.
    EXPECT_EQ(util::file::readFromPath(folder + "y", &result), "");
    EXPECT_EQ(result, util::file::NotFound);
}

TEST(GameLog, IsSilentUntilEnabledAndCutsLongLines) {
    rt::files::setWritableDir(test::tempDir());
    const test::LogCapture log;
    Log::instance()->setFile("log.txt");
    // Logged while disabled, this line must reach neither the capture nor the file.
    Log::e("early");
    Log::instance()->enabled = true;
    Log::w("%d lives", 5);
    Log::i("%s", std::string(20000, 'x').c_str());

    EXPECT_EQ(log.lines.at(0), "Log<W>5 lives");
    // The file's lines lack the leading "Log<" of the captured ones. A message is cut to 16383
    // characters, and its line break is still written.
    EXPECT_TRUE(test::readFile(test::tempDir() + "log.txt") ==
                "W>5 lives\nI>" + std::string(16383, 'x') + "\n");
}

TEST(MUtil, DealsByTheClockAndReplaysByTheSeed) {
    const auto deal = [] {
        std::vector<int> draws(200);
        for (int& draw : draws) draw = MUtil::random(3, 7);
        return draws;
    };
    // release() makes the next draw start afresh from the simulated time, so equal times deal
    // equal numbers and different times different ones.
    const auto launchAt = [&](std::int64_t time) {
        rt::clock::simulateFrom(time);
        MUtil::release();
        return deal();
    };
    const std::vector<int> first = launchAt(1'700'000'000);
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{3, 4, 5, 6, 7}));
    EXPECT_NE(launchAt(1'700'001'000), first);
    EXPECT_EQ(launchAt(1'700'000'000), first);

    MRandom::setSeed(1);
    EXPECT_EQ(MRandom::next(), 1103527590u);
    MRandom::setSeed(1);
    // The result isn't a plain remainder of the first draw: 1103527590 % 10 would be 0. The exact
    // value matters because a seed has to replay the same numbers.
    EXPECT_EQ(MUtil::random(0, 9), 5);
}

TEST(MUtil, KnowsDigitsAndDirections) {
    EXPECT_EQ(MUtil::getSpecifiedDigit(321, UnitsDigit), 1);
    EXPECT_EQ(MUtil::getSpecifiedDigit(321, HundredsDigit), 3);
    EXPECT_EQ(MUtil::getSpecifiedDigit(321, ThousandsDigit), 0);
    // A place beyond the number's length gives 0, and so does a negative number.
    EXPECT_EQ(MUtil::getSpecifiedDigit(-321, UnitsDigit), 0);

    // The second swipe points a hair below the x axis. In single precision such an angle plus 360
    // rounds to 360 itself, which counts as no direction, so pointRotate() must not return it.
    const std::pair<rt::Vec2, MUtil::Direction> swipes[] = {{{9, -1}, MUtil::Right},
                                                            {{9, -1e-7f}, MUtil::Right},
                                                            {{1, 9}, MUtil::Up},
                                                            {{-9, 0}, MUtil::Left},
                                                            {{1, -9}, MUtil::Down}};
    for (const auto& [to, direction] : swipes)
        EXPECT_EQ(MUtil::compareDirection(MUtil::pointRotate({}, to)), direction);
    // The border at 45 degrees belongs to Up, not to Right.
    EXPECT_EQ(MUtil::compareDirection(45), MUtil::Up);
    EXPECT_EQ(MUtil::compareDirection(360), MUtil::NoDirection);
    // sqrt() measures the distance between two points: the sides are 3 and 4, which makes 5.
    EXPECT_NEAR(MUtil::sqrt({1, 1}, {4, 5}), 5, 1e-3);
}

TEST(SafeValue, BehavesAsItsNumberAndNeverHoldsIt) {
    SafeValueT<int> value = 0x12345678;
    const SafeValueT<int> copy = value;
    // Reads the object's first field as a pointer to the masked number, so the test depends on how
    // SafeValueT is laid out.
    const auto maskedBytes = [&] { return **reinterpret_cast<const int* const*>(&value); };
    const int before = maskedBytes();
    // Assigning the same number again must still change the stored bytes.
    value = 0x12345678;
    EXPECT_NE(maskedBytes(), 0x12345678);
    EXPECT_NE(maskedBytes(), before);

    EXPECT_EQ(++value, 0x12345679);
    // The copy has storage of its own, so raising value leaves it as it was.
    EXPECT_EQ(copy, 0x12345678);
    // The set sorts by comparing elements, which must go by the numbers and not by their masked
    // form.
    const std::set<SafeValueT<int>> ordered{2, -3, 0};
    EXPECT_EQ(std::vector<int>(ordered.begin(), ordered.end()), (std::vector{-3, 0, 2}));
}

} // namespace
