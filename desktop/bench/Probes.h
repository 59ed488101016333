#pragma once

/// The runs that the bench measures. Each launches the game, so each needs a process of its own. They report
/// their samples as Gauges.h describes, and throw `Failure` when the game does not play along.
namespace desktop::bench {

/// With a window, from the launch over the title and the map into a level, drawing every frame.
void probePlay(int level);
/// Whole missions, headless and on one core.
void probeSimulation();
/// From the map into a mission and back, again and again.
void probeGrowth();

} // namespace desktop::bench
