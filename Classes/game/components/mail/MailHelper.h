#pragma once

// TODO(unbuilt)
class MailHelper final {
public:
    static MailHelper* getInstance() {
        static auto* instance = new MailHelper;
        return instance;
    }
    void showMailPanel() {}
};
