/*
 * Turns a level's fields into the JSON text of a level file, deriving the floors from the grid
 * when none are given.
 */
#include "tests/support/LevelText.h"

#include "runtime/core/Log.h"

namespace test {
namespace {

// An empty text means no comma yet: {{1, 2}, {3}} gives [[1,2],[3]], and no rows give [].
std::string toJson(const Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        std::string numbers;
        for (const int number : row) numbers += (numbers.empty() ? "" : ",") + std::to_string(number);
        text += (text.empty() ? "[" : ",[") + numbers + "]";
    }
    return "[" + text + "]";
}

// Works on a copy: {5, -1, 60} becomes {0, -1, 0}, and the level's grid stays as it was.
Rows bareFloors(Rows grid) {
    for (auto& row : grid)
        for (int& code : row) code = code == -1 ? -1 : 0;
    return grid;
}

} // namespace

std::string LevelText::json() const {
    return rt::format(R"({"map": {"lv": %d, "gameMode": %d, "stepNum": %d, "gameGoal": %s,
                          "starScore": [100, 100, 100], "bg": %s, "grid": %s, "booster": %s, "addData": %s,
                          "boss": %s}})",
                      number, mode, moves, goals.c_str(),
                      toJson(floors.empty() ? bareFloors(grid) : floors).c_str(), toJson(grid).c_str(),
                      boosters.c_str(), refill.c_str(), boss.c_str());
}

} // namespace test
