/*
 * Brings up the title screen, runs the startup script and compares the installed files with the
 * server's version. The version answer is kept in the shared `Update` object; a newer library is
 * announced as an event, while a newer patch is downloaded from here. A version that is already
 * set stops both a new request and a late answer. In debug mode the title also gets buttons that
 * jump into a mission, open a gate, test fonts or switch a login.
 */
#include "game/main/GM.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Update.h"
#include "engine/app/UserData.h"
#include "engine/social/Social.h"
#include "engine/util/LHttpRequest.h"
#include "game/components/blocker/BlockerHelper.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/gameui/layer/TestLayer.h"
#include "game/gameui/layer/TitleLayer.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "game/sdk/SDK.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Button.h"

namespace {

constexpr int httpNotFound = 404;

void enterDebugMission(rt::Node*) {
    UIManager::shared()->removeTitleLayer();
    Application::shared()->getUserData()->addEnergy();
    const int mission = Config::at("debug_enterMission").getInt(1);
    // The panel is null when the mission can't be parsed, and the player is then sent to the map
    // at once.
    MissionReadyPanel* panel =
        MissionManager::sharedManager()->missionParse(mission) ? MissionReadyPanel::show(mission) : nullptr;

    // Without the title, the map is the one screen left to go back to.
    const auto toMap = [] { MainApplication::sharedApp()->runLoading(); };
    if (!panel) return toMap();
    // Closing the panel without playing leads to the map; after an accepted play the map must not
    // load over the mission.
    panel->addExitEvent([panel, toMap] {
        if (!panel->isPlayAccepted()) toMap();
    });
}

void showNewestGate(rt::Node*) {
    // The cast drops a region that is only partly there: 100 levels at 15 to a region would give
    // 6.
    BlockerHelper::getInstance()->showUnlockBlocker(
        static_cast<int>(Update::instance()->serverVersion.levels / LocalServer::LevelsPerRegion));
}

void showFontTest(rt::Node*) {
    Config::shared()->settings["labelTestType"] = "font";
    if (TestLayer* test = TestLayer::create()) GM_getTitleLayer(false)->addChild(test);
}

void showLoginState(rt::ui::Widget& button, bool loggedIn) {
    button.setEnabled(true);
    button.setRotation(loggedIn ? 180 : 0);
}

void toggleGooglePlus(rt::Node* sender) {
    auto* button = dynamic_cast<rt::ui::Widget*>(sender);
    Partner::Delegate* provider = Partner::instance()->getDelegate("googleplus");
    if (!provider || !button) return;
    // Shows the logged-out state before either branch, so logging out needs no further change to
    // the button.
    showLoginState(*button, false);
    if (Social::shared()->isLogined(true)) return Social::shared()->logout(true);

    SDK::setDelegate(provider);
    // Stays disabled until the answer comes, so that a second press can't start another login. The
    // button may be gone by then, hence `whileAlive`.
    button->setEnabled(false);
    Social::shared()->login(true, rt::whileAlive(button, [button](bool loggedIn, Partner::Action*) {
                                showLoginState(*button, loggedIn);
                            }));
}

void addDebugButtons(TitleLayer& title) {
    title.setDebugButton("1", "Enter mission", enterDebugMission);
    title.setDebugButton("2", "Update Block", showNewestGate);
    title.setDebugButton("3", "Test Font", showFontTest);
    if (rt::ui::Button* social = title.setDebugButton("social", "Google Plus", toggleGooglePlus))
        showLoginState(*social, Social::shared()->isLogined(true));
}

void logPatchProgress(Update::Action* run) {
    using Status = Update::DownloadStatus;
    run->addCallback(Status::LoadingFiles, [](Update::Action*) { rt::log("GM.updatePatch() LoadingFiles"); });
    run->addCallback(Status::FileRequested, [](Update::Action* self) {
        rt::log("GM.updatePatch() url=%s", self->getCurrentURL().c_str());
    });
    run->addCallback(Status::Finished, [](Update::Action*) { rt::log("GM.updatePatch() finished"); });
}

} // namespace

GM* GM::getInstance() {
    static GM* instance = nullptr;
    if (!instance) {
        // The pointer is set before `init` runs, so a call to `getInstance` from within it would
        // find this object instead of making another. Nothing locks the check, so the first call
        // must not be made from two threads at once.
        instance = new GM;
        instance->init();
    }
    return instance;
}

void GM::init() {
    // Taken once, at creation; `showErrorScene` lays out its text by this size even if the window
    // changes later.
    windowSize = rt::windowSize();
}

void GM::startup() {
    TitleLayer* title = GM_getTitleLayer(true);
    if (title && Config::isDebug()) addDebugButtons(*title);
    // Runs after the title has been asked for. The two parts are joined as they are, so a
    // directory in `script_dir` needs its own closing slash.
    runScript(Config::shared()->settings["script_dir"] + "startup.lua", false);
}

void GM::requestServerVersion() {
    Update* update = Update::instance();
    if (update->serverVersion.wasSet()) return;

    const std::string url = update->baseUrl + Update::getURIFor("version");
    if (Config::isDebug())
        rt::log("GM.requestServerVersion() requesting verSrv from %s\nup.dir=%s", rt::urlForLog(url).c_str(),
                update->filesDirectory.c_str());
    // Nothing is sent to a refused address. The version stays unset, so a later call goes through
    // the same check again.
    if (!rt::isTrustworthyUrl(url))
        return rt::log("GM.requestServerVersion() refuses the insecure address %s",
                       rt::urlForLog(url).c_str());

    LHttpRequest(url, [this, update](const rt::HttpResponse& response) {
        // Checked again because a second request can start while the first is still waiting; the
        // first answer that sets the version wins. A 404 takes the current version as the server's
        // and doesn't go through `onServerVersion`, so it starts no patch.
        if (update->serverVersion.wasSet()) return;
        if (response.succeeded)
            onServerVersion(response.body);
        else if (response.status == httpNotFound)
            update->serverVersion = update->getCurVersion(true); // A fresh install has no version of its own.
        else
            rt::log("GM.requestServerVersion.onload() failed. code=%d url=%s reason=%s", response.status,
                    rt::urlForLog(response.url).c_str(), response.error.c_str());
    }).send();
}

void GM::onServerVersion(const std::string& text) {
    Update* update = Update::instance();
    // An answer that can't be read as a version ends here, before anything is compared or
    // downloaded.
    if (!update->serverVersion.set(text))
        return rt::log("GM.requestServerVersion.onload() the answer is no version");
    update->checkDonwloadedFiles();
    if (Config::isDebug())
        rt::log("GM.requestServerVersion.onload() verSrv=%s", update->serverVersion.toString().c_str());

    // The two checks are independent: one answer can both announce a library and start a patch.
    if (!update->isUp2DateForCate(Update::Cate::Library))
        AppEvent::fire(AppEvent(AppEvent::UpdateNews)
                           .attr("package", Update::Version::toString(update->serverVersion.library)));
    if (!update->isUp2DateForCate(Update::Cate::Patch)) {
        rt::log("GM.requestServerVersion.onload() start load path, calling updatePath().");
        updatePatch();
    }
}

void GM::updatePatch() {
    Update::instance()->start(Update::Cate::Patch, [](Update::Action* run) {
        if (Config::isDebug()) logPatchProgress(run);
    });
}

void GM::showErrorScene(const std::string& text) const {
    // The label is given the whole window as its area and anchored at the corner, so long error
    // text has the full width to wrap in.
    auto* label = rt::make<rt::Label>(
        text, rt::TextStyle{.font = "Consolas", .fontSize = 11, .dimensions = windowSize});
    label->setAnchor({0, 0});
    auto* layer = rt::make<rt::Layer>();
    layer->addChild(label);
    auto* scene = rt::make<rt::Node>();
    scene->addChild(layer);
    rt::Director::shared().runScene(scene);
}

TitleLayer* GM_getTitleLayer(bool show) {
    if (show) UIManager::shared()->showTitleLayer();
    return UIManager::shared()->getTitleLayer();
}
