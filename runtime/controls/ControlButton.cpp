/*
 * Keeps the title and picture centred in the button and passes control events on to its listeners.
 * `listen` merges an owner's event bits, and `onEvent` calls those whose bits match.
 */
#include "runtime/controls/ControlButton.h"

#include "runtime/scene/NineGrid.h"
#include "runtime/text/Label.h"

namespace rt {

ControlButton::ControlButton(const std::string& title, const std::string& image)
    : title_(make<Label>(title)), background_(image.empty() ? make<NineGrid>() : NineGrid::named(image)) {
    addChild(background_);
    addChild(title_);
    setSize(image.empty() ? title_->size() : background_->size());
}

void ControlButton::listen(Object* owner, int events, Callback callback) {
    // Read before `forget` removes the old entry: after Pressed (1), adding Released (32) leaves
    // 33, all served by the new callback.
    events |= eventsOf(owner);
    forget(owner);
    listeners_.push_back({owner, events, std::move(callback)});
}

void ControlButton::forget(const Object* owner) {
    // Also clears out listeners whose owners have died.
    std::erase_if(listeners_, [owner](const Listener& each) { return !each.owner || each.owner == owner; });
}

int ControlButton::eventsOf(const Object* owner) const {
    for (const Listener& listener : listeners_)
        if (listener.owner == owner) return listener.events;
    return 0;
}

void ControlButton::onEvent(Event event) {
    // Callbacks may change the list, so the loop runs over a copy, and `eventsOf` checks that the
    // owner is still registered.
    for (const Listener& listener : std::vector(listeners_))
        if (const Ref<Object> owner = listener.owner.get(); owner && (eventsOf(owner) & event))
            listener.callback(*this, event);
}

void ControlButton::onResized() {
    background_->setSize(size());
    background_->setPosition(size().centre());
    title_->setPosition(size().centre());
}

} // namespace rt
