#pragma once

#include <optional>
#include <string>

class GridContainer;
class Mission;

namespace desktop {

/// What is wrong with a board that waits for the player, if anything: an item or a floor that is not the
/// model's, is out of its place or does not show, a line left standing, or a gap that something could fall
/// into.
std::optional<std::string> findFlaw(const GridContainer& board, const Mission& mission);

/// The codes and statuses of the cells, a row on each line.
std::string describe(const Mission& mission);

} // namespace desktop
