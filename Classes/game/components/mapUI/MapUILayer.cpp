/*
 * Builds the map bar from a layout and keeps its counters, hearts and countdown in step with the
 * player's data. `init` makes the parts in a fixed order; `onEnter` then adds the server and login
 * listeners, which `onExit` removes. User data changes, server replies and a one-second timer lead
 * to `update` or `updateTime`, which write through the weak labels in `fonts`. Most touches are
 * handed straight to a helper, while the activity buttons share `onTouchActButton`.
 */
#include "game/components/mapUI/MapUILayer.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "engine/social/Social.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/connection/ConnectSeverController.h"
#include "game/components/consumeeffect/Prize.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/lives/EnergyHelper.h"
#include "game/components/lives/SlotHelper.h"
#include "game/components/mail/MailHelper.h"
#include "game/components/mapNavigator/MapNavigatorPanel.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/setting/Setting.h"
#include "game/components/test/GoldFinger.h"
#include "game/components/turntable/TurnTableHelper.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/main/FTUEManager.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"

#include <algorithm>

namespace {

constexpr const char* listenerName = "MapUI";
constexpr const char* lifeTimer = "updateTime";
constexpr int canvasZ = 10;
constexpr float numberWidth = 82;
/// The last heart is the slot that can be bought.
constexpr int heartCount = UserData::UpgradedLives;

UserData& player() {
    return *Application::shared()->getUserData();
}

// The lock takes precedence over the number of lives. In a row of six with `maxLives` 5 and 3
// lives, hearts 1 to 3 are full, 4 and 5 are empty and 6 is locked.
const char* heartImage(int number, int lives, int maxLives) {
    if (number == heartCount && maxLives != heartCount) return "graphResources/heartLocked.png";
    return number <= lives ? "graphResources/heart.png" : "graphResources/heartEmpty.png";
}

PanelBase* createLoginDialog() {
    CommonPanel* dialog = CommonPanel::createWithKey(
        "DailyBonus_error_notLogin_title", "DailyBonus_error_notLogin_content",
        [](CommonPanel::ComponentType) { AppEvent::fire(AppEvent(AppEvent::SocialLoginNeeded)); }, {}, {});
    // A null dialog is passed on as it is, and `onTouchActButton` then adds no panel.
    if (dialog)
        dialog->setLabelText(CommonPanel::OK,
                             Application::shared()->getLanguage()->getValue("SocialConnectTitle_text"));
    return dialog;
}

/// Opens the daily bonus, or gives the dialog that says why it cannot be had.
PanelBase* openDailyBonus() {
    // The login is checked before the loading, so a player who lacks both is asked to log in
    // first.
    if (!Social::shared()->isLogined(true)) return createLoginDialog();
    if (!Application::shared()->isGameInited())
        return CommonPanel::createWithKey("DailyBonus_error_initing_title",
                                          "DailyBonus_error_initing_content", {}, {});
    DailyBonusHelper::getInstance()->showDailyBonusPanel();
    // The helper has been told to show the bonus itself, so null leaves the caller nothing to add.
    return nullptr;
}

} // namespace

bool MapUILayer::init() {
    // Comes before the layout is read, so the listener is registered even if `init` then fails;
    // the destructor removes it in either case.
    UIManager::shared()->addListener(this);
    root = rt::ui::readLayout(Config::at("map.ui.path").getString(""));
    if (!root) return false;
    setViewRoot(root);
    // The anchor at {0.5, 1} matches the position at half the width and the full height, so the
    // bar stays pinned to that edge of the window at any scale.
    root->setAnchor({0.5f, 1});
    root->setScale(Config::getScaleFor(Config::ScaleType::UI, Config::designSize));
    root->setPosition({rt::windowSize().width / 2, rt::windowSize().height});
    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->addChild(root);
    addChild(canvas, canvasZ);

    // Must be found before `bindButtons`, because `heart` searches inside it. While `hearts` is
    // null, `heart` returns null and the last slot would get no handler.
    hearts = widget("hearts");
    addLivesButton = LayoutView(hearts).widget("add");
    bindButtons();
    createFonts();
    spreadToWindow();
    // Comes before the connection sign, whose position is worked out from the rectangle of the
    // gear menu.
    addGearMenu();
    addConnectionSign();
    return true;
}

MapUILayer::~MapUILayer() {
    UIManager::shared()->removeListener(this);
}

void MapUILayer::bindButtons() {
    bindButton("add", defaultSound, [this] { onTouchedAddHeart(); });
    bindButton("mailImg", defaultSound, [this] { onMailButtonTouched(); });
    bindButton("coin_bar", defaultSound, [this] { onAddCoinTouched(); });
    bindButton("gem_bar", defaultSound, [this] { onAddGemTouched(); });
    bindButton("invite", defaultSound, [this] { onTouchedInvite(); });

    // This heart is an image and not one of the bound buttons, so its decoration, sound and
    // handler are set by hand. `setHeartNum` decides when it takes touches.
    if (rt::ui::Image* slot = heart(heartCount)) {
        DecorateButton::decorate(slot);
        slot->onRelease = [this] {
            SoundHelper::getInstance()->playEffect();
            onTouchedLastHeart();
        };
    }
    // In debug mode a cancelled touch on the coin counter has a meaning of its own; a completed
    // one still opens the coin panel through the binding above.
    if (rt::ui::Widget* coins = optionalWidget("coin_bar"); coins && Config::isDebug())
        coins->onCancel = [this] { onAddCoinCancelled(); };
}

void MapUILayer::createFonts() {
    // Searches inside the holder, because the coin and gem counters both call their label "text",
    // and a search from the root could not tell them apart.
    const auto emptyNumber = [this](const char* holder, const char* label) {
        return LayoutView(widget(holder)).setText(label, FontType::FONT_NUMBER_BLUE, "", numberWidth);
    };
    // These keys are the ones that `getFontLabel` and `showText` accept. The mail count starts
    // from the messages already held, and `onAppMessage` replaces it later.
    fonts["mail"] = setText("mainNumImg", FontType::FONT_NUMBER_BLUE,
                            std::to_string(Social::shared()->getMessages().size()));
    fonts["time"] = setText("time", FontType::FONT_NUMBER_BLUE_SMALL, "");
    fonts["coin"] = emptyNumber("coin_bar", "text");
    fonts["gem"] = emptyNumber("gem_bar", "text");
    fonts["star"] = emptyNumber("star_board", "number");
}

void MapUILayer::spreadToWindow() {
    constexpr std::pair<const char*, float> directions[] = {
        {"coin_bar", -1}, {"gem_bar", -1}, {"star_board", -1}, {"invite", 1}};
    // With an offset of 40, the three counters move by -40 and the invite button by 40.
    for (const auto& [name, direction] : directions)
        shift(name, {direction * Config::getOffsetToCenter().x, 0});
}

void MapUILayer::addGearMenu() {
    gearMenu = Setting::createMapSetting();
    // The bar works without this menu, so later uses of `gearMenu` outside its own callbacks check
    // it for null.
    if (!gearMenu) return;
    gearMenu->setCommunityState(true);
    // The community state is on while the menu is closed and off while it is open. Opening the
    // menu also ends a lesson in progress.
    gearMenu->setShowCallback([this] {
        gearMenu->setCommunityState(false);
        FTUEManager::shared()->removeFtue();
    });
    gearMenu->setHideCallback([this] { gearMenu->setCommunityState(true); });
    addChild(gearMenu, canvasZ);
}

void MapUILayer::addConnectionSign() {
    rt::Node* sign = ConnectSeverController::getInstance()->getView();
    // The sign outlives a restart, and may still hang on the previous bar.
    sign->detach();
    const rt::Rect gear = gearMenu ? gearMenu->getRect() : rt::Rect();
    const rt::Vec2 fromCorner{gear.width - gear.x,
                              root->position().y - sign->size().height * sign->anchor().y};
    // The sign becomes a child of `root`, so the origin of the local bounds is added to get from a
    // corner offset to a position inside it.
    sign->setPosition(fromCorner + rt::Vec2{root->localBounds().x, root->localBounds().y});
    root->addChild(sign, 0);
}

void MapUILayer::onEnter() {
    Layer::onEnter();
    if (gearMenu) {
        gearMenu->playEnterAction();
        gearMenu->setCommunityState(true);
    }
    ConnectSeverController::getInstance()->activate(true);
    // The empty key refreshes everything, and also restarts the life timer that `onExit`
    // cancelled.
    update("");
    // `whileAlive` ties the callback to the life of this bar. `onExit` removes it by the same
    // event and name, so the two places must agree.
    AppEvent::add(AppEvent::ServerReply, listenerName,
                  rt::whileAlive(this, [this](AppEvent*) { update(""); }));
    AppEvent::add(AppEvent::SocialLoginState, listenerName,
                  rt::whileAlive(this, [this](AppEvent* event) { onLoginState(*event); }));

    // The event is sent from the callback of the entrance, so a layout without an "enter" action
    // sends none from here.
    if (rt::ui::LayoutAction* entrance = rt::ui::LayoutAction::find(root, "enter"))
        entrance->play(
            [] { MapController::getInstance()->performMapEventEvent(MapController::Event::BarEntered); });
}

void MapUILayer::onExit() {
    Layer::onExit();
    // Left open, it would lie over the mission and its lessons, which nothing could then reach.
    closeCheats();
    cancelTimer(lifeTimer);
    ConnectSeverController::getInstance()->activate(false);
    AppEvent::remove(AppEvent::ServerReply, listenerName);
    AppEvent::remove(AppEvent::SocialLoginState, listenerName);
}

// Parts

Font* MapUILayer::getFontLabel(const std::string& key) const {
    // Null for an unknown key, and also for a label that has been destroyed, since the map holds
    // weak references.
    const auto found = fonts.find(key);
    return found == fonts.end() ? nullptr : found->second.get();
}

// For "coin" this finds the widget "coin_bar" and then "icon" inside it.
rt::ui::Image* MapUILayer::getIcon(const std::string& key) const {
    return LayoutView(optionalWidget(key + "_bar")).optionalWidget<rt::ui::Image>("icon");
}

rt::ui::Widget* MapUILayer::getActButton(int tag) const {
    const rt::Node* buttons = widget("act_buttons");
    // The tag is a value of `ActButton`. The result is null if the layout has no such child or it
    // is not a widget.
    return buttons ? dynamic_cast<rt::ui::Widget*>(buttons->childWithTag(tag)) : nullptr;
}

// The hearts carry their number as their tag in the layout, counted from 1.
rt::ui::Image* MapUILayer::heart(int number) const {
    return hearts ? dynamic_cast<rt::ui::Image*>(hearts->childWithTag(number)) : nullptr;
}

// Numbers

void MapUILayer::showText(const std::string& key, const std::string& text) {
    // A missing label is skipped, so callers need not check.
    if (Font* font = getFontLabel(key)) font->setText(text);
}

// "coin" and "cash" refresh one counter and stop there. Other keys, such as "energy", go on to the
// hearts and the countdown. Note that the key "cash" writes to the label "gem".
void MapUILayer::update(const std::string& key) {
    // What is still on its way to a counter is not shown on it yet.
    const auto shown = [](float balance, Prize::Type type) {
        // A balance of 500 with 120 still on its way shows 380. The lower bound keeps the counter
        // from going negative when more is hidden than the balance holds.
        return rt::format("%.0f", std::max(balance - static_cast<float>(Prize::hidden(type)), 0.f));
    };
    if (key.empty() || key == "coin") showText("coin", shown(player().getCoin(), Prize::Type::Coin));
    if (key.empty() || key == "cash") showText("gem", shown(player().getCash(), Prize::Type::Cash));
    if (key == "coin" || key == "cash") return;

    setHeartNum(player().getEnergy());
    // The timer is needed only while lives are still growing. At the maximum, a single call hides
    // the countdown and cancels a timer left from before.
    if (player().getEnergy() < player().getMaxEnergy())
        every(lifeTimer, 1, [this](float dt) { updateTime(dt); });
    else
        updateTime(0);
}

void MapUILayer::setHeartNum(int lives) {
    const int stored = player().getMaxEnergy();
    // A stored maximum outside 1 to `heartCount`, such as 0, is read as the full row. That keeps
    // `maxLives` a valid heart number for the lookup below.
    const int maxLives = stored >= 1 && stored <= heartCount ? stored : heartCount;
    for (int number = 1; number <= heartCount; ++number)
        if (rt::ui::Image* image = heart(number)) image->setImage(heartImage(number, lives, maxLives));
    // The last heart takes touches only while its slot is still locked.
    if (rt::ui::Image* slot = heart(heartCount)) slot->setTouchable(maxLives != heartCount);

    if (!addLivesButton) return;
    addLivesButton->setEnabled(lives < maxLives);
    addLivesButton->setTouchable(lives < maxLives);
    // The button sits on the last usable heart, so it moves one heart along when the locked slot
    // is opened.
    if (const rt::Node* last = heart(maxLives)) addLivesButton->setPosition(last->position());
}

void MapUILayer::updateTime(float) {
    // Checked again on each tick, because lives can fill up between ticks; the timer then cancels
    // itself.
    const bool growing = player().getEnergy() < player().getMaxEnergy();
    setShown("time_bg", growing);
    if (!growing) return cancelTimer(lifeTimer);

    const std::int64_t due = player().getAutoAddEnergyTime() + UserData::SecondsPerLife;
    // A due time already past counts as 0. The subtraction is done in 64 bits and narrowed
    // afterwards. With 754 seconds left, the clock gets 754 / 60 = 12 and 754 % 60 = 34, shown as
    // 12:34.
    const auto left = static_cast<int>(std::max<std::int64_t>(due - rt::clock::seconds(), 0));
    setTime(left / 60, left % 60);
}

void MapUILayer::setTime(int minutes, int seconds) {
    if (minutes <= 0 && seconds <= 0) return showText("time", "");
    // The label has room for two digits each, and both parts stop at 59: a wait of 75 minutes and
    // 10 seconds shows 59:10.
    showText("time", rt::format("%02d:%02d", std::min(minutes, 59), std::min(seconds, 59)));
}

void MapUILayer::onUserDataChange(UserDataType type) {
    if (type == UserDataType::Coins) update("coin");
    if (type == UserDataType::Cash) update("cash");
    if (type == UserDataType::Lives) update("energy");
}

void MapUILayer::onAppMessage(const std::vector<AppMessage>& messages) {
    // The list is taken as the whole mailbox: its size replaces the old number and is not added to
    // it.
    showText("mail", std::to_string(messages.size()));
}

void MapUILayer::onLoginState(const AppEvent& event) {
    // Either sign of a login is enough: an id in the event, or "logined" equal to "1".
    setEnabled("invite", !event.attr("id").empty() || event.attr("logined") == "1");
}

// Touches

void MapUILayer::onTouchedAddHeart() {
    EnergyHelper::getInstance()->showAddEnergyPanel(false);
}

void MapUILayer::onTouchedLastHeart() {
    SlotHelper::getInstance()->showAddASlotPanel();
}

void MapUILayer::onMailButtonTouched() {
    if (!Social::shared()->fireLoginEventWithAction(nullptr)) MailHelper::getInstance()->showMailPanel();
}

void MapUILayer::onAddCoinTouched() {
    BuyHelper::getInstance()->showBuyCoinPanel({});
}

void MapUILayer::onAddGemTouched() {
    BuyHelper::getInstance()->showBuyCashPanel({});
}

void MapUILayer::closeCheats() {
    // The reference is weak, so nothing happens if the tools were never opened or are already
    // gone.
    if (cheats) cheats->exit();
}

void MapUILayer::onAddCoinCancelled() {
    // Only a finger that slides off the coins opens the cheats. A lesson or a panel that comes up under it,
    // or the way to a mission, cancels its touch too, and must not find the cheats over its own screen.
    const bool onlyTheMap = UIManager::shared()->getState() == UIManager::State::Map &&
                            !PanelManager::sharePanelManager()->isPanelShowing() &&
                            !FTUEManager::shared()->isShowing();
    if (!Config::isDebug() || !onlyTheMap) return;
    cheats = GoldFinger::create();
    if (cheats) cheats->enter();
}

void MapUILayer::onTouchedInvite() {
    Social::shared()->inviteFriends({});
}

void MapUILayer::onTouchActButton(rt::ui::Widget* button) {
    PanelManager* panels = PanelManager::sharePanelManager();
    // Dropped before anything else happens, so a touch under an open panel does not end a lesson
    // either.
    if (panels->isPanelShowing()) return;

    PanelBase* panel = nullptr;
    // The daily bonus and the navigator may hand back a panel to add. The wheel and the first gift
    // are shown by their own helpers and leave `panel` null.
    switch (button->tag()) {
    case DailyBonus: panel = openDailyBonus(); break;
    case PrizeWheel: UIManager::shared()->getTurnTableHelper()->showTurnTable(); break;
    case Navigator: panel = MapNavigatorPanel::create(); break;
    case FirstGift: FirstGifts::showFirstGifts(); break;
    default: rt::log("MapUILayer::onActButtonTouchEnded(%s)", button->name().c_str());
    }
    // The lesson ends whichever button was touched, and before a new panel is added.
    FTUEManager::shared()->removeFtue();
    if (panel) panels->addPanel(panel, PanelManager::Blocking);
}

void MapUILayer::mapToTitle() {
    UIManager::shared()->mapToTitleLayer();
}
