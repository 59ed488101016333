#pragma once

#include <string>
#include <vector>

namespace test {

using Rows = std::vector<std::vector<int>>;

/// A level file, written in a test's few lines. Lists and tables are given as JSON.
struct LevelText {
    Rows grid;
    /// By default none, and holes where the grid has them.
    Rows floors = {};
    /// By default late enough for every rule, and for no tutorial.
    int number = 200;
    int mode = 1;
    int moves = 10;
    /// By default one that is never met.
    std::string goals = "[[60, 999]]";
    /// By default thick crystals, which make no line, so that nothing happens by chance.
    std::string refill = R"({"-22": [1, 0]})";
    std::string boosters = "[]";
    std::string boss = "null";

    std::string json() const;
};

} // namespace test
