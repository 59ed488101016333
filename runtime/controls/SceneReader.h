#pragma once

#include <string>

namespace rt {

class ControlButton;
class MenuItem;
class Node;

/// Whoever reads a scene file, to be given the nodes that the file marks.
class SceneOwner {
public:
    virtual void onAssignMemberVariable(const std::string& name, Node* node) = 0;
    /// The file names a selector for the node; the owner connects it as it sees fit.
    virtual void connectMenuItem(MenuItem& item, const std::string& selector) = 0;
    virtual void connectButton(ControlButton& button, const std::string& selector, int events) = 0;

protected:
    ~SceneOwner() = default;
};

/// Builds the tree of a scene file (docs/toolkit.md), with a `SceneAnimator` attached to its root. A missing
/// or malformed file gives null and a log line, and the owner hears nothing of it.
Node* readScene(const std::string& file, SceneOwner* owner = nullptr);

} // namespace rt
