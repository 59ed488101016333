#pragma once

#include "game/data/Coordina.h"
#include "runtime/core/Geometry.h"

class GridContainer;
class Mission;

/// Looks at the running mission, and changes nothing.
namespace desktop::table {

/// Null outside a mission.
GridContainer* board();
/// These two need a board.
const Mission& mission();
rt::Vec2 pixelOf(Coordina cell);

/// Whether the board is at rest and would take a touch.
bool isPlayersTurn();
/// Whether there is nothing to play: no board, one that has been left, or the offer of more moves.
bool isPlayOver();
/// Whether the board has found the goals met, from its banner on.
bool isWinDeclared();

} // namespace desktop::table
