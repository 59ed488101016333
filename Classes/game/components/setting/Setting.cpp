/*
 * Assembles a gear menu for the title, the map or a mission, and folds and unfolds its column of
 * buttons. The factories load the layout through create and then add buttons, whose order in the
 * vector gives both their place in the column and their turn in the animation. Touches on the
 * gear, touches on the background and the menu key lead to onTouchSetting, which flips the shared
 * shown flag before it starts animations or callbacks. Those callbacks may move the menu to
 * another parent, so onEnter and onExit have to work in either state.
 */
#include "game/components/setting/Setting.h"

#include "Config.h"
#include "engine/util/GUIUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/setting/SettingButton.h"
#include "game/gameui/layer/KeyPadInteractive.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Notifications.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr rt::Vec2 lowestButton{54, 131};
constexpr float buttonSpacing = 93;
constexpr float buttonDelay = 0.03f;

} // namespace

Setting* Setting::createOutsideMission() {
    Setting* menu = create();
    if (!menu) return nullptr;
    // The first button added is the lowest, so sound effects sit at the bottom and an exit button
    // added by the caller comes on top.
    menu->addButton("soundEffect", menu->getSoundEffectButton());
    menu->addButton("bgMusic", menu->getBgMusicButton());
    if (Config::at("multiLanguage").getBoolean(true)) menu->addButton("language", menu->getLanguageButton());
    menu->addButton("help", menu->getHelpButton());
    menu->addSocialButtons();
    menu->addButton("support", menu->getSupportButton());
    return menu;
}

Setting* Setting::createTitleSetting() {
    Setting* menu = createOutsideMission();
    if (menu) menu->addButton("exit", menu->getTitleExitButton());
    return menu;
}

Setting* Setting::createMapSetting() {
    Setting* menu = createOutsideMission();
    if (menu) menu->addButton("exit", menu->getMapExitButton());
    return menu;
}

Setting* Setting::createMissionSetting() {
    Setting* menu = create();
    if (!menu) return nullptr;
    menu->addButton("soundEffect", menu->getSoundEffectButton());
    menu->addButton("bgMusic", menu->getBgMusicButton());
    menu->addButton("help", menu->getHelpButton());
    menu->addButton("support", menu->getSupportButton());
    menu->addButton("exit", menu->getMissionExitButton());
    return menu;
}

bool Setting::init() {
    root = GUIUtil::getInstance()->getWidgetByName("setting.ExportJson");
    if (!RT_ASSERT(root, "read setting.ExportJson failed.")) return false;
    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->addChild(root);
    addChild(canvas);
    setViewRoot(root);

    bindTap("black_img", noSound, [this] { onTouchBg(); });
    if (DecorateButton* gear = bindButton("touchPanel", noSound, [this] { onTouchGear(); })) {
        gear->setDecorateMainButtonEnable(false);
        gear->setDeputyButton(widget("setBgBg_btn"));
    }
    bindButton("Community_btn", clickSound, onTouchCommunity);
    // The community button starts out enabled only on the map; setCommunityState can change that
    // later.
    setCommunityState(UIManager::shared()->getState() == UIManager::State::Map);
    setTouchEnabled(false);
    return true;
}

void Setting::addButton(const std::string& key, SettingButton* button) {
    if (!button) return;
    button->setName(key);
    buttons.push_back(button);
    root->addChild(button);
}

void Setting::addSocialButtons() {
    addButton("social", getSocialButton());
}

rt::Rect Setting::getRect() const {
    const rt::Node* gear = widget("setBgBg_btn");
    // Without the gear widget the result is an empty rectangle.
    if (!gear) return {};
    return {gear->position().x, gear->position().y, gear->size().width, gear->size().height};
}

void Setting::setCommunityState(bool enabled) {
    showCommunity = enabled;
    setEnabled("Community_btn", enabled);
}

void Setting::onEnter() {
    rt::Node::onEnter();
    KeyPadInteractive* keys = UIManager::shared()->getKeyPadInteractive();
    // A menu that enters the scene unfolded, as when the show callback has moved it, adds no hook.
    // It gets one when it enters folded again.
    if (keys && !shown) keys->addMenuHook(this, [this] { onTouchSetting(); });
}

void Setting::onExit() {
    if (KeyPadInteractive* keys = UIManager::shared()->getKeyPadInteractive()) keys->removeMenuHook(this);
    rt::Node::onExit();
}

void Setting::playEnterAction() {
    // Set directly instead of through onTouchSetting, which would play the folding animation and
    // lead to the hide callback.
    shown = false;
    setTouchEnabled(false);
    resetAction();
    playMenuAction("enter", "exit");
}

void Setting::playExitAction() {
    playMenuAction("exit", "enter");
}

void Setting::onTouchGear() {
    // A menu that has changed its parent hears touches before the panel that it has just opened.
    if (shown || !PanelManager::sharePanelManager()->isPanelShowing()) onTouchSetting();
}

void Setting::onTouchSetting() {
    SoundHelper::getInstance()->playEffect(clickSound);
    rt::notifications::post("backBtn");
    // Flipped before the callbacks run, since onEnter and onActionComplete read it.
    shown = !shown;
    setTouchEnabled(shown);
    if (auto* info = optionalWidget<rt::ui::Label>("userInfo"))
        info->setText(shown ? debugInformation() : "");

    const Callback done = [this] { onActionComplete(); };
    if (shown) {
        // Comes before the animations. If the callback moves the menu, leaving and entering the
        // scene resets the buttons, which would cancel an unfolding already under way.
        onShowBegin();
        resetAction();
        playMenuAction("show", "hide");
        playShowAction(done);
    } else {
        playMenuAction("hide", "show");
        playHideAction(done);
    }
}

void Setting::setTouchEnabled(bool enabled) {
    setTouchable("black_img", enabled);
    // While the menu is folded, neither the background nor the buttons take touches.
    for (SettingButton* button : buttons) button->setTouchable(enabled);
}

void Setting::onShowBegin() {
    if (showCallback) showCallback();
}

void Setting::onActionComplete() {
    // Runs after unfolding as well, where the flag keeps the hide callback from being called. The
    // same check holds it back if the menu has been opened again before the folding ends.
    if (!shown && hideCallback) hideCallback();
}

void Setting::playShowAction(Callback done) {
    playColumn(&SettingButton::playEnterAction, std::move(done));
}

void Setting::playHideAction(Callback done) {
    playColumn(&SettingButton::playHideAction, std::move(done));
}

// Places the enabled buttons upwards from the lowest position and starts them in turn. Three
// enabled buttons stand at y = 131, 224 and 317 and start after 0, 0.03 and 0.06 seconds. A
// disabled button leaves no gap in the column, though its index still counts towards the delays.
// The callback goes with the last button in the vector, which has the longest delay.
void Setting::playColumn(Unfolding play, Callback done) {
    rt::Vec2 place = lowestButton;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SettingButton* button = buttons[i];
        if (!button->isEnabled()) continue;
        button->setPosition(place);
        place.y += buttonSpacing;
        (button->*play)(buttonDelay * i, button == buttons.back() ? done : Callback());
    }
}

void Setting::playMenuAction(const char* name, const char* opposite) {
    // The opposite animation is stopped first, so the two don't run against each other on the same
    // layout.
    if (auto* other = rt::ui::LayoutAction::find(root, opposite)) other->stop();
    if (auto* action = rt::ui::LayoutAction::find(root, name)) action->play();
}

void Setting::resetAction() {
    if (auto* show = rt::ui::LayoutAction::find(root, "show")) show->stop();
    // Also cancels starts that are still waiting for their delay, left over from a fold or unfold
    // that was interrupted.
    for (SettingButton* button : buttons) button->resetAction();
}
