#pragma once

#include "runtime/core/Object.h"
#include "runtime/input/Touch.h"

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

/// What can be told of touches and keys. Everything is ignored by default.
class InputReceiver {
public:
    /// Single-touch handlers: true claims the touch, and only a claimed touch is followed to its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Whether a claimed touch stops here. Asked anew at every phase.
    virtual bool swallowsTouches() const { return true; }

    /// Multi-touch handlers: every phase of a touch that no single-touch handler has swallowed.
    virtual void onTouches(TouchPhase, std::span<const Touch>) {}

    virtual void onKey(Key) {}

protected:
    ~InputReceiver() = default;
};

/// Hands touches, keys and typed text to their receivers. Handlers may come and go during a delivery.
///
/// Single-touch handlers are asked by ascending priority, the newest first among equals, which is what makes
/// a panel modal. Multi-touch handlers come after all of them.
class Input final {
public:
    enum class Mode { SingleTouch, MultiTouch };

    static Input& shared();

    /// `owner` is the receiver's counted side: held during a delivery, not in between. Adding again replaces.
    void addTouchHandler(Object* owner, InputReceiver* receiver, Mode mode, int priority);
    /// Keeps the handler's claims.
    void setTouchPriority(const InputReceiver* receiver, int priority);
    void removeTouchHandler(const InputReceiver* receiver);

    void addKeyHandler(Object* owner, InputReceiver* receiver);
    void removeKeyHandler(const InputReceiver* receiver);

    /// Gives typed text to one owner, until it dies or another asks. "\b" is a backspace and "\n" the return
    /// key.
    void focusText(Object* owner, std::function<void(std::string_view)> receiver);
    void blurText(const Object* owner);
    bool wantsText() const { return textOwner_ != nullptr; }

    // What the host reports.
    void touch(TouchPhase phase, int id, Vec2 location, Vec2 viewLocation);
    void key(Key key);
    void text(std::string_view utf8);

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void insert(std::shared_ptr<Handler> handler);
    static bool deliverSingle(Handler& handler, TouchPhase phase, const Touch& touch);

    Handlers touchHandlers_; ///< In asking order.
    Handlers keyHandlers_;
    std::map<int, Touch> fingers_;
    Weak<Object> textOwner_;
    std::function<void(std::string_view)> textReceiver_;
};

} // namespace rt
