#pragma once

#include "game/data/GridType.h"

#include <vector>

/// A cell of the board, or the step from one cell to another. Column 0 is at the left, row 0 at the top.
struct Coordina {
    int col = 0;
    int row = 0;

    constexpr Coordina operator+(Coordina step) const { return {col + step.col, row + step.row}; }
    constexpr Coordina operator-(Coordina step) const { return {col - step.col, row - step.row}; }
    constexpr Coordina operator*(int times) const { return {col * times, row * times}; }
    constexpr bool operator==(const Coordina&) const = default;
};

using CoordinaList = std::vector<Coordina>;
/// Several matched groups, or the lines that a rocket clears.
using CoordinaGroups = std::vector<CoordinaList>;

inline constexpr Coordina noCoordina{-1, -1};

constexpr bool areNeighbours(Coordina a, Coordina b) {
    const Coordina step = b - a;
    return step.col * step.col + step.row * step.row == 1;
}

/// The cells of all groups, in order.
inline CoordinaList joined(const CoordinaGroups& groups) {
    CoordinaList cells;
    for (const CoordinaList& group : groups) cells.insert(cells.end(), group.begin(), group.end());
    return cells;
}

/// The steps to the four neighbours.
namespace Towards {

inline constexpr Coordina left{-1, 0};
inline constexpr Coordina right{1, 0};
inline constexpr Coordina up{0, -1};
inline constexpr Coordina down{0, 1};

constexpr Coordina direction(DIRECTION direction) {
    switch (direction) {
    case DIRECTION::Down: return down;
    case DIRECTION::Up: return up;
    case DIRECTION::Right: return right;
    case DIRECTION::Left: return left;
    case DIRECTION::None: break;
    }
    return {};
}

} // namespace Towards
