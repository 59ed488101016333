#pragma once

#include "runtime/controls/Control.h"

namespace rt {

/// A picture that is activated by a tap.
class MenuItem final : public Control {
public:
    /// Takes the size of the frame or image file; without one it shows nothing.
    explicit MenuItem(const std::string& image = {});

    void activate();

    /// Called in this order. The second is the scripts' own, so that neither side displaces the other.
    std::function<void(MenuItem&)> onActivate;
    std::function<void(MenuItem&)> scriptHandler;

private:
    void onEvent(Event event) override;
};

} // namespace rt
