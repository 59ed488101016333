/*
 * Works on code points in two independent steps. joined picks each letter's presentation form from
 * its neighbours, and inVisualOrder turns a line round while keeping left-to-right runs readable.
 * Joining has to come first, because reordering changes which letters are neighbours.
 */
#include "engine/fontfactory/ArabicText.h"

#include <algorithm>

namespace ArabicText {
namespace {

using UTF8char::Characters;

constexpr char32_t firstLetter = 0x0621;
constexpr char32_t tatweel = 0x0640;
constexpr char32_t lam = 0x0644;
constexpr char32_t firstForm = 0xFE80;
constexpr char32_t firstLamAlefForm = 0xFEF5;
constexpr char32_t lastForm = 0xFEFC;

/// How many forms each letter has. They follow one another from `firstForm` on, in the order isolated, final,
/// initial, medial; a letter with only the first two never connects to the next.
constexpr std::string_view formCounts = "122224242444442222444444440000004444444224";
/// The alefs that fuse with a lam before them, in the order of those ligatures.
constexpr std::u32string_view alefs = U"\u0622\u0623\u0625\u0627";

constexpr std::string_view brackets = "()[]{}<>";
constexpr std::string_view numberSigns = "+-$#%";

char32_t codePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    // The mask strips the length bits of the lead byte. For lam, D9 84, it leaves 0x19, and 0x19
    // << 6 | 0x04 is 0x0644. The cap of 7 keeps the shift in range for an overlong character.
    char32_t point = lead & (0x7F >> std::min<std::size_t>(character.size(), 7));
    for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3F);
    return point;
}

// Always writes three UTF-8 bytes, which suits the presentation forms: 0xFE80 becomes EF BA 80.
std::string spellForm(char32_t form) {
    return {char(0xE0 | form >> 12), char(0x80 | (form >> 6 & 0x3F)), char(0x80 | (form & 0x3F))};
}

int formCount(char32_t point) {
    return point >= firstLetter && point - firstLetter < formCounts.size()
               ? formCounts[point - firstLetter] - '0'
               : 0;
}

// Adds up the forms of all earlier letters, so one wrong digit in formCounts shifts every letter
// after it. For 0x0623 the sum is 0xFE80 + 1 + 2 = 0xFE83.
char32_t isolatedForm(char32_t letter) {
    char32_t form = firstForm;
    for (char32_t earlier = firstLetter; earlier < letter; ++earlier) form += formCount(earlier);
    return form;
}

// Tatweel has no forms in the table, yet it connects on both sides, so it is named separately.
bool connectsOnward(char32_t point) {
    return formCount(point) == 4 || point == tatweel;
}

bool connectsBack(char32_t point) {
    return formCount(point) >= 2 || point == tatweel;
}

bool isVowelMark(char32_t point) {
    return (point >= 0x064B && point <= 0x065F) || point == 0x0670;
}

// Presentation forms count as well, so text that has been through joined is still recognised and
// still ends a left-to-right run.
bool isArabicLetter(char32_t point) {
    return formCount(point) > 0 || (point >= firstForm && point <= lastForm);
}

bool isDigit(char32_t point) {
    return (point >= '0' && point <= '9') || (point >= 0x0660 && point <= 0x0669);
}

bool isLatinLetter(char32_t point) {
    return (point >= 'A' && point <= 'Z') || (point >= 'a' && point <= 'z') ||
           (point >= 0xC0 && point < 0x0250);
}

bool isOneOf(std::string_view set, char32_t point) {
    // Without the range check the cast would cut 0x0128 down to 0x28, an opening bracket.
    return point < 0x80 && set.find(char(point)) != set.npos;
}

/// Where the left-to-right run that starts at `start` ends; `start` itself when none starts there.
std::size_t endOfLeftToRightRun(std::u32string_view line, std::size_t start) {
    const auto digitAt = [&](std::size_t i) { return i < line.size() && isDigit(line[i]); };
    std::size_t end = start;
    bool hasLetters = false;
    for (std::size_t i = start; i < line.size() && !isArabicLetter(line[i]); ++i) {
        // A sign belongs to the run only next to a digit, as in "-5" or "5%".
        const bool isSign =
            isOneOf(numberSigns, line[i]) && (digitAt(i + 1) || (i > start && digitAt(i - 1)));
        hasLetters = hasLetters || isLatinLetter(line[i]);
        // The end moves only past letters, digits and signs, so the point in "12.5" is included
        // once the 5 is reached, but a closing full stop is left out.
        if (isLatinLetter(line[i]) || isDigit(line[i]) || isSign)
            end = i + 1;
        else if (i == start || (line[i] == ' ' && !hasLetters))
            break; // A blank joins words, but parts numbers.
    }
    return end;
}

std::u32string codePoints(const Characters& characters) {
    std::u32string points;
    for (const std::string& character : characters) points += codePoint(character);
    return points;
}

} // namespace

bool containsArabic(std::string_view text) {
    return std::ranges::any_of(codePoints(UTF8char::getUtf8Char(text)), isArabicLetter);
}

std::string joined(std::string_view text) {
    Characters characters = UTF8char::getUtf8Char(text);
    // Marks go before the neighbours are looked at, since one between two letters would break
    // their connection.
    std::erase_if(characters, [](const std::string& character) { return isVowelMark(codePoint(character)); });
    const std::u32string points = codePoints(characters);

    std::string result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t letter = points[i];
        // The blank that stands in after the last letter connects to nothing.
        const char32_t next = i + 1 < points.size() ? points[i + 1] : U' ';
        const bool back = i > 0 && connectsOnward(points[i - 1]) && connectsBack(letter);
        const bool onward = connectsOnward(letter) && connectsBack(next);
        if (formCount(letter) == 0) {
            result += characters[i];
        } else if (const std::size_t alef = alefs.find(next); letter == lam && alef != alefs.npos) {
            // Lam and alef become one glyph. With 0x0627, at index 3, after a connecting letter
            // this is 0xFEF5 + 6 + 1 = 0xFEFC. The alef is then skipped.
            result += spellForm(firstLamAlefForm + 2 * alef + back);
            ++i;
        } else {
            // The offset is 0 for isolated, 1 for final, 2 for initial and 3 for medial. Letters
            // with two forms never connect onward and so stay at 0 or 1.
            result += spellForm(isolatedForm(letter) + 2 * onward + back);
        }
    }
    return result;
}

Characters inVisualOrder(Characters line) {
    const std::u32string points = codePoints(line);
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t end = endOfLeftToRightRun(points, i);
        // Runs are reversed here and once more with the whole line, which restores them. With X
        // and Y as Arabic letters, "XY 12" becomes "XY 21" and then "12 YX".
        std::reverse(line.begin() + i, line.begin() + end);
        // Partners sit side by side in the set, so flipping the lowest bit of the index swaps
        // them. Brackets inside a run are left alone.
        if (end == i && isOneOf(brackets, points[i])) line[i] = brackets[brackets.find(line[i]) ^ 1];
        i = std::max(end, i + 1);
    }
    std::ranges::reverse(line);
    return line;
}

} // namespace ArabicText
