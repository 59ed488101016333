/*
 * Runs a panel's life around two animations of its action target. onEnter fades the backdrop in
 * and, a frame later, starts the entrance; close leads through onExitBegin and the exit animation
 * to onExitComplete, which really removes the panel. `exitBegun` spans that flight, so isClosing
 * is already true while the frame is still visible.
 */
#include "game/components/panel/ActionPanel.h"

#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"

namespace {

constexpr float backdropFadeSeconds = 0.3f;

} // namespace

ActionPanel::ActionPanel() {
    enterSound = "Open_d";
    exitSound = closeSound;
}

bool ActionPanel::initWithLayout(const std::string& file, std::string_view frame) {
    if (!PanelBase::initWithLayout(file)) return false;
    setActionTarget(widget(frame));
    // A layout without the named frame fails here, since there would be nothing to animate.
    return actionTarget != nullptr;
}

void ActionPanel::setActionTarget(rt::Node* node) {
    actionTarget = node;
    if (node) node->setVisible(false);
}

rt::Vec2 ActionPanel::targetPosition() const {
    return actionTarget ? actionTarget->position() : rt::Vec2(0, 0);
}

void ActionPanel::addChildToActionNode(rt::Node* node, int z) {
    if (!actionTarget) return;
    node->setPosition(node->position() + offsetPosition);
    actionTarget->addChild(node, z);
}

void ActionPanel::onEnter() {
    rt::Layer::onEnter();
    showBlackLayer();
    // Puts the backdrop's corner at the world origin, wherever the panel itself has been placed.
    if (blackLayer) blackLayer->setPosition(layoutRoot->worldToLocal({0, 0}));

    // A frame later, so that this hook lies above those of any panels nested in this one.
    after("entrance", 0, [this] {
        addBackHook();
        onEnterBegin();
    });
}

void ActionPanel::onExit() {
    PanelBase::onExit();
    // Lets the same panel be entered and closed again.
    exitBegun = false;
}

void ActionPanel::showBlackLayer() {
    if (blackLayerEnabled) blackLayer->run(rt::act::fadeTo(backdropFadeSeconds, 255));
}

void ActionPanel::hideBlackLayer() {
    if (blackLayerEnabled) blackLayer->run(rt::act::fadeTo(backdropFadeSeconds, 0));
}

void ActionPanel::onEnterBegin() {
    playEnterSound();
    runOnTarget(getEnterActions(), [this] {
        if (!isClosing()) onEnterComplete();
    });
    // Runs on its own timer, independent of when the entrance animation ends.
    after("enterDelay", enterDelay, [this] { onDelayEnter(enterDelay); });
}

void ActionPanel::onExitBegin() {
    if (isClosing()) return;
    // Set before the flight starts, so bindTap drops further taps on the panel's buttons.
    exitBegun = true;
    playExitSound();
    runOnTarget(getExitActions(), [this] { onExitComplete(); });
}

void ActionPanel::onExitComplete() {
    if (actionTarget) actionTarget->stopActions();
    PanelBase::exit();
}

// `then` runs only after the actions have played out; with null actions or no target it is not
// called.
void ActionPanel::runOnTarget(rt::Action* actions, std::function<void()> then) {
    if (!actions) return;
    if (!actionTarget) return rt::log("ActionPanel : warning! no action target.");
    actionTarget->run(rt::act::sequence({actions, rt::act::call(std::move(then))}));
}
