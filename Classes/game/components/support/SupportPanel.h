#pragma once

#include "game/components/panel/FramedPanels.h"
#include "game/sdk/SDK.h"

/// Links to the FAQ and to the community page. It stays open when a page does.
class SupportPanel final : public BigBrownActionPanel {
public:
    /// `onTap` is called before a page opens.
    static SupportPanel* create(std::function<void()> onTap = {}) {
        return rt::create<SupportPanel>(std::move(onTap));
    }

    bool init(std::function<void()> onTap);

private:
    void onTouchFAQ() { open(SDK::FAQ); }
    void onTouchCommunity() { open(SDK::Community); }
    void onTouchColse() { onExitBegin(); }
    void open(SDK::SupportType page);

    std::function<void()> tapCallback;
};
