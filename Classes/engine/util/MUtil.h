#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A decimal digit, counted from the right.
enum NumberBit { UnitsDigit = 1, TensDigit = 2, HundredsDigit = 3, ThousandsDigit = 4 };

/// The board's small change: random choices, digits, directions, trimming.
class MUtil final {
public:
    enum Direction { NoDirection = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

    /// The first call seeds `MRandom` from the clock. To replay a game, call this and then set the seed.
    static MUtil* getInstance();
    /// Forgets the tips and that the generator was seeded.
    static void release();

    /// From `low` to `high`, both included. There are only 1000 outcomes, however wide the range.
    static int random(int low, int high);

    static int statNumberForDigit(int number);
    /// 0 for a number below 1 and for a position that it does not have.
    static int getSpecifiedDigit(int number, int position);

    /// The direction from one point to the other in degrees, from 0 up to 360, anticlockwise from the right.
    static float pointRotate(rt::Vec2 from, rt::Vec2 to);
    static Direction compareDirection(float degrees);

    /// Only as precise as a float: to about two minutes.
    static std::int64_t millisecondNow();

    /// Quick approximations: of a root, and of the distance between two points.
    static float sqrt(float x);
    static float sqrt(rt::Vec2 a, rt::Vec2 b);
    /// Halves go away from zero.
    static int round(double x);

    static char* ltrim(char* text);
    static char* rtrim(char* text);
    static char* trim(char* text);

    /// Replaces until no `from` is left, also those that a replacement brings about, unless `to` itself
    /// contains `from`.
    static void replaceString(std::string& text, const std::string& from, const std::string& to);
    /// Appends the pieces to `out`, up to the first empty one.
    static void splitString(const std::string& text, const std::string& separator,
                            std::vector<std::string>& out);

    static std::string getTipsById(int id);

    static std::map<int, std::string>& tipsClientDataMap;
};
