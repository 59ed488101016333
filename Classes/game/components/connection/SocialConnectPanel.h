#pragma once

#include "game/components/panel/PanelBase.h"

// TODO(unbuilt)
/// Invites the player to log in to a social network.
class SocialConnectPanel final : public PanelBase {
public:
    static SocialConnectPanel* create(const char* /*infoKey*/, std::function<void()> /*onConnect*/) {
        return nullptr;
    }
};
