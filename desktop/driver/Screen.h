#pragma once

#include "runtime/scene/Node.h"

#include <optional>

/// Looks at the running game, and changes nothing.
namespace desktop::screen {

/// The named nodes that show within the window, in drawing order.
std::vector<rt::Node*> namedNodes();

/// The topmost showing node of a name, or null. "a/b" is a "b" somewhere below an "a", and "b#2" is the
/// second "b" in drawing order.
rt::Node* find(std::string_view path);

/// The middle of a node, in pixels of the window.
rt::Vec2 pixelOf(const rt::Node& node);
/// All texts that show on and below a node.
std::string textOf(const rt::Node& node);

/// A fact of the game, such as "coins" or "stars:3"; nothing for an unknown name. docs/scenarios.md lists
/// them.
std::optional<std::string> value(const std::string& name);

} // namespace desktop::screen
