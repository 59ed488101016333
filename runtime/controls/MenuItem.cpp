/*
 * Sizes the item to its picture and runs its handlers when a finger is released inside it.
 */
#include "runtime/controls/MenuItem.h"

#include "runtime/scene/Sprite.h"

namespace rt {

MenuItem::MenuItem(const std::string& image) {
    if (image.empty()) return;
    Sprite* picture = Sprite::named(image);
    picture->setAnchor({0, 0});
    setSize(picture->size());
    addChild(picture);
}

void MenuItem::activate() {
    if (!isEnabled()) return;
    // A handler may remove the item.
    holdForFrame();
    // The list holds copies, so a handler may replace either function while it runs.
    for (const auto& handler : {onActivate, scriptHandler})
        if (handler) handler(*this);
}

void MenuItem::onEvent(Event event) {
    if (event == Released) activate();
}

} // namespace rt
