/*
 * Offers short calls for HTTP requests, timers, armature plays and file reading on top of the
 * runtime. Both request functions go through `send`, which logs a failure and turns the outcome
 * into an `ErrorCode`. An armature started by `playArmatureAnimation` can be given an ending with
 * `setArmatureAnimationEvent`, which hides it once the named movement completes.
 */
#include "engine/util/EngineUtil.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/assets/Files.h"
#include "runtime/net/Http.h"

#include <cstdio>

namespace EngineUtil {
namespace {

void send(rt::HttpMethod method, const std::string& url, const std::string& body, HttpCallback callback) {
    rt::HttpRequest request;
    request.method = method;
    request.url = url;
    request.body = body;
    rt::sendHttp(std::move(request), [callback = std::move(callback)](const rt::HttpResponse& response) {
        if (!response.succeeded)
            rt::log("HttpRequestCallBack.onload() url=%s status=%d", response.url.c_str(), response.status);
        // The receiver is called after a failure too, so it must check the code. The body is
        // passed as a pointer into the response; copy it to keep it.
        if (callback)
            callback(&response.body, response.succeeded ? ErrorCode::Success : ErrorCode::RequestFailed);
    });
}

} // namespace

rt::Action* createCallFunction(std::function<void()> callback) {
    return rt::act::call(std::move(callback));
}

rt::Object* createScheduler(float interval, bool paused, std::function<void(float)> callback) {
    // The proxy does nothing itself: as the entry's target, it identifies this one timer to the
    // scheduler.
    auto* proxy = rt::make<rt::Object>();
    // The entry holds its own target, which the scheduler does not while it is paused.
    rt::Scheduler::shared().every(
        proxy, "step", interval,
        [held = rt::Ref(proxy), callback = std::move(callback)](float dt) { callback(dt); });
    rt::Scheduler::shared().setPaused(proxy, paused);
    return proxy;
}

void httpGetRequest(const std::string& url, HttpCallback callback) {
    send(rt::HttpMethod::Get, url, {}, std::move(callback));
}

void httpPostRequest(const std::string& url, const std::string& body, HttpCallback callback) {
    send(rt::HttpMethod::Post, url, body, std::move(callback));
}

rt::Armature* playArmatureAnimation(rt::Vec2 position, const std::string& armatureName,
                                    const std::string& movement, int loop) {
    // An unknown name gives an empty armature, so the result is used without a null check.
    rt::Armature* armature = AnimationHelper::getArmature(armatureName);
    armature->setPosition(position);
    armature->animation().play(movement, {.loop = loop});
    return armature;
}

void setArmatureAnimationEvent(rt::Armature* armature, const std::string& movement,
                               std::function<void()> callback) {
    // There is one receiver for each animation, so this replaces whatever was set before.
    armature->animation().onMovementEvent =
        [movement, callback](rt::Armature& source, rt::MovementEvent event, const std::string& name) {
            // Other events and movements leave the receiver in place, waiting for its own.
            if (event != rt::MovementEvent::Complete || name != movement) return;
            const auto done = callback; // Dropping the receiver destroys what it has captured.
            source.stopActions();
            source.setVisible(false);
            // Cleared before `done` runs, so that the callback can show the armature again or set
            // a new receiver without having it wiped afterwards. From here on only the local copy
            // and the parameters may be used.
            source.animation().onMovementEvent = nullptr;
            if (done) done();
        };
}

rt::Vec2 getOffsetToCenter() {
    return Config::getOffsetToCenter();
}

std::vector<char> getFileData(const std::string& path) {
    // A file that cannot be read and an empty one end alike: a message and an empty result.
    const std::string bytes = rt::files::read(path).value_or("");
    if (bytes.empty()) {
        std::printf("read file[%s] error!\n", path.c_str());
        return {};
    }
    // Includes the terminating zero, so a file of 5 bytes gives 6 elements; subtract one for the
    // length.
    return {bytes.c_str(), bytes.c_str() + bytes.size() + 1};
}

} // namespace EngineUtil
