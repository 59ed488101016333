#pragma once

#include "runtime/scene/Node.h"

namespace rt {

/// Shows its children only where its stencil draws or, inverted, only where it does not.
///
/// The stencil is placed like a child and runs with the node, but is not among the children and is never
/// seen.
class ClipNode final : public Node {
public:
    explicit ClipNode(Node* stencil = nullptr);

    Node* stencil() const { return stencil_; }

    void setInverted(bool inverted) { inverted_ = inverted; }

    /// Below 1, only the stencil's pixels with more alpha than this count. At 1, the default, whole quads do.
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace rt
