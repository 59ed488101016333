#pragma once

#include "game/components/mail/MailList.h"
#include "game/components/panel/FramedPanels.h"

#include <optional>

/// The mailbox.
class MessageUI final : public BigWhiteActionPanel {
public:
    static MessageUI* create() { return rt::create<MessageUI>(); }

    bool init();

    /// A list that arrives during the entrance waits for its end.
    void setMails(std::vector<AppMessage> mails);

    void onEnterBegin() override;
    void onDelayEnter(float dt) override;

private:
    static constexpr float listHeight = 700;

    void listViewinit();
    void closeFunc() { onExitBegin(); }

    MailList list{listHeight};
    std::optional<std::vector<AppMessage>> pendingMails;
    bool acceptingNow = true;
};
