#pragma once

#include "game/components/panel/PanelBase.h"

/// A panel whose frame, the "action target", animates in and out. The entrance starts in the frame after
/// `enter`. Derive from one of the frames in FramedPanels.h; an override of a hook calls its base.
class ActionPanel : public PanelBase {
public:
    ActionPanel();

    /// Hides the node until the entrance shows it.
    void setActionTarget(rt::Node* node);
    rt::Node* getActionTarget() const { return actionTarget; }
    void setOffsetPosition(rt::Vec2 offset) { offsetPosition = offset; }
    virtual void addChildToActionNode(rt::Node* node, int z = 0);

    virtual void onEnterBegin();
    /// `enterDelay` seconds after the entrance began.
    virtual void onDelayEnter(float /*dt*/) {}
    /// Not called when the panel has started to close in the meantime.
    virtual void onEnterComplete() {}
    /// The animated close. Only the first call after an entrance acts.
    virtual void onExitBegin();
    virtual void onExitComplete();

    void close() final { onExitBegin(); }
    bool isClosing() const final { return exitBegun || PanelBase::isClosing(); }
    void onEnter() override;
    void onExit() override;

protected:
    /// `initWithLayout`, with the named widget as the action target.
    bool initWithLayout(const std::string& file, std::string_view frame);

    virtual rt::Action* getEnterActions() = 0;
    virtual rt::Action* getExitActions() = 0;
    /// Where the action target stands now.
    rt::Vec2 targetPosition() const;

    void showBlackLayer() override;
    void hideBlackLayer() override;

    float enterDelay = 0;

private:
    void runOnTarget(rt::Action* actions, std::function<void()> then);

    rt::Node* actionTarget = this;
    rt::Vec2 offsetPosition{0, 0};
    bool exitBegun = false;
};
