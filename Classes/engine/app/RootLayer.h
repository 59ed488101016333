#pragma once

#include "runtime/scene/Layer.h"

/// The base of the managers that each own one layer of the game's only scene.
class RootLayer {
public:
    virtual ~RootLayer() = default;

    /// The first time: creates the layer, calls `onInit`, and then adds the layer to the scene.
    void initByScene(rt::Node* scene);
    void releaseByScene(rt::Node* scene);

    /// Null while not attached.
    rt::Layer* getLayer() const { return layer; }

    void addChild(rt::Node* child) { layer->addChild(child); }
    void addChild(rt::Node* child, int z) { layer->addChild(child, z); }
    void addChild(rt::Node* child, int z, int tag) { layer->addChild(child, z, tag); }
    rt::Node* getChildByTag(int tag) const { return layer ? layer->childWithTag(tag) : nullptr; }
    /// Without `cleanup` the child keeps its actions and timers. Ignores what is not a child.
    void removeChild(rt::Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }

protected:
    virtual void onInit() {}

private:
    rt::Ref<rt::Layer> layer;
};
