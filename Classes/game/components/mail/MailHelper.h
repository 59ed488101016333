#pragma once

#include "engine/app/IUIEvent.h"
#include "engine/social/AppMessage.h"
#include "runtime/core/Object.h"

class MessageUI;

/// Keeps the latest mail, looks for more every ten minutes from its first use on, and opens the mailbox.
class MailHelper final : public IUIEvent {
public:
    static MailHelper* getInstance();

    /// Also fetches the mail, which is all it does while the mailbox is open.
    void showMailPanel();

    void onAppMessage(const std::vector<AppMessage>& messages) override;

private:
    MailHelper();

    void openPanel();

    rt::Weak<MessageUI> panel;
    std::vector<AppMessage> mails;
};
