#pragma once

namespace rt {
class Node;
class Program;
} // namespace rt

/// The grey look of what is disabled. Null nodes are ignored, and greying twice is greying once.
namespace GrayHelper {

/// Null when it cannot be built; nodes then keep their colours.
rt::Program* getGrayShaderProgram();

void setGray(rt::Node* node);
void resume(rt::Node* node);
void setGrayWithChildren(rt::Node* node);
void resumeWithChildren(rt::Node* node);

} // namespace GrayHelper
