/*
 * Puts geometry helpers, the node tree, layers, pictures and the image caches in front of scripts.
 * bindScene runs once per state and hands one Node class to three functions that add to it, then
 * binds the classes that build on Node. Most entries are member functions passed straight through;
 * lambdas stand where an argument is optional, a reference has to become a pointer or a shared
 * cache has to be looked up. Arguments and results are converted by the Value types, so geometry
 * crosses as plain tables and nodes as handles.
 */
#include "runtime/actions/Actions.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/ClipNode.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/script/Binding.h"
#include "runtime/script/RuntimeBindings.h"
#include "runtime/text/Label.h"

namespace rt::script {
namespace {

using std::optional;
using std::string;

/// A single-touch layer that hands each phase to a script function. True at the beginning claims the touch.
class TouchLayer final : public Layer {
public:
    // The handler is stored before listening starts, so a touch cannot find the layer without one.
    TouchLayer(Function handler, int priority) : handler_(std::move(handler)) { listenForTouch(priority); }

    bool onTouchBegan(const Touch& touch) override {
        // A call that yields no result counts as false and leaves the touch unclaimed.
        return handler_.call<bool>(TouchPhase::Began, touch).value_or(false);
    }
    void onTouchMoved(const Touch& touch) override { handler_(TouchPhase::Moved, touch); }
    void onTouchEnded(const Touch& touch) override { handler_(TouchPhase::Ended, touch); }
    void onTouchCancelled(const Touch& touch) override { handler_(TouchPhase::Cancelled, touch); }

private:
    Function handler_;
};

// These go into the global table. Vec2(3, 4) is just {x = 3, y = 4}, with no methods, so
// operations such as rectContains are functions that take the tables as arguments.
void bindGeometry(lua_State* L) {
    Table(L)
        .def("Vec2",
             [](float x, float y) {
                 return Vec2{x, y};
             })
        .def("Size",
             [](float width, float height) {
                 return Size{width, height};
             })
        .def("Rect",
             [](float x, float y, float width, float height) {
                 return Rect{x, y, width, height};
             })
        .def("Color", Color::fromHex)
        .def("rectContains", [](Rect rect, Vec2 point) { return rect.contains(point); })
        .def("distance", distance)
        .def("windowSize", windowSize);
}

// `find` and `require` are bound for Node itself, since a script cannot name a C++ type. The
// result still arrives as a handle of its most derived bound class, so a Sprite that is found has
// the Sprite methods.
void bindTree(Table& node) {
    node.def("create", [] { return make<Node>(); })
        .def("addChild",
             [](Node& self, Node& child, optional<int> z, optional<int> tag) {
                 // An omitted z or tag keeps what the child already has. For a child with z 5,
                 // addChild(child) passes 5, addChild(child, 0) passes 0, and addChild(child, nil,
                 // 7) passes 5 with tag 7.
                 self.addChild(&child, z.value_or(child.zOrder()), tag.value_or(child.tag()));
                 // Returning the child lets a script create, add and store it in one expression.
                 return &child;
             })
        .def("remove", &Node::remove)
        .def("detach", &Node::detach)
        .def("removeChildren", &Node::removeChildren)
        .def("parent", &Node::parent)
        .def("children", &Node::children)
        .def("childWithTag", &Node::childWithTag)
        .def("find", &Node::find<Node>)
        .def("require", &Node::require<Node>)
        .def("name", &Node::name)
        .def("setName", &Node::setName)
        .def("tag", &Node::tag)
        .def("setTag", &Node::setTag)
        .def("zOrder", &Node::zOrder)
        .def("setZOrder", &Node::setZOrder)
        .def("isRunning", &Node::isRunning);
}

// Getters of geometry and colour build a new table on each call. Changing the x of a table from
// position() does not move the node; the table has to go back through setPosition.
void bindPlaceAndLook(Table& node) {
    node.def("position", &Node::position)
        .def("setPosition", &Node::setPosition)
        .def("setX", &Node::setX)
        .def("setY", &Node::setY)
        .def("scale", [](Node& self) { return std::tuple(self.scale().x, self.scale().y); })
        .def("setScale",
             [](Node& self, float x, optional<float> y) {
                 // One factor scales both axes: setScale(2) gives {2, 2}, while setScale(2, 0.5)
                 // gives {2, 0.5}. `scale` returns its pair in the same order.
                 self.setScale({x, y.value_or(x)});
             })
        .def("rotation", &Node::rotation)
        .def("setRotation", &Node::setRotation)
        .def("anchor", &Node::anchor)
        .def("setAnchor", &Node::setAnchor)
        .def("size", &Node::size)
        .def("setSize", &Node::setSize)
        .def("bounds", &Node::bounds)
        .def("worldBounds", &Node::worldBounds)
        .def("worldPosition", &Node::worldPosition)
        .def("localToWorld", &Node::localToWorld)
        .def("worldToLocal", &Node::worldToLocal)
        .def("isVisible", &Node::isVisible)
        .def("setVisible", &Node::setVisible)
        .def("isShown", &Node::isShown)
        .def("color", &Node::color)
        .def("setColor", &Node::setColor)
        .def("opacity", &Node::opacity)
        .def("setOpacity", &Node::setOpacity)
        .def("setCascadesColor", &Node::setCascadesColor)
        .def("setCascadesOpacity", &Node::setCascadesOpacity);
}

// The timer functions take a Function by value, and the lambdas pass it on to Node where it
// expects a native callback. The key comes before the time in both.
void bindTime(Table& node) {
    // The reference parameter makes a missing or wrong action a script error instead of a null
    // passed to run.
    node.def("run", [](Node& self, Action& action) { return self.run(&action); })
        .def("stopActions", &Node::stopActions)
        .def("stopActionWithTag", &Node::stopActionWithTag)
        .def("actionCount", &Node::actionCount)
        .def("every",
             [](Node& self, string key, float interval, Function step) { self.every(key, interval, step); })
        .def("after",
             [](Node& self, string key, float delay, Function call) { self.after(key, delay, call); })
        .def("cancelTimer", &Node::cancelTimer)
        .def("cancelTimers", &Node::cancelTimers)
        .def("stopUpdates", &Node::stopUpdates)
        .def("setPaused", &Node::setPaused);
}

// Layer comes first because the other two name it as their base, and declareClass reads the base's
// depth and name at that moment.
void bindLayers(lua_State* L) {
    Class<Layer, Node>(L, "Layer")
        .def("create", [] { return make<Layer>(); })
        .def("isTouchEnabled", &Layer::isTouchEnabled)
        .def("setTouchEnabled", &Layer::setTouchEnabled)
        .def("setTouchPriority", &Layer::setTouchPriority)
        .def("setSwallowsTouches", &Layer::setSwallowsTouches);
    // Without an opacity the layer is created with 255, the top of the channel range.
    Class<ColorLayer, Layer>(L, "ColorLayer").def("create", [](Color color, optional<int> opacity) {
        return make<ColorLayer>(color, opacity.value_or(255));
    });
    // The handler is called with a phase and a touch table, and its answer matters only for Began.
    // A missing priority becomes 0.
    Class<TouchLayer, Layer>(L, "TouchLayer").def("create", [](Function handler, optional<int> priority) {
        return make<TouchLayer>(std::move(handler), priority.value_or(0));
    });
    // Phases reach the handler as numbers, so scripts need these names to compare with, as in
    // phase == TouchPhase.Began.
    Table(L, "TouchPhase")
        .set("Began", TouchPhase::Began)
        .set("Moved", TouchPhase::Moved)
        .set("Ended", TouchPhase::Ended)
        .set("Cancelled", TouchPhase::Cancelled);
}

void bindPictures(lua_State* L) {
    // Without an image, or with an argument that is no text, this makes a bare sprite and never
    // asks Sprite::named. A number counts as text here, because Lua converts it.
    Class<Sprite, Node>(L, "Sprite")
        .def("create", [](optional<string> image) { return image ? Sprite::named(*image) : make<Sprite>(); })
        .def("setImage", &Sprite::setImage)
        .def("setFlippedX", &Sprite::setFlippedX)
        .def("setFlippedY", &Sprite::setFlippedY);
    // An omitted centre is passed on as a default Rect. In a given table, fields that are missing
    // read as 0.
    Class<NineGrid, Node>(L, "NineGrid").def("create", [](const string& image, optional<Rect> centre) {
        return NineGrid::named(image, centre.value_or(Rect()));
    });
    // With Sprite as its base, a Label also answers to the Sprite methods in scripts. Text, font
    // and size are all required.
    Class<Label, Sprite>(L, "Label")
        .def("create", [](string text, string font, float size) { return make<Label>(text, font, size); })
        .def("text", &Label::text)
        .def("setText", &Label::setText)
        .def("setDimensions", &Label::setDimensions)
        .def("setAlign", &Label::setAlign);
    // The stencil is a pointer, so nil or an object that is no Node becomes null. A handle whose
    // object is gone still raises an error.
    Class<ClipNode, Node>(L, "ClipNode")
        .def("create", [](Node* stencil) { return make<ClipNode>(stencil); })
        .def("setInverted", &ClipNode::setInverted)
        .def("setAlphaThreshold", &ClipNode::setAlphaThreshold);
    // The position types sit on the class itself, so a script writes
    // setPositionType(ParticleSystem.Free).
    Class<ParticleSystem, Node>(L, "ParticleSystem")
        .def("create", ParticleSystem::fromFile)
        .def("setPositionType", &ParticleSystem::setPositionType)
        .def("setRemovesWhenFinished", &ParticleSystem::setRemovesWhenFinished)
        .def("stop", &ParticleSystem::stop)
        .def("restart", &ParticleSystem::restart)
        .set("Free", ParticleSystem::PositionType::Free)
        .set("Relative", ParticleSystem::PositionType::Relative)
        .set("Grouped", ParticleSystem::PositionType::Grouped);
    // Plain tables of functions, to be called with a dot. A colon would pass the table itself as
    // the first argument, where a text is expected. `has` turns the pointer into a boolean, so no
    // frame reaches the script.
    Table(L, "FrameCache")
        .def("addSheet", [](const string& plist) { return FrameCache::shared().addSheet(plist); })
        .def("removeSheet", [](const string& plist) { FrameCache::shared().removeSheet(plist); })
        .def("has", [](const string& name) { return FrameCache::shared().find(name) != nullptr; });
    Table(L, "TextureCache").def("remove", [](const string& file) { TextureCache::shared().remove(file); });
}

} // namespace

// Node has to be declared before the layers and pictures that extend it. bindWidgets relies on
// this in turn, because Widget extends Node and Canvas extends Layer.
void bindScene(lua_State* L) {
    bindGeometry(L);
    Class<Node> node(L, "Node");
    bindTree(node);
    bindPlaceAndLook(node);
    bindTime(node);
    bindLayers(L);
    bindPictures(L);
}

} // namespace rt::script
