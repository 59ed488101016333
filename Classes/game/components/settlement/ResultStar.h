#pragma once

namespace rt {
class Armature;
}

/// A star of a mission's result, as the panels before and after the mission show it.
namespace ResultStar {

rt::Armature* create();
/// A star that the player had before: there at once, without a fanfare.
void showAtRest(rt::Armature& star);
/// A new star: it stays hidden for that many seconds and then lands with its sound.
void award(rt::Armature& star, float delay);

} // namespace ResultStar
