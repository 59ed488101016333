#pragma once

#include "runtime/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace rt {
class Label;
class Node;
class Program;
class RenderTexture;
} // namespace rt

/// Drawing helpers for scripts.
namespace UIUtil {

/// The program cached under the key, built from the sources when there is none yet; null when they do not
/// compile. The further attributes take the slots from 3 on.
rt::Program* setShaderForKey(const std::string& key, const std::string& vertexSource,
                             const std::string& fragmentSource, std::vector<std::string> attributes = {});

/// Null when there is none.
rt::Program* shaderForKey(const std::string& key);
void setShaderWithChildren(rt::Node* node, rt::Program* program);

/// An outline, `size` points wide, placed to go behind the label. Null without a label or a size.
rt::RenderTexture* createStroke(rt::Label* label, float size, rt::Color color);

/// Sets a label `scale` times as large and scales it down again, which keeps it sharp when it is magnified.
/// An empty font name keeps the font. `fixed` is told of each label.
void fixLabel(rt::Node* node, float scale, bool recursive, const std::string& fontName = {},
              const std::function<void(rt::Label*)>& fixed = {});
/// Gives a particle system these times and has it remove itself when it has finished.
void fixParticle(rt::Node* node, float duration, float life, bool recursive);

/// A new node of the same kind, or a plain one for a kind that `duplicate` does not know.
rt::Node* copyNode(rt::Node* node, bool recursive);
/// Copies the place and the shape and, between two nodes of one kind, what they show.
void duplicate(rt::Node* target, rt::Node* source);

/// The node's position in the space of `other`; (0, 0) for a node without a parent.
rt::Vec2 positionRelative(const rt::Node* node, const rt::Node* other);
/// Keeps the node's place on screen and stops its actions. A tag of 0 means none. Nothing happens when the
/// new parent lies within the node. Returns the node.
rt::Node* changeParent(rt::Node* node, rt::Node* newParent, int z, int tag);

} // namespace UIUtil
