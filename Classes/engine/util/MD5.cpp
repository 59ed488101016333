/*
 * Digests a byte string by padding it in memory to whole blocks, folding those one after another
 * into four words, and printing the words as hexadecimal. The string form calls the buffer form,
 * which ends in `resultToString`. A sine table, filled on first use, is the one piece of state
 * that outlives a call.
 */
#include "engine/util/MD5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using Word = std::uint32_t;
using State = std::array<Word, 4>;

constexpr std::size_t BlockBytes = 64;
constexpr std::size_t DigestBytes = 16;
constexpr int Steps = 64;
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

Word sineOfStep(int step) {
    static const auto table = [] {
        std::array<Word, Steps> sines{};
        for (int i = 0; i < Steps; ++i)
            sines[i] = static_cast<Word>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        return sines;
    }();
    return table[step];
}

// Reads four bytes, lowest first, whatever the machine's byte order. The index is reduced here:
// step 16 asks for word 5 * 16 + 1 = 81, which is word 1, bytes 4 to 7.
Word wordAt(std::string_view block, int index) {
    Word word = 0;
    for (int i = 0; i < 4; ++i)
        word |= Word{static_cast<unsigned char>(block[index % 16 * 4 + i])} << (8 * i);
    return word;
}

void absorb(State& state, std::string_view block) {
    auto [a, b, c, d] = state;
    for (int step = 0; step < Steps; ++step) {
        const int round = step / 16;
        const Word mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const Word sum = a + mixes[round] + sineOfStep(step) + wordAt(block, words[round]);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Rotations[round][step % 4]);
    }
    // The block's result is added to the state from before it; unsigned words wrap modulo 2^32, as
    // the digest needs.
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

/// A one bit, zeros, and the length in bits, making whole blocks.
std::string padded(std::string_view bytes) {
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    std::string message = std::string(bytes) + '\x80';
    while ((message.size() + sizeof bits) % BlockBytes != 0) message += '\0';
    for (std::size_t i = 0; i < sizeof bits; ++i) message += static_cast<char>(bits >> (8 * i));
    return message;
}

} // namespace

void MD5(const void* data, unsigned length, char* out) {
    const std::string message = padded({static_cast<const char*>(data), length});
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t start = 0; start < message.size(); start += BlockBytes)
        absorb(state, std::string_view(message).substr(start, BlockBytes));

    unsigned char digest[DigestBytes];
    for (std::size_t i = 0; i < DigestBytes; ++i)
        digest[i] = static_cast<unsigned char>(state[i / 4] >> (i % 4 * 8));
    resultToString(digest, out);
}

std::string MD5(std::string_view bytes) {
    // 32 digits and the terminator that the last `snprintf` writes.
    char text[2 * DigestBytes + 1];
    MD5(bytes.data(), static_cast<unsigned>(bytes.size()), text);
    return text;
}

void resultToString(const unsigned char* digest, char* out) {
    for (std::size_t i = 0; i < DigestBytes; ++i) std::snprintf(out + 2 * i, 3, "%02x", digest[i]);
}
