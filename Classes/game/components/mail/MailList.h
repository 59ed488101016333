/*
 * Declares a list that answers PersonList's questions about rows from its own vector of messages.
 */
#pragma once

#include "engine/social/AppMessage.h"
#include "game/components/panel/PersonList.h"

/// The mailbox's rows. A tap on one accepts its message.
class MailList final : public PersonList {
public:
    using PersonList::PersonList;

    void setMails(const std::vector<AppMessage>& mails);

private:
    int rowCount() override { return static_cast<int>(rows.size()); }
    PersonCell* createCell() override;
    void fillCell(PersonCell& cell, int row) override;
    void tableCellTouched(PersonCell& cell, int row) override;

    // A table row is an index into this, so a change here needs a reload() to keep both in step.
    std::vector<AppMessage> rows;
};
