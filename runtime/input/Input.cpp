/*
 * Hands touches, keys and text from the host to registered receivers. Touch handlers are kept
 * sorted, and `touch` offers each event down that order until a single-touch receiver swallows it.
 * Each handler remembers the fingers it has claimed, which decides who hears of a finger's later
 * moves and its end. Keys go to every live key handler, text to the one focused owner. Deliveries
 * walk a copy of the handler list, so receivers may add and remove handlers from within a
 * callback.
 */
#include "runtime/input/Input.h"

#include <algorithm>
#include <set>

namespace rt {

struct Input::Handler {
    Weak<Object> owner; ///< Null once removed, for a delivery that still lists the handler.
    InputReceiver* receiver = nullptr;
    Mode mode = Mode::SingleTouch;
    int priority = 0;
    std::set<int> claimedIds;
};

namespace {

/// Takes a receiver's handler out of a list, and with it those whose owners have died.
template <class Handlers>
typename Handlers::value_type takeOut(Handlers& handlers, const InputReceiver* receiver) {
    typename Handlers::value_type taken;
    std::erase_if(handlers, [&](const auto& handler) {
        // A copy, not a move: the next line still compares the listed handler with it.
        if (handler->owner && handler->receiver == receiver) taken = handler;
        return !handler->owner || handler == taken;
    });
    return taken;
}

} // namespace

Input& Input::shared() {
    static auto& instance = *new Input;
    return instance;
}

void Input::addTouchHandler(Object* owner, InputReceiver* receiver, Mode mode, int priority) {
    removeTouchHandler(receiver);
    insert(std::make_shared<Handler>(Handler{owner, receiver, mode, priority}));
}

void Input::setTouchPriority(const InputReceiver* receiver, int priority) {
    // Reinserts the same handler object with its owner intact, so the fingers it has claimed stay
    // claimed.
    if (auto handler = takeOut(touchHandlers_, receiver)) {
        handler->priority = priority;
        insert(std::move(handler));
    }
}

void Input::removeTouchHandler(const InputReceiver* receiver) {
    if (const auto handler = takeOut(touchHandlers_, receiver)) handler->owner = nullptr;
}

void Input::insert(std::shared_ptr<Handler> handler) {
    const auto rank = [](const auto& listed) { return std::pair(listed->mode, listed->priority); };
    // Sorts by mode first, then by rising priority. The lower bound puts a newcomer before its
    // equals, so of two handlers with the same mode and priority the later one hears a touch
    // first.
    const auto place = std::ranges::lower_bound(touchHandlers_, rank(handler), {}, rank);
    touchHandlers_.insert(place, std::move(handler));
}

void Input::addKeyHandler(Object* owner, InputReceiver* receiver) {
    removeKeyHandler(receiver);
    keyHandlers_.push_back(std::make_shared<Handler>(Handler{owner, receiver}));
}

void Input::removeKeyHandler(const InputReceiver* receiver) {
    if (const auto handler = takeOut(keyHandlers_, receiver)) handler->owner = nullptr;
}

void Input::focusText(Object* owner, std::function<void(std::string_view)> receiver) {
    textOwner_ = owner;
    textReceiver_ = std::move(receiver);
}

void Input::blurText(const Object* owner) {
    // Does nothing when another owner has taken the focus since, so a late blur cannot cut that
    // one off.
    if (textOwner_ == owner) focusText(nullptr, {});
}

void Input::touch(TouchPhase phase, int id, Vec2 location, Vec2 viewLocation) {
    const bool isDown = fingers_.contains(id);
    // Drops a second `Began` for a finger that is already down, and any other phase for one that
    // is not.
    if (isDown == (phase == TouchPhase::Began)) return;

    Touch& finger = fingers_.try_emplace(id, Touch{id, location, location, location}).first->second;
    // After `Began` at (10, 10), a move to (14, 10) leaves (10, 10) as the previous location; on
    // `Began` itself both are the same.
    finger.previousLocation = std::exchange(finger.location, location);
    finger.viewLocation = viewLocation;
    // Handlers get a copy, because lifting erases the entry that `finger` refers to.
    const Touch touch = finger;
    const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (lifts) fingers_.erase(id);

    bool swallowed = false;
    for (const auto& handler : Handlers(touchHandlers_)) {
        const Ref<Object> owner = handler->owner.get();
        if (!owner) continue;

        if (swallowed) {
            // A handler that began to swallow midway must not leave a finger down for ever behind it.
            if (!lifts) continue;
            if (handler->mode != Mode::MultiTouch)
                deliverSingle(*handler, TouchPhase::Cancelled, touch);
            else if (handler->claimedIds.erase(id))
                handler->receiver->onTouches(TouchPhase::Cancelled, {&touch, 1});
        } else if (handler->mode == Mode::MultiTouch) {
            // Claims of a multi-touch handler do not filter what it hears; they record which
            // fingers need a `Cancelled` if another handler swallows their end.
            if (phase == TouchPhase::Began) handler->claimedIds.insert(id);
            if (lifts) handler->claimedIds.erase(id);
            handler->receiver->onTouches(phase, {&touch, 1});
        } else {
            // Asked anew at every event and only of a receiver that has claimed the finger, so
            // swallowing can start or stop midway.
            swallowed = deliverSingle(*handler, phase, touch) && handler->receiver->swallowsTouches();
        }
    }
}

bool Input::deliverSingle(Handler& handler, TouchPhase phase, const Touch& touch) {
    InputReceiver& receiver = *handler.receiver;
    if (phase == TouchPhase::Began) {
        // A receiver that declines here hears nothing more of this finger, and the touch goes on
        // to the next handler.
        if (!receiver.onTouchBegan(touch)) return false;
        handler.claimedIds.insert(touch.id);
        return true;
    }

    if (!handler.claimedIds.contains(touch.id)) return false;
    // The claim ends before the receiver is told, so each claimed finger ends for it once, as
    // ended or as cancelled.
    if (phase != TouchPhase::Moved) handler.claimedIds.erase(touch.id);
    switch (phase) {
    case TouchPhase::Moved: receiver.onTouchMoved(touch); break;
    case TouchPhase::Ended: receiver.onTouchEnded(touch); break;
    default: receiver.onTouchCancelled(touch); break;
    }
    return true;
}

void Input::key(Key key) {
    for (const auto& handler : Handlers(keyHandlers_))
        if (const Ref<Object> owner = handler->owner.get()) handler->receiver->onKey(key);
}

void Input::text(std::string_view utf8) {
    // Calls a copy of the function, since the receiver may move or drop the focus and so replace
    // `textReceiver_` while it runs.
    if (const Ref<Object> owner = textOwner_.get()) std::function{textReceiver_}(utf8);
}

} // namespace rt
