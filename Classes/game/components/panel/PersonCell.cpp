/*
 * Builds a row from a layout and passes the list's touches on to its card, so that the card reacts
 * to them. The touch methods use the card unchecked, so they need an `initWithLayout` that has
 * returned a button.
 */
#include "game/components/panel/PersonCell.h"

#include "engine/util/FriendPicCache.h"
#include "engine/util/GUIUtil.h"
#include "game/components/button/DecorateButton.h"

DecorateButton* PersonCell::initWithLayout(const std::string& file, std::string_view card) {
    rt::ui::Widget* layout = GUIUtil::getInstance()->getWidgetByName(file);
    if (!layout) return nullptr;
    setName("row");
    setSize(layout->size());
    addChild(layout);
    setViewRoot(layout);
    background = widget(card);
    return DecorateButton::decorate(background);
}

void PersonCell::showPhoto(std::string_view frame, const std::string& personId) const {
    rt::Node* holder = widget(frame);
    if (!holder) return;
    // A row is filled again for other people, so the earlier photo has to go first.
    holder->removeChildren();
    FriendPicCache::shared()->addRoundPhoto(personId, holder);
}

void PersonCell::onPushDown() {
    background->injectTouch(rt::TouchPhase::Began);
}

void PersonCell::onRelease() {
    background->injectTouch(rt::TouchPhase::Ended);
    touchEvent();
}

void PersonCell::onCancel() {
    background->injectTouch(rt::TouchPhase::Cancelled);
}

void PersonCell::touchEvent() const {
    if (touchCallback) touchCallback();
}
