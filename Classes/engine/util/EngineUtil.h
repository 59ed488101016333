#pragma once

#include "engine/util/ErrorCode.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Log.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Action;
class Armature;
} // namespace rt

/// Small adapters between the game and the runtime, and text helpers. The nine-grid helpers of this namespace
/// are in `Grid9.h` and `DrawFrameHelper.h`.
namespace EngineUtil {

// Callbacks.

rt::Action* createCallFunction(std::function<void()> callback);
/// Calls back every `interval` seconds (0: every frame) until the result is given to `Scheduler::cancelAll`.
rt::Object* createScheduler(float interval, bool paused, std::function<void(float dt)> callback);

// HTTP.

/// Called exactly once, on the main thread. A failed connection is a failed request. The body lasts
/// for the call.
using HttpCallback = std::function<void(const std::string* body, ErrorCode error)>;
void httpGetRequest(const std::string& url, HttpCallback callback);
void httpPostRequest(const std::string& url, const std::string& body, HttpCallback callback);

// Armatures.

/// A new armature that plays the movement and has no parent yet.
rt::Armature* playArmatureAnimation(rt::Vec2 position, const std::string& armatureName,
                                    const std::string& movement, int loop);
/// When that movement first completes: stops and hides the armature, then calls back.
void setArmatureAnimationEvent(rt::Armature* armature, const std::string& movement,
                               std::function<void()> callback);

// Screen and files.

/// What centres the design area in the window, as it was at the first call.
rt::Vec2 getOffsetToCenter();
/// The file's bytes and a closing zero; nothing when it is missing or empty.
std::vector<char> getFileData(const std::string& path);

// Text.

using Replacer = std::function<std::string(const std::string& name)>;
/// Replaces each name between the marks, marks included. A mark that is never closed stays.
std::string replaceWithBrackets(const std::string& text, const Replacer& replacer,
                                std::string_view open = "{", std::string_view close = "}");
/// Puts the value in place of "{key}"; other names only lose their braces.
void replaceWithKey(std::string& text, const std::string& key, const std::string& value);

/// As printf, cut to 127 bytes.
std::string cFormat(const char* pattern, ...) RT_PRINTF(1);
/// As printf, cut to `size` - 1 bytes.
std::string cFormat(std::size_t size, const char* pattern, ...) RT_PRINTF(2);

/// The tokens between any of the delimiters, without empty ones. They point into `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view delimiters);
/// With one decimal.
std::string formatCurrency(double value);
/// Seconds since 1970 of a time such as "2014-05-01T12:00:00+08:00"; 0 for anything else.
std::int32_t parseISO8601(const std::string& text);

template <class T>
std::string toString(T number) {
    return std::to_string(number);
}

/// These three replace nothing: they give their first argument back.
std::string formatByArray(const std::string& pattern, const std::string* values, int count);
template <class... Texts>
std::string format(const std::string& pattern, const Texts&... texts) {
    const std::string values[] = {texts...};
    return formatByArray(pattern, values, sizeof...(texts));
}
std::string regex_format(const std::string& text, const std::string& pattern, const Replacer& replacer);

} // namespace EngineUtil
