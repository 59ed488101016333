/*
 * Hands a social action to Java under its id and finishes it on the main thread once the answer is
 * back. invoke() picks the Java call; an action with a callback whose result is still Waiting goes
 * into `waiting`, and update() then runs each frame. Java's answers reach onSDKCallback(), which
 * only queues them behind a mutex. update() drains that queue, lets Tango_readAnswer() fill in the
 * actions and reports a finished one to Partner.
 */
#include "engine/social/Tango.h"

#include "Config.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformJni.h"
#include "engine/social/SelfServer.h"
#include "engine/social/TangoJson.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace social {
namespace {

using Action = Partner::Action;
using Type = Action::Type;
using Result = Action::Result;

constexpr const char* Tango_JavaClassName = "com/brimloft/sdk/Tango";
constexpr const char* updateKey = "update";

struct Answer {
    unsigned actionId;
    std::string json;
};

/// All that the answer thread touches. It is never destroyed, since answers may still come during the exit.
struct Inbox {
    std::mutex mutex;
    std::vector<Answer> answers;
};

Inbox& inbox() {
    static auto& inbox = *new Inbox;
    return inbox;
}

std::vector<Answer> takeAnswers() {
    // The whole queue is swapped out under the lock, so the JSON is parsed without it and Java's
    // thread never waits for that.
    const std::lock_guard lock(inbox().mutex);
    return std::exchange(inbox().answers, {});
}

void Tango_callJavaMethodWithActIndex(const char* method, const Action* action) {
    Platform::callJava<int>(Tango_JavaClassName, method, action->id);
}

bool isGone(unsigned id) {
    return !Partner::instance()->getAction(id);
}

// A gone action counts too, or its id would stay in `waiting` for good and keep update() running.
// isGone() has to come first, since the second test dereferences the action.
bool needsNoMoreWaiting(unsigned id) {
    return isGone(id) || Partner::instance()->getAction(id)->result != Result::Waiting;
}

} // namespace

Tango* Tango::instance() {
    static auto& tango = *new rt::Ref<Tango>(new Tango);
    return tango;
}

bool Tango::init(const std::string&, const std::string&) {
    return Platform::callJava<bool>(Tango_JavaClassName, "Init");
}

void Tango::destroy() {
    Platform::callJava(Tango_JavaClassName, "Stop");
}

bool Tango::hasSDKSupport() const {
    return Platform::callJava<bool>(Tango_JavaClassName, "HasSDKSupport");
}

bool Tango::isAppInstalled() {
    return Platform::callJava<bool>(Tango_JavaClassName, "IsInstalled");
}

bool Tango::isLogined() const {
    return !loggedOut && Platform::callJava<bool>(Tango_JavaClassName, "IsLogined");
}

void Tango::invoke(Action* action) {
    switch (action->type) {
    case Type::GetMessages:
    case Type::DeleteMessage: return SelfServer::instance()->invoke(action);
    case Type::Request: return sendRequest(action);
    case Type::AccessToken: Tango_callJavaMethodWithActIndex("GetAccessToken", action); break;
    case Type::Login: login(action); break;
    case Type::Logout: logout(action); break;
    case Type::Me: Tango_callJavaMethodWithActIndex("GetMe", action); break;
    case Type::Friends: Tango_callJavaMethodWithActIndex("GetFriends", action); break;
    case Type::Invite:
    case Type::Feed: share(action); break;
    case Type::OpenURL: action->result = shouldAppOpenURL(action) ? Result::Done : Result::Cancelled; break;
    default: break;
    }

    if (!action->hasCallback()) return;
    // Some cases settle the action within the switch, such as Login without SDK support, which
    // sets Cancelled. No answer is due for these, so they are reported at once.
    if (action->result != Result::Waiting) return Partner::instance()->onInvoked(action);
    waiting.push_back(action->id);
    keepUpdating();
}

void Tango::login(Action* action) {
    if (hasSDKSupport()) {
        loggedOut = false;
        return Tango_callJavaMethodWithActIndex("Login", action);
    }
    action->result = Result::Cancelled;
    action->data = "installing";
    Platform::openURL((Platform::getPackageValue("tango_install_page") + "?src=sdk-android").c_str());
}

void Tango::logout(Action* action) {
    // Set before Java is asked, so isLogined() is false from here on, whatever Java still says,
    // until login() clears it.
    loggedOut = true;
    Tango_callJavaMethodWithActIndex("Logout", action);
}

void Tango::share(Action* action) {
    const auto* content = dynamic_cast<Partner::ShareAction*>(action);
    if (!RT_ASSERT(content, "Tango::share() argument must be ShareAction.")) {
        action->result = Result::Failed;
        return;
    }
    Platform::callJava<int>(Tango_JavaClassName, "Share", action->id, Tango_writeShare(*content));
}

void Tango::sendRequest(Action* action) {
    share(action);
    // Listed so that update() keeps running and reads Java's answer, which can still turn the
    // request into a failure. The id leaves the list when Partner no longer knows the action.
    requests.push_back(action->id);
    keepUpdating();
    if (!action->has("noInbox")) SelfServer::instance()->invoke(action);
}

void Tango::onSDKCallback(unsigned actionId, std::string json) {
    const std::lock_guard lock(inbox().mutex);
    inbox().answers.push_back({actionId, std::move(json)});
}

void Tango::keepUpdating() {
    rt::Scheduler::shared().everyFrame(this, updateKey, [this](float) { update(); });
}

void Tango::update() {
    readAnswers();
    std::erase_if(requests, isGone);

    if (const auto first = std::ranges::find_if(waiting, needsNoMoreWaiting); first != waiting.end()) {
        // With `waiting` {3, 5, 8} and only 5 answered, 5 is finished and 3 does not hold it up.
        // The entry is erased before onInvoked(), because a new action started from there would
        // append to `waiting` and could invalidate `first`.
        const unsigned id = *first;
        waiting.erase(first);
        Partner::instance()->onInvoked(id);
    }
    if (waiting.empty() && requests.empty()) rt::Scheduler::shared().cancel(this, updateKey);
}

void Tango::readAnswers() {
    for (const auto& [id, json] : takeAnswers()) {
        Action* action = Partner::instance()->getAction(id);
        if (!action) continue;
        Tango_readAnswer(json, *action);
        if (!Config::isDebug()) continue;
        // The token must not reach the log, so its data is left blank there.
        const bool secret = action->type == Type::AccessToken;
        rt::log("Tango.onSDKCallback(type=%d,index=%d) result=%d %s", static_cast<int>(action->type), id,
                static_cast<int>(action->result), secret ? "" : action->data.c_str());
    }
}

} // namespace social

extern "C" {

JNIEXPORT void JNICALL Java_com_brimloft_sdk_Tango_NativeCallback(JNIEnv*, jclass, jint actionId,
                                                                  jstring json) {
    social::Tango::onSDKCallback(static_cast<unsigned>(actionId), Platform::toString(json));
}

JNIEXPORT void JNICALL Java_com_brimloft_sdk_Tango_OnActivityResult(JNIEnv*, jclass, jstring json) {
    // Handled right on the calling thread, unlike the answers above, since it touches no action.
    social::Tango_onActivityResult(Platform::toString(json));
}
}
