/*
 * Ties a manager's layer to a scene; attaching again changes nothing, and `onInit` may add
 * children because the layer exists before it runs.
 */
#include "engine/app/RootLayer.h"

void RootLayer::initByScene(rt::Node* scene) {
    if (layer) return;
    layer = rt::make<rt::Layer>();
    onInit();
    scene->addChild(layer);
}

void RootLayer::releaseByScene(rt::Node* scene) {
    if (layer && layer->parent() == scene) layer->remove();
    layer = nullptr;
}

void RootLayer::removeChild(rt::Node* child, bool cleanup) {
    if (!child || child->parent() != layer) return;
    cleanup ? child->remove() : child->detach();
}
