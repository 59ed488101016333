/*
 * Holds the current language and carries a switch through the game's data, tutorial data, fonts
 * and sprite sheets. The first getInstance call picks a language and runs the same setLanguage as
 * a later choice in the panel. setLanguage updates the current type before it tells others, so
 * whoever asks during the switch gets the new language.
 */
#include "game/components/selectlanguage/SelectLanguageHelper.h"

#include "engine/app/AppEvent.h"
#include "engine/app/DataManagerBase.h"
#include "engine/fontfactory/Font.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/selectlanguage/SelectLanguagePanel.h"
#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "runtime/core/Device.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"

#include <charconv>

namespace {

using Type = SelectLanguageHelper::Type;

constexpr const char* storedKey = "language";

Type storedType() {
    const std::string text = DataManagerBase::getStringForKey(storedKey, "", DataManagerBase::PathType::Any);
    // Text that isn't a number leaves this at 0, which is Type::None.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return static_cast<Type>(number);
}

Type deviceType() {
    if (rt::device::language == "es") return Type::Spanish;
    return rt::device::language == "ar" ? Type::Arabic : Type::English;
}

std::string spriteSheetOf(const std::string& code) {
    return rt::format("fonts/%s/UICommon1.plist", code.c_str());
}

} // namespace

SelectLanguageHelper* SelectLanguageHelper::getInstance() {
    if (!instance) {
        // Stored before `init`, which comes back here through the application and the live fonts.
        instance = new SelectLanguageHelper;
        instance->init();
    }
    return instance;
}

void SelectLanguageHelper::purge() {
    FacFont::getInstance()->deleteFonts();
    delete std::exchange(instance, nullptr);
}

const char* SelectLanguageHelper::type2CStr(Type type) {
    switch (type) {
    case Type::English: return "enUS";
    case Type::Spanish: return "esES";
    case Type::Arabic: return "arAR";
    default: return "";
    }
}

void SelectLanguageHelper::init() {
    const Type stored = storedType();
    // An unknown number has no code and falls back to the device: a stored 2 gives Spanish, while
    // 0 or 7 gives the device's language.
    setLanguage(typeConvert(stored).empty() ? deviceType() : stored);
}

void SelectLanguageHelper::setLanguage(Type type, const std::function<void()>& done) {
    // Choosing the current language again reloads nothing and fires no events, but the caller
    // still gets its callback.
    if (type == current) return done ? done() : void();

    // At first use the old type is None, so the old code is empty and there is no sheet to remove
    // below.
    const std::string oldCode = typeConvert(std::exchange(current, type));
    const std::string newCode = typeConvert(type);
    // Fired before the new data is loaded and without a language attribute. The event at the end
    // carries the code, which lets listeners tell the two apart.
    AppEvent::fire(AppEvent(AppEvent::LanguageChanged));

    const bool loaded = MainApplication::sharedApp()->loadInfos(newCode);
    FTUEManager::shared()->loadFtueData();
    FacFont::getInstance()->setLanguage(newCode);
    Font::onChangeLanguage();
    // Runs once data and fonts have switched, but before the sprite sheets are exchanged and the
    // choice is stored.
    if (done) done();

    if (!oldCode.empty()) rt::FrameCache::shared().removeSheet(spriteSheetOf(oldCode));
    rt::FrameCache::shared().addSheet(spriteSheetOf(newCode));
    RT_ASSERT(loaded, "invalid language type");

    DataManagerBase::setStringForKey(storedKey, std::to_string(static_cast<int>(type)),
                                     DataManagerBase::PathType::Documents);
    AppEvent::fire(AppEvent(AppEvent::LanguageChanged).attr("language", newCode));
}

void SelectLanguageHelper::showSelectLanguagePanel() {
    SelectLanguagePanel* panel = SelectLanguagePanel::create();
    if (!panel) return;
    panel->setOKCallback([panel] {
        // The panel is asked for its type before it begins to close. Its OK handler has already
        // confirmed the pick by then.
        getInstance()->setLanguage(panel->getCurrentType());
        panel->onExitBegin();
    });
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}
