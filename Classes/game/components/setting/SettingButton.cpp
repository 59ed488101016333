/*
 * Wraps a round button layout with a main action, a second one for debugging, and delayed show and
 * hide animations. init loads the layout and both animations, on which the other methods rely. A
 * press goes through perform, which checks that the button may still be touched. Callbacks for
 * user data and app events run once when they are set and again on later changes, so the owner can
 * draw the button's state in one place. Entering or leaving the scene puts the button back in its
 * folded state.
 */
#include "game/components/setting/SettingButton.h"

#include "Config.h"
#include "engine/util/GUIUtil.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/FTUEManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/LayoutAction.h"

using rt::ui::LayoutAction;

namespace {

constexpr const char* foldingTimer = "folding";

} // namespace

SettingButton::~SettingButton() {
    UIManager::shared()->removeListener(this);
    // Has to use the same name as setAppEventCallback did when it added the listener.
    AppEvent::remove(AppEvent::Any, listenerName());
}

bool SettingButton::init() {
    root = GUIUtil::getInstance()->getWidgetByName("settingButton.ExportJson");
    showAction = LayoutAction::find(root, "show");
    hideAction = LayoutAction::find(root, "hide");
    // Both animations are required, because later methods use the pointers without a check.
    if (!RT_ASSERT(showAction && hideAction, "read settingButton.ExportJson failed.")) return false;
    addChild(root);

    const LayoutView view(root);
    if (DecorateButton* press = view.bindButton("bg_img", LayoutView::noSound, [this] { perform(action); })) {
        press->setOriginalScale(1, 1);
        press->setDeputyButton(view.widget("action_img"));
        view.widget("bg_img")->onCancel = [this] {
            // Only a finger that slides off opens the debug tool. A lesson or a panel that comes up over the
            // button cancels its touch too, and must not find the tool over its own screen.
            const bool nothingCameUp =
                !PanelManager::sharePanelManager()->isPanelShowing() && !FTUEManager::shared()->isShowing();
            if (Config::isDebug() && nothingCameUp) perform(secondAction);
        };
    }
    setLineVisible(false);
    UIManager::shared()->addListener(this);
    return true;
}

std::string SettingButton::listenerName() const {
    // The object's address serves as the name, so two buttons that exist at the same time don't
    // share one.
    return rt::format("%p", static_cast<const void*>(this));
}

void SettingButton::perform(const Callback& callback) {
    // An action may take the whole screen away.
    holdForFrame();
    // Touch may have been switched off since the finger went down, for instance because the menu
    // began to fold. An empty callback does nothing.
    if (isTouchable() && callback) callback();
}

void SettingButton::setIcon(const std::string& frame, const char* tip) {
    if (rt::FrameCache::shared().find(frame))
        LayoutView(root).setImage("icon_img", frame);
    else
        rt::logFault("SettingButton.setIcon(%s) sprite frame not found.", frame.c_str());

    // The first tip that is found stays for good; later calls change only the icon.
    if (tipAction || !tip) return;
    tipAction = LayoutAction::find(root, tip);
    if (tipAction) tipAction->play();
}

void SettingButton::setLineVisible(bool visible) {
    LayoutView(root).setShown("line", visible);
}

void SettingButton::setBgEnable(bool enabled) {
    const LayoutView view(root);
    view.setShown("bg_img", enabled);
    view.setImage("action_img", enabled ? "graphResources/btnRoundNormal.png" : "graphResources/empty.png");
}

void SettingButton::setUserDataChangeCallback(UserDataCallback callback) {
    userDataCallback = std::move(callback);
    // Lets the callback set up the button from the current data without waiting for a change.
    onUserDataChange(UserDataType::Other);
}

void SettingButton::onUserDataChange(UserDataType type) {
    if (userDataCallback) userDataCallback(type);
}

void SettingButton::setAppEventCallback(EventCallback callback) {
    // The first call has no event, so the callback must accept null. It comes before the move in
    // the next line, which empties the parameter.
    callback(nullptr);
    AppEvent::add(AppEvent::Any, listenerName(), rt::whileAlive(this, std::move(callback)));
}

void SettingButton::playEnterAction(float delay, Callback done) {
    playAfter(delay, showAction, std::move(done));
}

void SettingButton::playHideAction(float delay, Callback done) {
    playAfter(delay, hideAction, std::move(done));
}

void SettingButton::playAfter(float delay, LayoutAction* next, Callback done) {
    // Showing and hiding share one timer name, so resetAction can cancel whichever is waiting.
    after(foldingTimer, delay, [this, next, done = std::move(done)] {
        // Both animations are stopped when the delay is over, not when it begins, so a running one
        // continues until its successor starts.
        stopFolding();
        next->play(done);
    });
}

void SettingButton::stopFolding() {
    showAction->stop();
    hideAction->stop();
}

void SettingButton::resetAction() {
    // The waiting start is cancelled first, or it could set off an animation after the reset.
    cancelTimer(foldingTimer);
    stopFolding();
    // The first frame of the show animation serves as the folded state.
    showAction->seek(0);
}

void SettingButton::onEnter() {
    rt::ui::Widget::onEnter();
    resetAction();
}

void SettingButton::onExit() {
    // Stops the animations and the timer while the button is still in the scene, so an interrupted
    // fold doesn't carry over to the next entry.
    resetAction();
    rt::ui::Widget::onExit();
}
