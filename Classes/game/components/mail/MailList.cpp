/*
 * Holds the mailbox's rows and accepts the message of a tapped one. The row leaves the table
 * before its message is applied and returns if that fails.
 */
#include "game/components/mail/MailList.h"

#include "engine/social/Social.h"
#include "game/components/mail/MailCell.h"

#include <algorithm>

void MailList::setMails(const std::vector<AppMessage>& mails) {
    merge(rows, mails, &AppMessage::hasSameId);
    reload();
}

PersonCell* MailList::createCell() {
    return MailCell::create();
}

// The cast holds because createCell() makes nothing but MailCells.
void MailList::fillCell(PersonCell& cell, int row) {
    static_cast<MailCell&>(cell).setAppMessage(rows[row]);
}

void MailList::tableCellTouched(PersonCell&, int row) {
    // Has to be a copy: the erase below removes the row, and the message is still needed to apply
    // it or put it back.
    const AppMessage message = rows[row];
    rows.erase(rows.begin() + row);
    reload();
    if (Social::shared()->applyMessage(message)) return;
    // Still offered: back in its place, unless a list that came meanwhile has put it back already.
    if (std::ranges::none_of(rows, [&](const auto& shown) { return message.hasSameId(shown); })) {
        // The list may have shrunk meanwhile: a message from row 4 goes to the end, at 2, if two
        // rows are left.
        rows.insert(rows.begin() + std::min<std::ptrdiff_t>(row, std::ssize(rows)), message);
        reload();
    }
}
