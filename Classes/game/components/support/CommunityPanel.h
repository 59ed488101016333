#pragma once

#include "game/components/panel/FramedPanels.h"

/// A link to the community page. It stays open when the page does.
class CommunityPanel final : public SmallBrownActionPanel {
public:
    static CommunityPanel* create() { return rt::create<CommunityPanel>(); }

    bool init();
};
