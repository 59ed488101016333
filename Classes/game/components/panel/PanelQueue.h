#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <vector>

class PanelBase;

struct PriorityPanel {
    rt::Ref<PanelBase> panel;
    int priority = 0; ///< The lowest shows first.
};

/// Decides when panels enter, and holds each until it has closed. While paused it lets none enter.
class PanelQueue {
public:
    virtual ~PanelQueue() = default;

    virtual void addPanel(PanelBase* panel, int priority) = 0;
    /// Panels that are being held for `resume` stay.
    virtual void removeAllPanel() = 0;
    /// Whether a panel is on screen or waiting.
    virtual bool isShowing() const = 0;

    /// The event runs whenever the last panel has closed.
    void addQueueEmptyEvent(std::function<void()> event) { queueEmptyEvent = std::move(event); }
    void pause() { running = false; }
    virtual void resume();

protected:
    /// Has `onPanelExit` called when the panel next closes.
    void watch(PanelBase* panel);
    virtual void onPanelExit(PanelBase* panel) = 0;

    bool running = true;
    std::vector<PriorityPanel> held; ///< Arrived while paused.

private:
    std::function<void()> queueEmptyEvent;
};

/// Its panels enter at once and stand side by side.
class NonBlockPanelQueue final : public PanelQueue {
public:
    void addPanel(PanelBase* panel, int priority) override;
    void removeAllPanel() override;
    bool isShowing() const override { return !showing.empty() || !held.empty(); }

private:
    void onPanelExit(PanelBase* panel) override;

    std::vector<rt::Ref<PanelBase>> showing;
};

/// Shows one panel at a time. While it is paused with nothing on screen, the most urgent panel is the held
/// one.
class BlockPanelQueue final : public PanelQueue {
public:
    void addPanel(PanelBase* panel, int priority) override;
    /// Runs no exit events.
    void removeAllPanel() override;
    bool isShowing() const override { return current || !waiting.empty() || !held.empty(); }
    void resume() override;

private:
    void onPanelExit(PanelBase* panel) override;
    void wait(PriorityPanel entry);
    void advance();

    rt::Ref<PanelBase> current;
    std::vector<PriorityPanel> waiting; ///< By priority, then by arrival.
};
