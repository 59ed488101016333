/*
 * Static helpers for random choices, digits, angles, rounding and text. Random draws pass through
 * `getInstance`, which seeds the shared generator once until `release` clears the flag. The
 * `char*` trimmers work inside the caller's buffer, while the string helpers change or extend what
 * they are given.
 */
#include "engine/util/MUtil.h"

#include "engine/util/MRandom.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Clock.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* Blanks = " \t\r\n";

bool seeded = false;

} // namespace

// Never freed, so it stays usable while other static objects are being destroyed.
std::map<int, std::string>& MUtil::tipsClientDataMap = *new std::map<int, std::string>;

MUtil* MUtil::getInstance() {
    static MUtil instance;
    // The flag is set along with the test, so later calls leave a seed set by the caller alone.
    if (!std::exchange(seeded, true)) MRandom::setSeed(millisecondNow());
    return &instance;
}

void MUtil::release() {
    seeded = false;
    tipsClientDataMap.clear();
}

int MUtil::random(int low, int high) {
    getInstance();
    // The fraction stays below 1, so `high` is the top result: from 1 to 6, a draw of 999 gives
    // 0.999 * 6 = 5.994, cut to 5, and so 6.
    const float fraction = static_cast<float>(MRandom::next() % 1000) * 0.001f;
    return low + static_cast<int>(fraction * static_cast<float>(high - low + 1));
}

int MUtil::statNumberForDigit(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

int MUtil::getSpecifiedDigit(int number, int position) {
    if (number <= 0) return 0;
    if (position <= 0) {
        std::puts("Error: single digits must greater than zero!");
        return 0;
    }
    if (position > statNumberForDigit(number)) {
        std::puts("Error: exceed the maximum number!");
        return 0;
    }
    while (--position > 0) number /= 10;
    return number % 10;
}

float MUtil::pointRotate(rt::Vec2 from, rt::Vec2 to) {
    constexpr float DegreesPerRadian = 57.29578f;
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * DegreesPerRadian;
    // Just below 0, the sum rounds to a full turn.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

MUtil::Direction MUtil::compareDirection(float degrees) {
    // Written as a negation so that NaN is turned away too.
    if (!(degrees >= 0 && degrees < 360)) return NoDirection;
    // Each direction owns a quarter turn centred on its axis, lower bound included: 45 is up, 225
    // is down, and right spans the wrap at 0.
    if (degrees < 45 || degrees >= 315) return Right;
    if (degrees < 135) return Up;
    return degrees < 225 ? Left : Down;
}

std::int64_t MUtil::millisecondNow() {
    const std::int64_t now = rt::clock::microseconds();
    return static_cast<std::int64_t>(static_cast<float>(now / 1'000'000) * 1000 +
                                     static_cast<float>(now % 1'000'000) / 1000);
}

float MUtil::sqrt(float x) {
    // Halving the bits halves the exponent, which is most of an inverse root; Newton does the rest.
    constexpr std::uint32_t FirstGuess = 0x5F3759DF;
    float inverse = std::bit_cast<float>(FirstGuess - (std::bit_cast<std::uint32_t>(x) >> 1));
    for (int step = 0; step < 2; ++step) inverse *= 1.5f - 0.5f * x * inverse * inverse;
    // Multiplying by x turns the inverse root into the root. For 0 the guess stays finite, so the
    // result is 0.
    return x * inverse;
}

float MUtil::sqrt(rt::Vec2 a, rt::Vec2 b) {
    const rt::Vec2 offset = b - a;
    return sqrt(offset.x * offset.x + offset.y * offset.y);
}

int MUtil::round(double x) {
    return static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5);
}

char* MUtil::ltrim(char* text) {
    return text + std::strspn(text, Blanks);
}

char* MUtil::rtrim(char* text) {
    const std::size_t last = std::string_view(text).find_last_not_of(Blanks);
    // Text of nothing but blanks becomes empty.
    text[last == std::string_view::npos ? 0 : last + 1] = '\0';
    return text;
}

char* MUtil::trim(char* text) {
    // The result may point past the start of the buffer, so it is not the pointer to free.
    return rtrim(ltrim(text));
}

void MUtil::replaceString(std::string& text, const std::string& from, const std::string& to) {
    // The loop below would never end if `to` brought `from` back. An empty `from` also takes this
    // branch, as every string contains it.
    if (to.find(from) != std::string::npos) {
        util::replace(text, from, to);
        return;
    }
    // Searching from the start again catches new matches: with "aa" to "a", "aaaa" shrinks to "a".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
}

void MUtil::splitString(const std::string& text, const std::string& separator,
                        std::vector<std::string>& out) {
    const std::vector<std::string> pieces = util::split(text, separator);
    for (const std::string& piece : pieces) {
        // Pieces a, b, empty, c append only a and b; a single empty piece is still appended.
        if (piece.empty() && pieces.size() > 1) return;
        out.push_back(piece);
    }
}

std::string MUtil::getTipsById(int id) {
    const auto found = tipsClientDataMap.find(id);
    return found != tipsClientDataMap.end() ? found->second : "Tips erro.";
}
