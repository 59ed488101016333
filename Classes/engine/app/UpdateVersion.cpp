#include "engine/app/Update.h"

#include "engine/util/StringUtil.h"

#include <algorithm>

using Version = Update::Version;

void Version::set(Numbers newLibrary, unsigned newLevels, unsigned newPatch) {
    *this = {std::move(newLibrary), newLevels, newPatch};
}

void Version::set(unsigned newLibrary, unsigned newLevels, unsigned newPatch) {
    set(Numbers{newLibrary}, newLevels, newPatch);
}

bool Version::set(const std::string& text) {
    std::vector<std::string> pieces = util::split(text, ".");
    if (pieces.size() < 3) return false;
    patch = util::toInt(pieces.back());
    pieces.pop_back();
    levels = util::toInt(pieces.back());
    pieces.pop_back();
    library = libraryFromString(util::join(pieces, "."));
    return true;
}

Version::Numbers Version::libraryFromString(const std::string& text) {
    Numbers numbers;
    for (const std::string& piece : util::split(text, "_")) numbers.push_back(util::toInt(piece));
    return numbers;
}

std::string Version::toString(const Numbers& library) {
    std::vector<std::string> pieces;
    for (const unsigned number : library) pieces.push_back(std::to_string(number));
    return util::join(pieces, "_");
}

std::string Version::toString() const {
    return toString(library) + "." + std::to_string(levels) + "." + std::to_string(patch);
}

int Version::compair(const Numbers& a, const Numbers& b) {
    const auto at = [](const Numbers& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : 0; };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (at(a, i) != at(b, i)) return at(a, i) > at(b, i) ? 1 : -1;
    return 0;
}

bool Version::operator<(const Version& other) const {
    return library < other.library || levels < other.levels || patch < other.patch;
}

void Version::setMaxWith(const Version& other) {
    if (compair(other.library, library) > 0) library = other.library;
    levels = std::max(levels, other.levels);
    patch = std::max(patch, other.patch);
}

bool Version::wasSet() const {
    return (*this)[Cate::Library] != 0 || levels != 0 || patch != 0;
}

unsigned Version::operator[](Cate cate) const {
    switch (cate) {
    case Cate::Patch: return patch;
    case Cate::Block: return levels;
    case Cate::Library:
        for (const unsigned number : library)
            if (number != 0) return number;
    }
    return 0;
}
