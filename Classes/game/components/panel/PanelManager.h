#pragma once

#include "game/components/panel/PanelQueue.h"

#include <memory>

/// The way by which every panel is shown. It also tells whoever waits for a clear screen.
class PanelManager final {
public:
    /// Any value but 0 queues the panel, with that value as its priority.
    enum ShowMode : int { NonBlocking = 0, Blocking = 1 };
    using Callback = std::function<void()>;

    static PanelManager* sharePanelManager();

    /// False for a null panel.
    bool addPanel(PanelBase* panel, ShowMode mode);
    void removeAllPanel();
    /// Whether a panel is on screen or waiting.
    bool isPanelShowing() const;
    void pause();
    void resume();

    /// Calls back once when no panel is left, which may be now.
    void addAllExitEvent(Callback callback);
    /// Calls back every time that no panel is left, and now when there is none. The pointer names the event.
    void addAllExitEvent(std::unique_ptr<Callback> callback);
    void removeAllExitEvent(const Callback* callback);

    void checkIsPanelQueueEmptyAndExecuteEvent();
    void performAllExitEvent();

private:
    struct ExitEvent {
        std::shared_ptr<Callback> callback;
        bool oneShot = false;
    };

    PanelManager();

    NonBlockPanelQueue nonBlockingQueue;
    BlockPanelQueue blockingQueue;
    std::vector<ExitEvent> exitEvents;
};
