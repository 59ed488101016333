// Changing bytes at random mostly breaks the syntax, and such an input ends in the parser. So most mutations
// here exchange whole values of a JSON or XML text, which leaves it well formed and wrong.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Supplied by libFuzzer, which has no header for it. It changes the bytes in place, keeps within
// maxSize and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;
using Pieces = std::vector<std::string_view>;

// Kept as text because they replace the digits as they stand. Several lie at the edge of a type:
// 2147483648 is one more than a signed 32-bit integer holds, and 1e308 fits a double but not a
// float.
constexpr std::string_view oddNumbers[] = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "3",
                                           "7",
                                           "10",
                                           "-10",
                                           "255",
                                           "1000",
                                           "-1001",
                                           "300",
                                           "100001",
                                           "0.5",
                                           "1e-9",
                                           "1e-44",
                                           "1e9",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "4294967295",
                                           "3e38",
                                           "-3e38",
                                           "1e308",
                                           "9223372036854775807",
                                           "-9223372036854775808"};
// Each is a whole JSON value, with its quotes where it is a string, so it can stand wherever a
// value stood, though mostly with the wrong type.
constexpr std::string_view oddValues[] = {"null",         "true",
                                          "false",        "0",
                                          "-1",           "[]",
                                          "{}",           "[[]]",
                                          "[0,0]",        R"("")",
                                          R"("nan")",     R"("inf")",
                                          R"("%s%n{")",   R"("../x")",
                                          R"("/")",       R"("a\u0000b")",
                                          "\"\xff\xc3\"", "\"\xd8\xb3\xf0\x9f\x90\x99\""};

/// Views into a text.
struct Outline {
    Pieces numbers; ///< Those inside strings too.
    // Both quotes belong to the piece, so that putting null or [] in its place leaves no quote
    // behind.
    Pieces strings;
    Pieces groups; ///< From a bracket to its partner.
};

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// This runs over every byte of every input, and the checks would make it slower than the game's readers.
[[gnu::no_sanitize("address", "undefined")]] Outline outlineOf(const char* begin, const char* end) {
    // A single pass without a parser, so broken texts get an outline too. Brackets are matched by
    // depth and not by kind, a closing one without a partner is passed over, and one that is never
    // closed gives no group. For {"a":[1,-2]} this finds the string "a", the numbers 1 and -2, and
    // the groups [1,-2] and the whole. In XML a group is one tag, from < to >.
    Outline outline;
    std::vector<const char*> open;
    const char* quote = nullptr;
    for (const char* at = begin; at != end; ++at) {
        if (*at == '"') {
            if (quote) outline.strings.emplace_back(quote, at + 1);
            quote = quote ? nullptr : at;
        } else if (*at == '-' || isDigit(*at)) {
            // Ends on the last character of the number, since the outer loop takes the next step
            // itself. A minus belongs to a number only at its start: -1.5e9 is one piece, but 1e-9
            // becomes 1e and -9.
            const char* first = at;
            while (at + 1 != end && (isDigit(at[1]) || at[1] == '.' || at[1] == 'e')) ++at;
            outline.numbers.emplace_back(first, at + 1);
        } else if (*at == '{' || *at == '[' || *at == '<') {
            open.push_back(at);
        } else if ((*at == '}' || *at == ']' || *at == '>') && !open.empty()) {
            outline.groups.emplace_back(open.back(), at + 1);
            open.pop_back();
        }
    }
    return outline;
}

std::string_view pick(const auto& pieces, Random& random) {
    // The check also keeps the remainder from being taken by zero.
    return std::empty(pieces) ? std::string_view() : pieces[random() % std::size(pieces)];
}

/// A piece of the text, or an empty one when there is none of the kind, and what is to take its place.
std::pair<std::string_view, std::string> chooseEdit(const Outline& outline, Random& random) {
    const std::string_view number = pick(outline.numbers, random);
    const std::string_view string = pick(outline.strings, random);
    const std::string_view group = pick(outline.groups, random);
    const std::pair<std::string_view, std::string_view> exchanges[] = {
        {number, pick(oddNumbers, random)},      {number, pick(oddNumbers, random)},
        {number, pick(outline.numbers, random)}, {number, pick(oddValues, random)},
        {string, pick(oddValues, random)},       {string, pick(outline.strings, random)},
        {group, pick(oddValues, random)},        {group, pick(outline.groups, random)}};

    // The table has eight exchanges and doubling a group is the ninth choice. Numbers are thus
    // changed in about four cases of nine, strings in two and groups in three. Pairing a number
    // with an odd number is listed twice to make it twice as likely.
    const std::size_t choice = random() % (std::size(exchanges) + 1);
    // Turns [[1]] into [[1],[1]] when the inner group is picked, which makes a list longer.
    // Without any group the piece is empty, and the caller falls back on bytes.
    if (choice == std::size(exchanges)) return {group, std::string(group).append(",").append(group)};
    // The replacement is copied because it may be a view into the very text that is about to be
    // changed.
    return {exchanges[choice].first, std::string(exchanges[choice].second)};
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned byteMutationOneIn = 5;
    // All choices come from the seed, so the same input and seed give the same edit.
    Random random(seed);
    if (random() % byteMutationOneIn == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(reinterpret_cast<char*>(data), size);
    const auto [piece, replacement] = chooseEdit(outlineOf(text.data(), text.data() + size), random);
    // The piece lies within the text, so the subtraction cannot go below zero. An edit that would
    // not fit is dropped whole, because cutting it off would break the syntax.
    if (piece.empty() || size - piece.size() + replacement.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);

    text.replace(piece.data() - text.data(), piece.size(), replacement);
    // Returns the number of bytes written, which is the new size; the check above has made sure
    // that nothing is cut.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
