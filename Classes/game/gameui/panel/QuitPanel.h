#pragma once

#include "game/components/panel/FramedPanels.h"

/// A question with two buttons: whether to leave the game, or the mission. The back key closes it unanswered.
class QuitPanel final : public SmallBrownActionPanel {
public:
    using Callback = std::function<void(bool ok)>;

    static QuitPanel* create() { return rt::create<QuitPanel>(); }

    bool init();

    /// Without a cancel key that button keeps its usual text.
    void setTextKeys(const char* contentKey, const char* okKey, const char* cancelKey = nullptr);
    /// Asks about leaving the mission, with the heart that this will cost.
    void setPanelForMission();
    /// Is called at most once, when the panel has started to close.
    void setCallback(Callback answered) { callback = std::move(answered); }

    void onEnterBegin() override;

private:
    void answer(bool ok);

    Callback callback;
    rt::Armature* heart = nullptr;
};
