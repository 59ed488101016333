/*
 * Shows its children only inside or only outside what a stencil node draws, entering, leaving and
 * visiting that node itself.
 */
#include "runtime/scene/ClipNode.h"

#include "runtime/render/Renderer.h"

namespace rt {

ClipNode::ClipNode(Node* stencil) : stencil_(stencil) {}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClipNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClipNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Returning before `beginMask` keeps the three clip calls together. Without a stencil the mask
    // stays empty.
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    renderer.beginMask(alphaThreshold_);
    if (stencil_) stencil_->visit(renderer, toWorld);
    renderer.beginClipped(inverted_);
    drawWithChildren(renderer, toWorld);
    renderer.endClipped();
}

} // namespace rt
