#pragma once

/// Rewards the player's first social login.
class FirstLoginFbHelper final {
public:
    static FirstLoginFbHelper* getInstance();

    /// Gives the reward when it is still due.
    void onLoginFb();

private:
    void reward();
};
