/*
 * Adds touch, press state, skins and cloning to a scene node. A touch enters at `deliverTouch`,
 * passes this widget and its ancestors as followers, and then reaches `handleTouch`, which judges
 * whether the finger is still on the widget. `report` finally changes the press state and calls
 * the handlers. Skins are drawn with the widget but are not its children, so it passes enter, exit
 * and its look on to them itself.
 */
#include "runtime/ui/Widget.h"

#include "runtime/actions/Timeline.h"
#include "runtime/render/Program.h"
#include "runtime/render/Tint.h"
#include "runtime/ui/LayoutAction.h"

namespace rt::ui {
namespace {

/// Calls a copy, since a handler may replace itself.
template <class Handler, class... Args>
void callCopy(Handler handler, Args... args) {
    if (handler) handler(args...);
}

} // namespace

Widget::Widget() {
    setOrigin(Origin::Anchor);
    setAnchor(centreAnchor);
    setCascadesColor(true);
    setCascadesOpacity(true);
}

void Widget::deliverTouch(TouchPhase phase, const Touch& touch) {
    // References taken up front keep the chain alive even if a follower takes widgets out of the
    // scene.
    std::vector<Ref<Widget>> followers;
    for (Node* node = this; node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node)) followers.emplace_back(widget);

    touch_ = touch;
    // Followers come first, so one that abandons the press turns this same touch's end into a
    // cancel below.
    for (Widget* follower : followers) follower->followTouch(phase, touch, *this);
    handleTouch(phase, touch);
}

void Widget::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        abandoned_ = false;
        // The area at the moment of pressing counts as well as the present one, so a widget that
        // moves or shrinks when pressed does not lose the finger.
        pressedArea_ = worldBounds();
        return report(phase);
    }

    const bool isOn = !abandoned_ && (contains(touch.location) || pressedArea_.contains(touch.location));
    // Sliding off releases the look and sliding back restores it, unless the press was abandoned.
    if (phase == TouchPhase::Moved) setPressed(isOn);
    report(phase == TouchPhase::Ended && !isOn ? TouchPhase::Cancelled : phase);
}

void Widget::injectTouch(TouchPhase phase) {
    // Skips the test of place, so an injected end always counts as a click.
    report(phase);
}

void Widget::abandonPress() {
    // Lasts until the next touch begins. Handlers hear of the cancel only when the touch ends.
    abandoned_ = true;
    setPressed(false);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onPressedChanged();
}

void Widget::report(TouchPhase phase) {
    // A handler may drop the last other reference to the widget.
    const Ref<Widget> held = this;
    // For a move, `handleTouch` has already settled the pressed state.
    if (phase != TouchPhase::Moved) setPressed(phase == TouchPhase::Began);
    if (phase == TouchPhase::Ended) onClicked();

    callCopy(onTouch, phase);
    switch (phase) {
    case TouchPhase::Began: callCopy(onPress); break;
    case TouchPhase::Moved: break;
    case TouchPhase::Ended: callCopy(onRelease); break;
    case TouchPhase::Cancelled: callCopy(onCancel); break;
    }
}

Widget* Widget::clone() {
    // Each class makes its own kind here and the shared state follows. Size comes before children
    // because some containers, such as PageView, size their children to themselves as they are
    // added.
    Widget* copy = copyKind();
    copy->setName(name());
    copy->setTag(tag());
    copy->setZOrder(zOrder());
    copy->setAnchor(anchor());
    copy->setSize(size());
    applyPose(poseOf(*this), *copy);
    copy->displacement_ = displacement_;
    copy->enabled_ = enabled_;
    copy->touchable_ = touchable_;
    cloneChildrenInto(*copy);
    LayoutAction::bindLike(*this, *copy);
    return copy;
}

void Widget::cloneChildrenInto(Widget& copy) const {
    // Children that are not widgets are left out of the copy.
    for (Node* child : children())
        if (auto* widget = dynamic_cast<Widget*>(child)) copy.addChild(widget->clone());
}

Transform Widget::toParent() const {
    Transform transform = Node::toParent();
    // Added after the node's own transform, so it moves the widget in its parent's space, whatever
    // its own turn or scale.
    transform.origin += displacement_;
    return transform;
}

void Widget::addSkin(Node* skin) {
    skins_.emplace_back(skin);
    // A skin added while the widget is in the scene has missed `onEnter`, so it enters now.
    if (isRunning()) skin->onEnter();
}

void Widget::onEnter() {
    for (Node* skin : skins_) skin->onEnter();
    Node::onEnter();
}

void Widget::onExit() {
    for (Node* skin : skins_) skin->onExit();
    Node::onExit();
}

void Widget::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Disabling leaves out the whole subtree.
    if (enabled_) Node::visit(renderer, parentToWorld);
}

void Widget::draw(Renderer& renderer, const Transform& toWorld) {
    // Nothing cascades to a skin, which has no parent: it is lent the widget's look for the moment.
    for (Node* skin : skins_) {
        const Color ownColor = skin->color();
        const int ownOpacity = skin->opacity();
        const Ref<Program> ownProgram = skin->program();

        skin->setColor(tinted(ownColor, shownColor()));
        // A skin at 200 on a widget shown at 128 is drawn at 200 * 128 / 255 = 100.
        skin->setOpacity(ownOpacity * shownOpacity() / 255);
        if (program()) skin->setProgram(program());
        skin->visit(renderer, toWorld);

        // Without the restoring, tint and opacity would multiply again on every frame.
        skin->setColor(ownColor);
        skin->setOpacity(ownOpacity);
        skin->setProgram(ownProgram);
    }
}

bool isOnScreen(const Node& node) {
    // One disabled widget anywhere above is enough to hide the node, so the walk goes up to the
    // root.
    for (const Node* above = &node; above; above = above->parent())
        if (auto* widget = dynamic_cast<const Widget*>(above); widget && !widget->isEnabled()) return false;
    return node.isShown();
}

void abandonPresses(Node& root) {
    // Each pressed widget below the root is abandoned too, not just the first one found.
    if (auto* widget = dynamic_cast<Widget*>(&root); widget && widget->isPressed()) widget->abandonPress();
    for (Node* child : root.children()) abandonPresses(*child);
}

} // namespace rt::ui
