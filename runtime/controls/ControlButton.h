#pragma once

#include "runtime/controls/Control.h"

namespace rt {

class Label;
class NineGrid;

/// A title on a stretched picture, which tells its listeners what a finger does to it.
class ControlButton final : public Control {
public:
    using Callback = std::function<void(ControlButton&, Event)>;

    /// Starts at the size of the frame or image file; either part may be left out.
    explicit ControlButton(const std::string& title = {}, const std::string& image = {});

    Label& title() const { return *title_; }
    NineGrid& background() const { return *background_; }

    /// Calls back at the events for as long as the owner lives. An owner has one callback; listening again
    /// adds to its events.
    void listen(Object* owner, int events, Callback callback);
    void forget(const Object* owner);

private:
    struct Listener {
        Weak<Object> owner;
        int events;
        Callback callback;
    };

    int eventsOf(const Object* owner) const;
    void onEvent(Event event) override;
    void onResized() override;

    Ref<Label> title_;
    Ref<NineGrid> background_;
    std::vector<Listener> listeners_;
};

} // namespace rt
