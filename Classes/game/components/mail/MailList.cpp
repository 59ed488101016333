#include "game/components/mail/MailList.h"

#include "engine/social/Social.h"
#include "game/components/mail/MailCell.h"

void MailList::setMails(const std::vector<AppMessage>& mails) {
    merge(rows, mails, &AppMessage::hasSameId);
    reload();
}

PersonCell* MailList::createCell() {
    return MailCell::create();
}

void MailList::fillCell(PersonCell& cell, int row) {
    static_cast<MailCell&>(cell).setAppMessage(rows[row]);
}

void MailList::tableCellTouched(PersonCell&, int row) {
    const AppMessage message = rows[row];
    rows.erase(rows.begin() + row);
    reload();
    Social::shared()->applyMessage(message);
}
