/*
 * Fills a mailbox row from a message and makes its background the part to press. The check button
 * just mirrors the press: the three handlers call PersonCell first and then switch its highlight.
 */
#include "game/components/mail/MailCell.h"

#include "engine/social/AppMessage.h"
#include "game/components/button/DecorateButton.h"
#include "runtime/ui/Button.h"

namespace {

constexpr float nameWidth = 345;

} // namespace

bool MailCell::init() {
    DecorateButton* press = initWithLayout("mailCell.ExportJson", "bg_img");
    if (!press) return false;
    press->setDecorateMainButtonEnable(false);
    press->setDeputyColorButton(widget("bg_img"));
    // The button is for show, so a touch on it has to count as one on the row.
    setTouchable("check_btn", false);
    setKey("check_lbf", FontType::FONT_OUTLINE_BLUE, "Mail_btnOk");
    return true;
}

void MailCell::setAppMessage(const AppMessage& message) {
    showPhoto("photoFrame_img", message.from.id);
    setImage("icon_img", message.icon);
    setText("title_lbf", FontType::FONT_OUTLINE_YELLOW, message.from.name, nameWidth);
    setText("content_lbf", FontType::FONT_BLUE, message.text);
}

void MailCell::onPushDown() {
    PersonCell::onPushDown();
    highlightButton(true);
}

void MailCell::onRelease() {
    PersonCell::onRelease();
    highlightButton(false);
}

// A press can end without a release, and the highlight has to go then too, or the button would
// stay lit.
void MailCell::onCancel() {
    PersonCell::onCancel();
    highlightButton(false);
}

void MailCell::highlightButton(bool highlighted) const {
    if (auto* button = widget<rt::ui::Button>("check_btn")) button->setHighlighted(highlighted);
}
