#include "tests/fuzz/Stage.h"

#include "engine/app/DataManager.h"
#include "engine/app/NetProtocol.h"
#include "engine/social/Facebook.h"
#include "engine/social/Social.h"
#include "engine/social/Tango.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/MainApplication.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/net/Http.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Director.h"
#include "tests/support/Game.h"

#include <cstdio>
#include <utility>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestSample = 3000;

bool isReplaying = false;
std::vector<std::pair<rt::HttpRequest, rt::HttpCallback>> requests;

/// A real provider, but for the login state, which Java would keep.
class Provider final : public Partner::Delegate {
public:
    using Entry = void (*)(unsigned actionId, const std::string& answer);

    Provider(Delegate& real, Entry entry) : Delegate(real.name, real.shortName), real(real), entry(entry) {}

    bool isLogined() const override { return loggedIn; }
    bool isSupported(Partner::Action::Type type) const override { return real.isSupported(type); }
    void invoke(Partner::Action* action) override {
        if (action->type == Partner::Action::Type::Logout) loggedIn = false;
        asked.push_back(action->id);
        real.invoke(action);
    }

    Delegate& real;
    Entry entry; ///< What Java calls with an answer.
    bool loggedIn = false;
    std::vector<unsigned> asked;
};

Provider* provider = nullptr;
/// The map listeners below this id are the game's own, or stand in for those that have gone; those from it on
/// are what inputs added.
unsigned firstInputListener = 0;

Provider& facebook() {
    static auto& instance =
        *new Provider(*::social::Facebook::instance(), [](unsigned id, const std::string& answer) {
            ::social::Facebook::instance()->processJSONCallback(id, answer);
        });
    return instance;
}

Provider& tango() {
    static auto& instance =
        *new Provider(*::social::Tango::instance(), [](unsigned id, const std::string& answer) {
            ::social::Tango::onSDKCallback(id, answer);
            test::runFrames(1);
        });
    return instance;
}

void select(Provider& chosenProvider) {
    provider = &chosenProvider;
    provider->loggedIn = true;
    Partner::instance()->setCurrentDelegate(provider);
}

void logIn(Provider& chosenProvider, const std::string& answer) {
    select(chosenProvider);
    Social::shared()->login(true);
    answerProvider(answer);
}

void watchLog(rt::LogLevel level, std::string_view line) {
    const bool isScriptError =
        level == rt::LogLevel::Fault && (line.starts_with("Lua ERROR") || line.starts_with("[LUA ERROR]"));
    if (isReplaying || isScriptError)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    require(!isScriptError, "the scripts run without errors");
}

unsigned nextMapListener() {
    MapController& map = *MapController::getInstance();
    const unsigned id = map.setMapEventListener({});
    map.removeMapEventListener(id);
    return id;
}

/// What an input asks of a map that it never shows would wait on into the next input, and add up: the game
/// keeps up to 65,535 such waits, and they would all open their panels at once when a later input shows the
/// map. No input holds nearly so many at once as are forgotten here, and the ids it takes are the smallest
/// free.
void forgetWhatWaitsForTheMap() {
    constexpr unsigned mostInputListeners = 1024;
    MapController& map = *MapController::getInstance();
    for (unsigned id = firstInputListener; id < firstInputListener + mostInputListeners; ++id)
        map.removeMapEventListener(id);
    // A listener of the game's that has removed itself leaves a gap below the mark, which a wait would fill.
    while (nextMapListener() < firstInputListener)
        map.setMapEventListener([](unsigned, MapController::Event) {});
}

void reachTitle() {
    test::runUntil([] { return rt::Director::shared().scene()->find("btnSupport"); });
    while (answerRequests("")) {
    }
    // Its animations would take most of the time of every frame.
    UIManager::shared()->removeTitleLayer();
}

} // namespace

void openStage(bool replaying) {
    isReplaying = replaying;
    rt::setLogSink(watchLog);
    rt::setHttpTransport([](rt::HttpRequest request, rt::HttpCallback done) {
        requests.emplace_back(std::move(request), std::move(done));
    });
    test::bootGame().setSaveOnChange(false);
    reachTitle();
    // One restarts the game after an update, the other opens a panel after every failed login. Both are slow.
    for (const AppEvent::Type news : {AppEvent::UpdateNews, AppEvent::SocialLoginState})
        AppEvent::remove(news, "MainApplication");
    PickItem::getInstance(); // It listens to the map for good, from its first use.
    firstInputListener = nextMapListener();
    clearStage();
}

void clearStage() {
    Social::shared()->logout();
    while (answerRequests("")) {
    }
    if (provider)
        for (const unsigned id : std::exchange(provider->asked, {})) Partner::instance()->onInvoked(id);
    PanelManager::sharePanelManager()->removeAllPanel();
    TipsManager::shared()->clearTips();

    Application::shared()->getDataManager()->flush();
    player() = {};
    for (const fs::directory_entry& entry : fs::directory_iterator(test::dataDir()))
        if (entry.is_regular_file()) fs::remove(entry);
    test::runFrames(1);
    forgetWhatWaitsForTheMap();
}

void require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

bool chosen(const std::string& input, unsigned oneIn) {
    return isReplaying || std::hash<std::string>()(input) % oneIn == 0;
}

Routed::Routed(const std::string& input, int routes) {
    if (input.empty()) return;
    route = static_cast<unsigned char>(input.front() - '0') % routes;
    text = input.substr(1);
}

Samples packFiles(const std::string& extension, const std::string& marker) {
    Samples found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rt::files::packageRoot())) {
        if (entry.path().extension() != extension || entry.file_size() > longestSample) continue;
        if (std::string text = test::readFile(entry.path()); text.find(marker) != text.npos)
            found.push_back(std::move(text));
    }
    require(!found.empty(), "the pack has samples");
    std::ranges::sort(found);
    return found;
}

UserData& player() {
    return *Application::shared()->getUserData();
}

void skipFrames(int frames, float secondsEach) {
    for (; frames > 0; --frames) {
        rt::clock::advance(secondsEach);
        rt::Director::shared().step(secondsEach);
    }
}

void draw(rt::Node& node) {
    rt::Renderer renderer(rt::windowSize());
    node.visit(renderer, {});
}

void visitMap() {
    MainApplication::sharedApp()->runLoading();
    skipFrames(100, 0.1f);
    draw(*rt::Director::shared().scene());
    MainApplication::sharedApp()->restart();
    reachTitle();
}

bool answerRequests(const std::string& body) {
    constexpr int httpOK = 200;
    const auto waiting = std::exchange(requests, {});
    for (const auto& [request, done] : waiting)
        if (done) done({.succeeded = true, .status = httpOK, .body = body, .url = request.url});
    return !waiting.empty();
}

void logInWithFacebook(const std::string& answer) {
    logIn(facebook(), answer);
}

void logInWithTango(const std::string& answer) {
    logIn(tango(), answer);
}

void answerProvider(const std::string& answer) {
    for (const unsigned id : std::vector(provider->asked))
        if (Partner::instance()->getAction(id)) provider->entry(id, answer);
}

void assumeLogin() {
    select(facebook());
    Partner::instance()->me.set("id", "7001").set("name", "Ana");
    player().setSocialInfo({provider->name, "7001"});
    NetProtocol::setServerToken("1", "signed");
}

} // namespace fuzz
