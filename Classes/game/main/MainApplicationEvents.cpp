/*
 * Connects the application to the events that no single screen owns. `addEvents` registers every
 * listener through `listen`, which passes on only events of the wanted class, and the free
 * functions above it decide what each event leads to: an error panel, an invitation to connect,
 * the friend picker or the handling of an update. A finished download of levels leads back into
 * `MainApplication::restart`.
 */
#include "game/main/MainApplication.h"

#include "Config.h"
#include "engine/app/Language.h"
#include "engine/app/Update.h"
#include "engine/app/UserData.h"
#include "engine/platform/Platform.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/showfriends/ShowFriends.h"
#include "game/main/FTUEManager.h"
#include "game/main/GM.h"
#include "game/main/GlobalPanels.h"

namespace {

/// The listener hears only the events that are an `Event`.
template <class Event = AppEvent, class Listener>
void listen(AppEvent::Type type, Listener listener) {
    // The listener is copied into the closure. An event of the right type but another class is
    // dropped without a word, because the cast gives null.
    AppEvent::add(type, "MainApplication", [listener](AppEvent* event) {
        if (const auto* wanted = dynamic_cast<Event*>(event)) listener(*wanted);
    });
}

void inviteToConnect(PanelManager::ShowMode mode) {
    PanelManager::sharePanelManager()->addPanel(SocialConnectPanel::create("FBConnect_text", {}), mode);
}

/// Once a run, when the map shows to a player who has come far enough.
void onMapEvent(unsigned listenerId, MapController::Event event) {
    const int missionsToPass = Config::at("missionPassedForPartnerConnect").getInt();
    const int passed = static_cast<int>(Application::shared()->getUserData()->getMaxLevel());
    // With a configured value of 10, a player who has passed 9 is let go and the listener stays
    // for later; at 10 it goes on. A value of 0 or less turns the invitation off.
    if (missionsToPass <= 0 || passed < missionsToPass || event != MapController::Event::Shown) return;
    // A player who is already logged in gets no invitation, but uses up the one chance as well,
    // since the listener is removed either way.
    if (!Social::shared()->isLogined(true)) inviteToConnect(PanelManager::Blocking);
    MapController::getInstance()->removeMapEventListener(listenerId);
}

// Reacts only to a login that ended without the player logged in. The error key comes from the
// action if there is one, otherwise from the event; without a key nothing is shown.
void reportFailedLogin(const Social::Event& event, GlobalPanels& panels) {
    if (event.attr("status") != "login" || event.attr("logined") != "0") return;
    const char* key = event.action ? Social::errorKeyForType(event.action) : event.attrCStr("key");
    if (key) panels.showSocialError(key, event.attr("code"));
}

void showFriendPicker(const Social::Event& event) {
    using State = ShowFriends::State;
    // Any other mode, an empty one included, offers all friends.
    const State mode = event.attr("mode") == "notInstalled" ? State::NotInstalled : State::All;
    // The callback is copied out of the event, which may be gone by the time the player has
    // chosen.
    ShowFriends::showMultiFriends(mode, event.attr("title"), event.ids,
                                  [answer = event.selectCallback](State result, const Social::Ids& chosen) {
                                      // Closing without confirming still answers, with false, so
                                      // the asker is not left waiting.
                                      if (answer) answer(result == State::Confirmed, chosen);
                                  });
}

// Only the part of the version that was downloaded moves up to the server's. It is saved before
// the restart, and a patch is recorded without restarting.
void adoptUpdate(Update::Cate cate) {
    Update* update = Update::instance();
    if (cate == Update::Cate::Patch) update->currentVersion.patch = update->serverVersion.patch;
    if (cate == Update::Cate::Block) update->currentVersion.levels = update->serverVersion.levels;
    update->saveCurVersion();
    if (cate == Update::Cate::Block) MainApplication::sharedApp()->restart();
}

void offerNewPackage() {
    constexpr unsigned cancelButton = 0;
    const Language& texts = *Application::shared()->getLanguage();
    Platform::alert(texts.getValue("NewPackage_title"), texts.getValue("NewPackage_text"),
                    {texts.getValue("NewPackage_cancel"), texts.getValue("NewPackage_ok")},
                    [](unsigned button) {
                        // Buttons are numbered in the order of the labels above: 0 is cancel, 1 is
                        // ok. Swapping the labels means changing `cancelButton` too.
                        if (button != cancelButton) Platform::openStore("");
                    });
}

// A finished download takes precedence: its "package" attribute is not looked at, and without an
// action nothing happens. Every other event offers the new package when it names one.
void onUpdateNews(const AppEvent& event) {
    const auto* report = dynamic_cast<const Update::Event*>(&event);
    if (report && report->status == Update::DownloadStatus::Finished) {
        if (report->action) adoptUpdate(report->action->cate);
    } else if (!event.attr("package").empty()) {
        offerNewPackage();
    }
}

} // namespace

void MainApplication::addEvents() {
    listen(AppEvent::ScreenLeft, [](const AppEvent& event) {
        // The server version is asked for when the player leaves the title, not while the game is
        // starting.
        if (event.attr("from") == "title") GM::getInstance()->requestServerVersion();
    });
    MapController::getInstance()->setMapEventListener(onMapEvent);
    // `UIManager::onStart` fires "began" before its loading and "ended" after it; any status but
    // "began" switches the display off.
    listen(AppEvent::UILoading,
           [this](const AppEvent& event) { panels->setLoading(event.attr("status") == "began"); });
    listen<Social::Event>(AppEvent::SocialProgress,
                          [this](const Social::Event& event) { panels->onShareProgress(event); });
    listen<Social::Event>(AppEvent::SocialLoginState,
                          [this](const Social::Event& event) { reportFailedLogin(event, *panels); });
    listen(AppEvent::SocialFailed,
           [this](const AppEvent& event) { panels->showSocialError(event.attr("key"), event.attr("code")); });
    // While a lesson shows, only its hole takes a touch: an invitation raised meanwhile, by a reply that came
    // in behind the player's back, would cover the hole and leave no way to close it.
    listen(AppEvent::SocialLoginNeeded, [](const AppEvent&) {
        if (!FTUEManager::shared()->isShowing()) inviteToConnect(PanelManager::NonBlocking);
    });
    listen<Social::Event>(AppEvent::FriendPicker, showFriendPicker);
    listen(AppEvent::UpdateNews, onUpdateNews);
}
