#include "runtime/jni/Jni.h"

#include "desktop/java/JavaSide.h"
#include "runtime/jni/Utf16.h"
#include "tests/support/Phone.h"

#include <clocale>
#include <thread>

namespace {

namespace jni = rt::jni;
using Jni = test::Phone;

TEST_F(Jni, IsHarmlessWithoutAVm) {
    EXPECT_EQ(jni::call<std::string>("java/lang/System", "getProperty", "os.name"), "");
    EXPECT_FALSE(jni::call<bool>("java/lang/Thread", "interrupted"));
}

TEST_F(Jni, CallsByExactSignatureAndSurvivesWhatIsMissingOrThrows) {
    startJava();
    EXPECT_EQ(jni::call<int>("java/lang/Math", "max", 3, -7), 3);
    EXPECT_EQ(jni::call<std::string>("java/lang/Long", "toString", std::int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(jni::call<std::string>("java/lang/String", "valueOf", true), "true");
    EXPECT_EQ(jni::call<std::string>("java/lang/String", "valueOf", 0.5), "0.5");

    EXPECT_EQ(jni::call<int>("no/such/Class", "max", 3, 7), 0);
    EXPECT_EQ(jni::call<int>("java/lang/Math", "max", 3), 0);
    EXPECT_EQ(jni::call<int>("java/lang/Integer", "parseInt", "seven"), 0);
    EXPECT_TRUE(log.contains("parseInt threw"));
    EXPECT_EQ(jni::call<int>("java/lang/Integer", "parseInt", "7"), 7);
}

TEST_F(Jni, CarriesEmojiAndNullBothWaysOnAnyThread) {
    startJava();
    const auto orElse = [](const char* fallback) {
        return jni::call<std::string>("java/lang/System", "getProperty", "no.such.property", fallback);
    };
    EXPECT_EQ(orElse("Zoë 🐬 ليلى"), "Zoë 🐬 ليلى");
    EXPECT_EQ(orElse(nullptr), "");
    EXPECT_EQ(jni::call<std::string>("java/net/URLEncoder", "encode", "🐬", "UTF-8"), "%F0%9F%90%AC");
    std::thread([&] { EXPECT_EQ(orElse("🐬"), "🐬"); }).join();
}

TEST_F(Jni, LeavesNoLocalReferencesBehind) {
    startJava();
    // More than the JVM's small heap could hold.
    const std::string text(100'000, 'x');
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(jni::call<std::string>("java/net/URLDecoder", "decode", text, "UTF-8").size(), text.size());
}

TEST_F(Jni, AWarningOfTheJvmIsAFault) {
    startJava();
    JNIEnv* env = jni::env();
    const jclass thread = env->FindClass("java/lang/Thread");
    env->CallStaticBooleanMethod(thread, env->GetStaticMethodID(thread, "interrupted", "()Z"));
    env->FindClass("java/lang/Math");
    expectFault("without checking exceptions");
}

TEST_F(Jni, TheJvmLeavesTheLocaleAlone) {
    setenv("LC_ALL", "C.UTF-8", 1);
    startJava();
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

// While the window opens, its keyboard takes the user's locale for a moment and then puts back the one it
// found, which can be the JVM's, after the JVM has put back its own.
TEST_F(Jni, TheJvmLeavesTheLocaleAloneWhileTheWindowOpens) {
    setenv("LC_ALL", "C.UTF-8", 1);
    desktop::JavaSide::boot();
    std::string found = "C";
    while (found == "C" && !jni::env()) found = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    while (!jni::env()) std::this_thread::yield();
    std::setlocale(LC_ALL, found.c_str());

    startJava();
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(Jni, TheJavaSideRefusesNonsenseAndUnmetExpectations) {
    startJava();
    for (const char* line :
         {"", "fail Nobody", "delay IAP.Buy soon", "press 0", "expect link x", "account C"})
        EXPECT_FALSE(desktop::JavaSide::command(line)) << line;
}

TEST(Utf16, ReplacesWhatIsMalformed) {
    EXPECT_EQ(jni::toUtf8(u"a\xd83d"
                          u"b\xdc2c"),
              "a\uFFFDb\uFFFD");
    for (const char* bytes : {"\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\xff"})
        EXPECT_EQ(jni::toUtf16(bytes), u"\uFFFD");
}

} // namespace
