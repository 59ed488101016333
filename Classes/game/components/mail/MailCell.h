/*
 * Declares a row that can be filled again with another message, and that adds a highlight to
 * PersonCell's handling of a press.
 */
#pragma once

#include "game/components/panel/PersonCell.h"

struct AppMessage;

/// One message in the mailbox.
class MailCell final : public PersonCell {
public:
    static MailCell* create() { return rt::create<MailCell>(); }

    bool init();
    void setAppMessage(const AppMessage& message);

    void onPushDown() override;
    void onRelease() override;
    void onCancel() override;

private:
    void highlightButton(bool highlighted) const;
};
