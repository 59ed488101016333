#pragma once

#include "runtime/input/Touch.h"
#include "runtime/scene/Node.h"

#include <functional>

namespace rt::ui {

/// A node that can be pressed. It gets its touches from the nearest `Canvas` above it.
///
/// Its anchor starts at the centre and its children, widgets or plain nodes, are placed from there. Colour
/// and opacity cascade. A handler may do anything, also remove the widget.
class Widget : public Node {
public:
    Widget();

    /// Hears every phase. A release outside the widget, or after a view around it has begun to scroll, is
    /// reported as a cancel.
    std::function<void(TouchPhase)> onTouch;
    /// Each is called after `onTouch`.
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onCancel;

    /// A disabled widget is neither drawn nor touched, and nor is anything below it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether the widget itself takes touches; its children decide for themselves.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Whether a finger is on it, so that lifting it now would be a release.
    bool isPressed() const { return pressed_; }
    /// Ends the pressed state for the rest of this touch, which will end as a cancel.
    void abandonPress();
    /// The finger's latest state.
    const Touch& touch() const { return touch_; }
    /// Acts as if a finger had done this on the widget, touchable or not. The views around it hear nothing.
    void injectTouch(TouchPhase phase);

    bool contains(Vec2 worldPoint) const { return localBounds().contains(worldToLocal(worldPoint)); }
    /// Whether its children are drawn and touched only inside its box.
    virtual bool clips() const { return false; }

    /// How far from its position the widget is shown. Layout actions move widgets by it.
    Vec2 displacement() const { return displacement_; }
    void setDisplacement(Vec2 displacement) { displacement_ = displacement; }

    /// A copy of this widget and of the widgets below it, without handlers, attachments and plain nodes. A
    /// copy of a layout's root has layout actions of its own and counts as the tree most recently read.
    Widget* clone();

    /// For `Canvas`: one phase of a touch that began on this widget.
    void deliverTouch(TouchPhase phase, const Touch& touch);

    Transform toParent() const override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    /// The widget's own answer to a touch that began on it: keeps the pressed state and calls the handlers.
    virtual void handleTouch(TouchPhase phase, const Touch& touch);
    /// Tells of a touch that began on `target`, which is this widget or lies below it, before `target` acts.
    virtual void followTouch(TouchPhase /*phase*/, const Touch& /*touch*/, Widget& /*target*/) {}
    virtual void onPressedChanged() {}
    /// A release, before the handlers hear of it.
    virtual void onClicked() {}

    /// A skin is a node that makes up the widget's own look. It is no child, but is drawn with the widget's
    /// colour, opacity and program, between the children of negative z and the others.
    void addSkin(Node* skin);
    void draw(Renderer& renderer, const Transform& toWorld) override;

    /// A new widget of the same kind and with the same settings of that kind.
    virtual Widget* copyKind() const { return make<Widget>(); }
    /// Gives `copy`, which came from `copyKind`, clones of the children.
    virtual void cloneChildrenInto(Widget& copy) const;

private:
    void setPressed(bool pressed);
    void report(TouchPhase phase);

    std::vector<Ref<Node>> skins_;
    Touch touch_;
    Rect pressedArea_; ///< Where it lay when pressed: one that shrinks under the finger still has it.
    Vec2 displacement_{0, 0};
    bool enabled_ = true;
    bool touchable_ = false;
    bool pressed_ = false;
    bool abandoned_ = false;
};

/// Whether the node is shown and lies below no disabled widget.
bool isOnScreen(const Node& node);

/// `abandonPress` for every pressed widget in the tree: what comes up over them is not to be pressed through
/// by a finger that was already down.
void abandonPresses(Node& root);

} // namespace rt::ui
