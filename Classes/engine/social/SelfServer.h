#pragma once

#include "engine/social/Partner.h"

namespace social {

/// Keeps the players' mail on the game's own server; the networks only show their dialogs.
class SelfServer final : public Partner::Delegate {
public:
    static SelfServer* instance();

    bool isSupported(Partner::Action::Type type) const override;
    void invoke(Partner::Action* action) override;

    void addAppMessage(Partner::Action* action);
    void getAppMessage(Partner::Action* action);
    void deleteAppMessage(Partner::Action* action);

    std::string url; ///< Empty means the game server's data address.

private:
    SelfServer() : Delegate("self_server", "ss") {}
};

} // namespace social
