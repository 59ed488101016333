#pragma once

#include "runtime/core/Geometry.h"

namespace rt {
class Action;
class Node;
} // namespace rt

/// The squash and stretch of board items. `sx` and `sy` are the node's scale at rest; the moves end where the
/// node stands now.
namespace ActionFactory {

rt::Action* getFullDropBeginAction(rt::Node* node, float sx, float sy);
rt::Action* getFullDropEndAction(rt::Node* node, float sx, float sy);
rt::Action* getPromptScaleAction(rt::Node* node, float sx, float sy);
rt::Action* getPromptJumpAction(rt::Node* node, float sx, float sy);

} // namespace ActionFactory

namespace ActionCreator {

enum class EaseType { None = 0, In = 1, Out = 2 };

/// Moves and scales at once.
rt::Action* getEaseMoveScale(float duration, EaseType easeType, rt::Vec2 position, rt::Vec2 scale);

} // namespace ActionCreator
