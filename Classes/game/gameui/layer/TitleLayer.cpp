/*
 * Runs the title screen from the splash picture to the start of loading. The static splash
 * functions work on a layer held by the UIManager, so the picture can be up before a title exists,
 * and init fades it out once the title is built. Until onLoadedUIResources runs, the play button
 * spins and takes no touches; a LanguageChanged event that carries a language triggers that step
 * after a short delay. A tap on Play then goes through any purchases still to process before
 * leaveTitle starts the loading. The debug buttons share one handler, which looks up their
 * callbacks by widget name.
 */
#include "game/gameui/layer/TitleLayer.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Language.h"
#include "engine/app/Update.h"
#include "engine/iap/IAP.h"
#include "engine/load/AsyncNodeLayoutUI.h"
#include "engine/platform/Platform.h"
#include "engine/social/Social.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "engine/util/TimeAction.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/setting/Setting.h"
#include "game/components/support/SupportPanel.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/main/MainApplication.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/assets/Files.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutReader.h"

namespace act = rt::act;

namespace {

// Tags by which later calls find nodes again without a stored pointer: the splash and its picture,
// the layout, and the gear menu.
enum Tag { SplashPictureTag = 1, LayoutTag = 35235, SplashTag = 592138, GearMenuTag = 3599193 };
enum ZOrder { GearMenuZ = 10, SplashZ = 999 };

constexpr const char* splashFile = "Default@2x.png";
constexpr const char* eventOwner = "title";

constexpr float playButtonY = 210;
constexpr float supportBelowPlay = 132;
constexpr float animationBelowTop = 176;

constexpr float splashFadeSeconds = 0.5f;
constexpr float spinnerTurnSeconds = 0.5f;
constexpr float languageSettleSeconds = 0.1f;
constexpr float purchasesDoneSeconds = 0.5f;

// Takes a point in window coordinates and converts it for the node's parent. The layout is centred
// and scaled, so a window point used directly as a position would land elsewhere. The node must
// already have a parent.
void placeInWindow(rt::Node* node, rt::Vec2 point) {
    if (node) node->setPosition(node->parent()->worldToLocal(point));
}

Partner::Delegate* tango() {
    return Partner::instance()->getDelegate("tango");
}

// Both ways out of the title end here: at once when there are no purchases, or after the last one
// has been reported.
void leaveTitle() {
    AppEvent::fire(AppEvent(AppEvent::ScreenLeft).attr("from", "title"));
    MainApplication::sharedApp()->runLoading();
}

// Called repeatedly while purchases are processed. A status other than Done means work in
// progress; Done with a purchase reports that one purchase, and Done with a null purchase means
// the whole run is over. The panel may be null, in which case the texts are skipped but the player
// still leaves the title.
void onPurchaseProgress(const rt::Ref<CommonPanel>& panel, IAP::Status status, IAP::Action* purchase) {
    const auto say = [&](const char* key) {
        if (panel)
            panel->setLabelText(CommonPanel::Content, Application::shared()->getLanguage()->getValue(key));
    };

    if (status != IAP::Status::Done) {
        say("purchaseTipInfo_Purchasing");
    } else if (!purchase) {
        say("purchaseTipInfo_Purchasedone");
        // Leaves the closing text readable for half a second. The lambda holds its own reference
        // to the panel, which keeps it alive until then.
        TimeAction::run(purchasesDoneSeconds, [panel] {
            if (panel) panel->onExitBegin();
            leaveTitle();
        });
    } else if (purchase->getStatus() != IAP::Status::Done) {
        say("purchaseTipInfo_VerifyFail");
    } else if (FirstGifts::applyGift(purchase->purchase.productId)) {
        say("purchaseTipInfo_Finished");
    } else {
        // Paid for, but an update has withdrawn the product since: a later one may bring it back.
        purchase->keepsRecord = true;
        say("purchaseTipInfo_VerifyFail");
    }
}

std::string debugInfo() {
    Config& config = *Config::shared();
    const Update& update = *Update::instance();
    return "Debug info:\nData host=" + Config::getDataHost() + "\nUpdate host=" + Config::getUpdateHost() +
           "\nLanguage=" + config.getCurrentLanguage() + "\nScript dir=" + config.settings["script_dir"] +
           "\nPartner delegate=" + Partner::instance()->getDelegateName() +
           "\nVersion=" + update.getCurVersion(true).toString() +
           " server=" + update.serverVersion.toString() + " " + "package=" + update.packageVersion.toString();
}

} // namespace

// Does nothing when the picture file is absent, which removeSplash allows for by looking the layer
// up by its tag.
void TitleLayer::showSplash() {
    if (!rt::files::exists(splashFile)) return;

    rt::Sprite* picture = rt::Sprite::fromFile(splashFile);
    picture->setPosition(rt::windowSize().centre());
    // The same scale rule as for the title layout, so both fit the window alike.
    picture->setScale(Config::getScaleFor(Config::ScaleType::Scene, picture->size()));
    auto* splash = rt::make<rt::Layer>();
    splash->addChild(picture, 0, SplashPictureTag);
    UIManager::shared()->addChild(splash, SplashZ, SplashTag);
    // Presents the layer at once instead of waiting for the next regular frame, since booting may
    // hold that up.
    rt::Director::shared().presentNow(*splash);
}

void TitleLayer::removeSplash() {
    rt::Node* splash = UIManager::shared()->getChildByTag(SplashTag);
    if (!splash) return;
    // The picture fades, but the whole layer goes afterwards. The texture can be dropped once the
    // sprite that shows it has been removed, hence the order inside the call.
    splash->childWithTag(SplashPictureTag)
        ->run(act::sequence({act::fadeTo(splashFadeSeconds, 0), act::call([splash] {
                                 splash->remove();
                                 // It is shown once a launch.
                                 rt::TextureCache::shared().remove(splashFile);
                             })}));
}

// The layout comes first, because the other steps look up their widgets in it. The splash goes
// last, so that it covers the title while it is being put together.
bool TitleLayer::init() {
    if (!loadLayout()) return false;
    placeButtons();
    addTitleAnimation();
    initDebugTools();
    placeVersion();
    removeSplash();
    return true;
}

rt::ui::Widget* TitleLayer::getLoadedNode() {
    return findByTag<rt::ui::Widget>(LayoutTag);
}

// Also fails when the layout has no btnPlay. The other methods rely on this and use playButton
// without a null check.
bool TitleLayer::loadLayout() {
    const std::string path = Config::at("title.ui.path").getString();
    // Remembers the names of the layout's pictures, which onExit needs to clear them from the
    // texture cache.
    images = AsyncNodeLayoutUI::create(path)->getImages();
    rt::ui::Widget* layout = rt::ui::readLayout(path);
    if (!layout) return false;

    layout->setAnchor(rt::centreAnchor);
    layout->setPosition(rt::windowSize().centre());
    layout->setScale(Config::getScaleFor(Config::ScaleType::Scene, layout->size()));
    addChild(layout, 0, LayoutTag);
    setViewRoot(layout);

    playButton = widget<rt::ui::Image>("btnPlay");
    return playButton != nullptr;
}

void TitleLayer::placeButtons() {
    const rt::Size window = rt::windowSize();

    playDecoration = bindButton("btnPlay", defaultSound, [this] { onTouchedPlay(); });
    // Play is bound already but stays dead until onLoadedUIResources makes it touchable.
    playButton->setTouchable(false);
    placeInWindow(playButton, {window.width / 2, playButtonY});

    setEnabled("btnSupport", false);

    bindButton("btnSocial", noSound, [this] { onTouchedSocial(); });
    if (rt::ui::Widget* social = widget("btnSocial")) {
        social->setEnabled(false);
        social->setAnchor(rt::centreAnchor);
        // Keeps the button's distance from the layout's top right corner, but measures it from the
        // window's. With a layout of 640 by 960 and a button at 600, 900 the distance is 40, 60;
        // in a window of 768 by 1024 a button of 80 by 80 then has its centre at 688, 924.
        const rt::Vec2 fromTopRight = social->parent()->size().extent() - social->position();
        placeInWindow(social, window.extent() - fromTopRight - social->size().centre());
    }
}

void TitleLayer::addTitleAnimation() {
    rt::ui::Widget* holder = LayoutView(widget("bg")).widget("play");
    if (!holder) return;

    const rt::Size window = rt::windowSize();
    placeInWindow(holder, {window.width / 2, window.height - animationBelowTop});
    if (rt::Armature* logo =
            addArmature("play", "uianimation/title/PLAY.ExportJson", "PLAY", AnimationHelper::keepLoaded))
        logo->animation().play(0, {.loop = rt::Playback::looped});
    if (auto* sparkles = rt::ParticleSystem::fromFile("partical/fish_xing_l.plist"))
        holder->addChild(sparkles);
}

// Outside debug mode the tools are removed from the layout altogether. Switching debug off with
// the toggle leaves them in place, so it can be switched on again while this title lasts.
void TitleLayer::initDebugTools() {
    rt::ui::Widget* tools = widget("debug");
    if (!tools) return;
    if (!Config::isDebug()) return tools->remove();

    tools->setVisible(true);
    bindTap("toggle", defaultSound, [this] { onTouchDebugButton(widget("toggle")); });
    if (auto* info = widget<rt::ui::Label>("info")) {
        info->textNode()->setFont("Arial");
        info->setColor(rt::black);
    }
    updateDebugToggle();
}

void TitleLayer::placeVersion() {
    auto* version = widget<rt::ui::Label>("version");
    if (!version) return;
    version->setText(Platform::getPackageValue("version"));
    version->setPosition({rt::windowSize().width, 0});
    // Moves the label from the scaled layout to the title itself, so that its position counts in
    // the title's coordinates. It has to leave its old parent before it gets a new one.
    version->detach();
    addChild(version);
}

void TitleLayer::onEnter() {
    rt::ui::Canvas::onEnter();
    SoundHelper::getInstance()->playBGM("def");
    // The spin marks the wait for resources. A button that is already touchable has passed that
    // stage and stays still.
    if (!playButton->isTouchable()) playButton->run(act::forever(act::rotateBy(spinnerTurnSeconds, 360)));

    // The handlers are registered under a name, by which onExit removes them, and whileAlive ties
    // them to this layer's life as well.
    AppEvent::add(AppEvent::ServerReply, eventOwner,
                  rt::whileAlive(this, [this](AppEvent*) { resetFacebookState(); }));
    AppEvent::add(AppEvent::LanguageChanged, eventOwner, rt::whileAlive(this, [this](AppEvent* event) {
                      onLanguageEvent(event->attrCStr("language") != nullptr);
                  }));
}

void TitleLayer::onExit() {
    AppEvent::remove(AppEvent::ServerReply, eventOwner);
    AppEvent::remove(AppEvent::LanguageChanged, eventOwner);
    for (const std::string& image : images) rt::TextureCache::shared().remove(image);
    rt::ui::Canvas::onExit();
}

// An event without a language attribute marks the start of a change, and one with it the end. The
// start swaps the button's picture; the end waits a moment before the real one is set.
void TitleLayer::onLanguageEvent(bool finished) {
    if (finished)
        after("language", languageSettleSeconds, [this] { onLoadedUIResources(); });
    else
        playButton->setImage("images/space.png");
}

// Turns the waiting title into a usable one. It can run again after another change of language, so
// its steps must bear repeating.
void TitleLayer::onLoadedUIResources() {
    playButton->setImage("graphResources/button/btnPlay.png");
    playButton->setTouchable(true);
    playButton->stopActions();
    // The spin can be stopped at any angle, so the picture has to be turned upright again.
    playButton->setRotation(0);
    playDecoration->setNormalActionEnable(true);

    if (rt::ui::Widget* support = widget("btnSupport")) {
        // Placed relative to Play in the coordinates of Play's parent, so both widgets need to
        // share that parent.
        support->setPosition(playButton->position() - rt::Vec2(0, supportBelowPlay));
        support->setEnabled(true);
        setImage("btnSupport", "graphResources/button/btnGreen.png");
        bindButton("btnSupport", noSound, [this] { onTouchedSupport(); });
        LayoutView(support).setKey("label", FontType::FONT_OUTLINE_BLUE, "Title_support_text");
    }
    setEnabled("btnSocial", tango() && !tango()->isAppInstalled());
    addGearMenu();
}

void TitleLayer::addGearMenu() {
    // The tag guards against a second menu when the resources are loaded again.
    if (childWithTag(GearMenuTag)) return;
    Setting* menu = Setting::createTitleSetting();
    if (!menu) return;
    menu->setCommunityState(false);
    addChild(menu, GearMenuZ, GearMenuTag);
    menu->playEnterAction();
}

// Play is switched off first, so a second tap can't start the purchases or the loading twice.
void TitleLayer::onTouchedPlay() {
    playButton->setTouchable(false);
    startProcessPurchases();
}

// The close button is disabled because the panel is closed by onPurchaseProgress, after the report
// that ends the run. Its text starts empty and is filled in by the same reports.
void TitleLayer::startProcessPurchases() {
    if (!IAP::instance()->hasPurchasesOfThePlayer()) return leaveTitle();

    const rt::Ref<CommonPanel> panel = CommonPanel::createWithKey("purchaseTipInfo_title", "", {}, {});
    if (panel) panel->setCloseButtonEnabled(false);
    IAP::instance()->processPurchases(
        [panel](IAP::Status status, IAP::Action* purchase) { onPurchaseProgress(panel, status, purchase); });
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

void TitleLayer::onTouchedSupport() {
    PanelManager::sharePanelManager()->addPanel(SupportPanel::create(), PanelManager::Blocking);
}

// Asks for the delegate and the installed app again at the tap, since the button's state was set
// when the resources loaded and may be out of date.
void TitleLayer::onTouchedSocial() {
    if (!tango()) return;
    if (tango()->isAppInstalled())
        Social::shared()->login(true);
    else
        tango()->invoke(Partner::Action::create(Partner::Action::Type::Login));
}

// Picks the picture by index: entry 1 of the configured list when logged in, entry 0 when not. The
// list therefore needs both entries in this order.
void TitleLayer::resetFacebookState() {
    if (rt::ui::Widget* button = optionalWidget("btnFacebook")) {
        const int state = Social::shared()->isLogined(true) ? 1 : 0;
        LayoutView(button).setImage("text", Config::at("images.title.connectText")[state].getString());
    }
}

rt::ui::Button* TitleLayer::setDebugButton(const std::string& name, const std::string& title,
                                           DebugCallback callback) {
    // The lookup is optional, since initDebugTools removes the tools outside debug mode; the
    // caller then gets null and nothing is registered.
    const LayoutView tools(optionalWidget("debug"));
    auto* button = tools.optionalWidget<rt::ui::Button>(name);
    if (!button) return nullptr;

    button->setTitle(title);
    debugCallbacks[name] = std::move(callback);
    tools.bindTap(name, defaultSound, [this, button] { onTouchDebugButton(button); });
    return button;
}

// Works on a copy of the callback, so the callback may replace its own entry through
// setDebugButton while it runs. A button without a registered callback gets an empty one and is
// skipped. The toggle flips debug mode after its callback, if it has one.
void TitleLayer::onTouchDebugButton(rt::Node* sender) {
    if (const DebugCallback callback = debugCallbacks[sender->name()]) callback(sender);
    if (sender->name() != "toggle") return;
    Config::setDebugMode(!Config::isDebug());
    updateDebugToggle();
}

void TitleLayer::updateDebugToggle() {
    if (auto* toggle = widget<rt::ui::Button>("toggle"))
        toggle->setTitle(Config::isDebug() ? "Debug=Yes" : "Debug=No");
    if (auto* info = widget<rt::ui::Label>("info")) info->setText(debugInfo());
}
