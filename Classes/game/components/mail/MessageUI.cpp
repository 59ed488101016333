/*
 * Shows the mailbox and holds new mail back during its entrance. onEnterBegin() shuts the gate,
 * setMails() then sets the list aside, and onDelayEnter() opens the gate and shows it.
 */
#include "game/components/mail/MessageUI.h"

#include "runtime/core/Log.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr rt::Vec2 listCorner{-302, -350};
constexpr float entranceSeconds = 2;

} // namespace

bool MessageUI::init() {
    if (!RT_ASSERT(initWithLayout("mail.json", "action_panel"), "read mail.json failed!")) return false;
    bindButton("closeBg_btn", closeSound, [this] { closeFunc(); });
    setKey("noMail_lbf", FontType::FONT_WHITE, "NoMail_content");
    setTitleKey("Message_title");
    listViewinit();
    enterDelay = entranceSeconds;
    return true;
}

void MessageUI::listViewinit() {
    list.setListSlider(MailList::createSlider(*this));
    list.addTo(widget("bg_img"), listCorner);
}

// Of several lists that arrive during the entrance the last one wins. The gate is open before the
// entrance, so the list that MailHelper sets on a new panel is shown at once.
void MessageUI::setMails(std::vector<AppMessage> mails) {
    if (!acceptingNow) {
        pendingMails = std::move(mails);
        return;
    }
    setShown("noMail_lbf", mails.empty());
    list.setMails(mails);
}

void MessageUI::onEnterBegin() {
    BigWhiteActionPanel::onEnterBegin();
    rt::ui::LayoutAction::play("mail.json", "enter");
    acceptingNow = false;
}

void MessageUI::onDelayEnter(float dt) {
    BigWhiteActionPanel::onDelayEnter(dt);
    acceptingNow = true;
    // The gate has to be open by now, or setMails() would set the list aside again. No value means
    // that nothing came, whereas an empty list is shown as having no mail.
    if (auto mails = std::exchange(pendingMails, std::nullopt)) setMails(std::move(*mails));
}
