/*
 * Builds the buttons of the gear menu and the text for the debug label. Sound switches come from
 * soundSwitch and leave onTouchSetting alone, while the other buttons come from foldingButton,
 * which plays a sound and runs onTouchSetting before the button's own action. Icons and strokes
 * are not remembered here: callbacks read them afresh from the sound, language and social
 * singletons whenever a matching event arrives. A factory returns null when its button could not
 * be created.
 */
#include "game/components/setting/Setting.h"

#include "Config.h"
#include "engine/app/DataManager.h"
#include "engine/app/Update.h"
#include "engine/platform/Platform.h"
#include "engine/social/Social.h"
#include "engine/util/GameSound.h"
#include "engine/util/SoundHelper.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/help/Help.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/components/setting/SettingButton.h"
#include "game/components/support/CommunityPanel.h"
#include "game/components/support/SupportPanel.h"
#include "game/data/Mission.h"
#include "game/gameui/layer/TestLayer.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Label.h"

#include <sstream>

namespace {

void showAtOnce(PanelBase* panel) {
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

// The tap only changes the setting. The stroke is redrawn by the user-data callback, so it follows
// a change made elsewhere just as well.
SettingButton* soundSwitch(const char* icon, const char* tip, SoundHelper::Type kind,
                           void (*setEnabled)(bool)) {
    SettingButton* button = SettingButton::create();
    if (!button) return nullptr;

    // Asks the helper on each call, so the copies held by both callbacks cannot go stale.
    const auto isOff = [kind] { return !SoundHelper::getInstance()->isEnabledFor(kind); };
    button->setIcon(icon, tip);
    button->action = [=] {
        // Requested before the switch flips: when effects are being turned off, the click still
        // falls in the time when they are on.
        SoundHelper::getInstance()->playEffect(LayoutView::clickSound);
        // The present "off" is the new "enabled": a kind that is off gets true, one that is on
        // gets false.
        setEnabled(isOff());
    };
    // Registering calls this at once with Other, which is why that type is accepted too: it draws
    // the first stroke.
    button->setUserDataChangeCallback([=](UserDataType type) {
        if (type == UserDataType::Other || type == UserDataType::SoundSettings)
            button->setLineVisible(isOff());
    });
    return button;
}

/// Has the button show `icon()` now and after every event of that type.
void followIcon(SettingButton* button, AppEvent::Type type, std::string (*icon)()) {
    // Lets callers pass on the result of foldingButton unchecked.
    if (!button) return;
    // The call made on registering has no event, so the null test must come before the type is
    // read. setIcon gets no tip here, and the one given at creation stays in force.
    button->setAppEventCallback([=](const AppEvent* event) {
        if (!event || event->type == type) button->setIcon(icon());
    });
}

std::string languageIcon() {
    using enum SelectLanguageHelper::Type;
    // A language without a case trips the assertion and yields a path that names no image, so a
    // new language needs both a case and a picture.
    switch (SelectLanguageHelper::getInstance()->getCurrentType()) {
    case English: return "graphResources/EnglishBtn.png";
    case Spanish: return "graphResources/SpanishBtn.png";
    case Arabic: return "graphResources/ArabicBtn.png";
    default: RT_ASSERT(false, "Setting:LanguageButton: invaild language type"); return "graphResources/";
    }
}

std::string socialIcon() {
    const std::string ofProvider =
        "graphResources/setSocial_" + Partner::instance()->getDelegateName() + ".png";
    // The provider's own picture needs a login and a loaded frame. With a delegate named "abc"
    // that is setSocial_abc.png; if either is lacking, the login picture is used.
    const bool showsProvider = Social::shared()->isLogined(true) && rt::FrameCache::shared().find(ofProvider);
    return showsProvider ? ofProvider : "graphResources/setSocial_login.png";
}

rt::Node* makeDebugLabel() {
    // Starts empty and is given no text here; its name is the handle by which it can be found
    // among the button's children.
    auto* label = rt::make<rt::ui::Label>("", 20);
    label->textNode()->setFont("Courier");
    label->textNode()->setAlign(rt::TextAlign::Left);
    label->setName("userInfo");
    label->setColor({0, 255, 0});
    label->setAnchor({0, 0});
    label->setPosition({100, 0});
    return label;
}

} // namespace

SettingButton* Setting::foldingButton(const std::string& icon, const char* tip, const char* sound,
                                      Callback action) {
    SettingButton* button = SettingButton::create();
    if (!button) return nullptr;
    button->setIcon(icon, tip);
    // Only the pointer to the sound name is kept, so the string must outlive the button; literals
    // and class constants do. The captured Setting must outlive it as well.
    button->action = [this, sound, action = std::move(action)] {
        SoundHelper::getInstance()->playEffect(sound);
        // Runs before the action, so a panel that the action opens comes after the menu has dealt
        // with the touch.
        onTouchSetting();
        action();
    };
    return button;
}

SettingButton* Setting::getSoundEffectButton() {
    return soundSwitch("graphResources/setSoundNormal.png", "toSoundEffect", SoundHelper::Effect,
                       GameSound::setEffectEnable);
}

SettingButton* Setting::getBgMusicButton() {
    SettingButton* button = soundSwitch("graphResources/setMusicNormal.png", "toBgMusic", SoundHelper::Music,
                                        GameSound::setBGMEnable);
    // The second action does not concern music: it has the data manager run loadWithLastId.
    if (button)
        button->secondAction = [] { MainApplication::sharedApp()->getDataManager()->loadWithLastId(); };
    return button;
}

SettingButton* Setting::getLanguageButton() {
    SettingButton* button = foldingButton(languageIcon(), "toLanguage", defaultSound, [] {
        SelectLanguageHelper::getInstance()->showSelectLanguagePanel();
    });
    // No null check is needed in between, since followIcon makes its own.
    followIcon(button, AppEvent::LanguageChanged, languageIcon);
    return button;
}

SettingButton* Setting::getHelpButton() {
    SettingButton* button = foldingButton("graphResources/setHelpNormal.png", "toHelp", clickSound,
                                          [] { Help::getInstance()->showHelpPanel(); });
    // Checked here because the lines below use the button directly.
    if (!button) return nullptr;
    button->secondAction = [this] {
        // The layer becomes a child of the Setting, not of the button. If it cannot be created,
        // the menu still handles the touch.
        if (TestLayer* tests = TestLayer::create()) addChild(tests);
        onTouchSetting();
    };
    if (Config::isDebug()) button->addChild(makeDebugLabel());
    return button;
}

SettingButton* Setting::getSocialButton() {
    SettingButton* button = foldingButton(socialIcon(), nullptr, defaultSound, [] {
        // Read at the tap and not when the button is built, so the message fits a login that
        // changed in the meantime.
        const bool logined = Social::shared()->isLogined(true);
        showAtOnce(
            SocialConnectPanel::create(logined ? "UiTitle_facebook_logout_message" : "FBConnect_text", {}));
    });
    followIcon(button, AppEvent::SocialLoginState, socialIcon);
    return button;
}

SettingButton* Setting::getSupportButton() {
    return foldingButton("graphResources/setSupportNormal.png", "toHelp", clickSound,
                         [] { showAtOnce(SupportPanel::create()); });
}

SettingButton* Setting::getCommunityButton() {
    // Can be passed without an object because onTouchCommunity is static.
    return foldingButton("graphResources/setCommunityNormal.png", nullptr, clickSound, onTouchCommunity);
}

void Setting::onTouchCommunity() {
    showAtOnce(CommunityPanel::create());
}

// The title, map and mission variants share this look and sound and differ only in what leaving
// means.
SettingButton* Setting::exitButton(Callback action) {
    return foldingButton("graphResources/setExitNormal.png", "toExit", clickSound, std::move(action));
}

SettingButton* Setting::getTitleExitButton() {
    return exitButton([] { MainApplication::sharedApp()->exitConfirm(); });
}

SettingButton* Setting::getMapExitButton() {
    SettingButton* button = exitButton([] { UIManager::shared()->mapToTitleLayer(); });
    if (button) button->secondAction = [] { MainApplication::sharedApp()->restart(); };
    return button;
}

SettingButton* Setting::getMissionExitButton() {
    return exitButton([] {
        UIManager::shared()->showExitMission();
        // There may be no mission, in which case only the exit display is requested.
        if (Mission* mission = MissionManager::sharedManager()->getMission())
            mission->setTaskState(Mission::TaskState::Abandoned);
    });
}

// Takes a snapshot as plain text, one block each for the partner user, the player's data and the
// update state. The singletons are used without null checks, so the application must have its user
// data by then.
std::string Setting::debugInformation() {
    Social& social = *Social::shared();
    const Partner::User& me = social.getMe();
    const UserData& player = *Application::shared()->getUserData();
    const Update& update = *Update::instance();

    std::ostringstream text;
    text << "PartnerUser\nid=" << me.getId() << " from " << Partner::instance()->getDelegateName()
         << " logined?" << social.isLogined(false) << "\nname=" << me.getName()
         << "\nphoto=" << me.getPhoto();

    // Shared, because the answer to a first fetch comes when this function has long returned.
    const auto friendLines = std::make_shared<std::string>();
    social.fetchFriends([friendLines](const Social::Users& friends, Social::FetchStatus status) {
        *friendLines =
            rt::format("\nFriends (count=%zu,status=%d)", friends.size(), static_cast<int>(status));
        // A friend with id 7 and name Ann adds the line " [7] {Ann}" below the header with count
        // and status.
        for (const Partner::User& person : friends)
            *friendLines += "\n [" + person.getId() + "] {" + person.getName() + "}";
    });
    // Holds the friends only if the answer came before fetchFriends returned. A later answer fills
    // a string that this text no longer reads.
    text << *friendLines << "\nMessage count=" << social.getMessages().size();

    text << "\n\nUserData\nid=" << player.getId() << "\ncoin=" << player.getCoin()
         << " cash=" << player.getCash() << "\nmaxLevel=" << player.getMaxLevel()
         << "\npurchaseCost=" << player.getPurchaseCost();
    text << "\nIAP prefix=" << Config::shared()->settings["iap_prefix"] << "\nUUID=" << Platform::getUUID()
         << "\nTrackValues=";
    // Values a=1 and b=2 come out as "&a=1&b=2", without any escaping.
    for (const auto& [key, value] : BrimloftHelper::instance()->getTrackValues())
        text << "&" << key << "=" << value;
    text << "\nUpdate " << update.getCurVersion(true).toString() << ">" << update.serverVersion.toString()
         << " patch?" << static_cast<int>(update.getStatusForCate(Update::Cate::Patch)) << " block?"
         << static_cast<int>(update.getStatusForCate(Update::Cate::Block)) << "\nend";
    return text.str();
}
