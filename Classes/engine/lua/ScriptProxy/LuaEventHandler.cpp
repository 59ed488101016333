#include "engine/lua/ScriptProxy/LuaEventHandler.h"

#include "engine/lua/LuaHelpers.h"
#include "runtime/controls/ControlButton.h"
#include "runtime/controls/SceneAnimator.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"
#include "runtime/script/Extensions.h"

using rt::script::Function;
using rt::script::StackGuard;
using rt::script::state;

namespace {

/// Reading a handle whose object is gone raises an error, and here nothing would catch it.
rt::ListCell* cellResult() {
    lua_State* L = state();
    lua_getglobal(L, "isAlive");
    lua_pushvalue(L, -2);
    const bool alive = rt::script::protectedCall(L, 1, 1) && lua_toboolean(L, -1);
    return alive ? rt::script::check<rt::ListCell*>(L, -2) : nullptr;
}

} // namespace

LuaEventHandler* LuaEventHandler::create(Function function) {
    auto* handler = rt::make<LuaEventHandler>();
    handler->function = std::move(function);
    return handler;
}

LuaEventHandler* LuaEventHandler::createAppHandler(Function function) {
    static const auto& app = *new rt::Ref(create());
    app->function = std::move(function);
    return app;
}

void LuaEventHandler::handle(Function replacement) {
    if (replacement) function = std::move(replacement);
}

void LuaEventHandler::handleControlEvent(rt::ControlButton& control, int events) {
    std::erase_if(controls, [&](const auto& known) { return !known || known == &control; });
    controls.emplace_back(&control);
    control.listen(this, events,
                   [this](rt::ControlButton& sender, int event) { runLuaFunction(sender, event); });
}

void LuaEventHandler::handleKeypad() {
    rt::Input::shared().addKeyHandler(this, this);
}

void LuaEventHandler::handleAnimationComplate(rt::SceneAnimator& manager) {
    animationManager = &manager;
    manager.setDelegate(this, [this](rt::SceneAnimator& sender, const std::string& sequence) {
        runLuaFunction(sender, sequence, this);
    });
}

void LuaEventHandler::stopListening() {
    for (const auto& control : std::exchange(controls, {}))
        if (control) control->forget(this);
    if (animationManager) animationManager->forget(this);
    rt::Input::shared().removeKeyHandler(this);
}

void LuaEventHandler::handleHttpRequest(const rt::HttpRequest& request) {
    rt::sendHttp(request, [self = rt::Ref(this)](const rt::HttpResponse& response) {
        self->runLuaFunction(response, self);
    });
}

void LuaEventHandler::handleAddImageAsync(const std::string& path) {
    rt::TextureCache::shared().loadAsync(
        path, [self = rt::Ref(this), path](rt::Texture* texture) { self->runLuaFunction(path, texture); });
}

void LuaEventHandler::onKey(rt::Key key) {
    runLuaFunction(key == rt::Key::Back ? kLuaEventKeyBack : kLuaEventKeyMenu);
}

int LuaEventHandler::cellCount(rt::ListView& list) {
    return function ? runLuaFunction("numberOfCells", list) : 0;
}

rt::Size LuaEventHandler::cellSize(rt::ListView& list, int index) {
    const StackGuard guard(state());
    if (!call("cellSize", list, index)) return {};
    return rt::script::read<rt::Size>(state(), -1).value_or(rt::Size());
}

rt::ListCell* LuaEventHandler::cellFor(rt::ListView& list, int index) {
    const StackGuard guard(state());
    rt::ListCell* recycled = list.spareCell();
    const bool answered =
        recycled ? call("cellAtIndex", list, index, recycled) : call("cellAtIndex", list, index);
    rt::ListCell* given = answered ? cellResult() : nullptr;
    return given ? given : recycled;
}

void LuaEventHandler::onCellEvent(rt::ListView& list, rt::ListView::CellEvent event, rt::ListCell& cell) {
    static constexpr const char* names[] = {"cellHighlight", "cellUnhighlight", "cellTouched",
                                            "cellWillRecycle"};
    sendCellEvent(names[static_cast<int>(event)], list, cell, nullptr);
}

void LuaEventHandler::sendCellEvent(const char* name, rt::ListView& list, rt::ListCell& cell,
                                    const rt::Touch* touch) const {
    if (touch)
        runLuaFunction(name, list, cell, *touch);
    else
        runLuaFunction(name, list, cell, std::optional<int>());
}

void LuaEventHandler::onListScrolled(rt::ListView& list) {
    if (function) runLuaFunction("scroll", list);
}

void LuaEventHandler::onListZoomed(rt::ListView& list) {
    if (function) runLuaFunction("zoom", list);
}

bool LuaEventHandler::callWithPushed(int arguments) const {
    if (!function) {
        rt::log("[LUA ERROR] function refid '%d' does not reference a Lua function", 0);
        return false;
    }
    lua_State* L = state();
    const int base = lua_gettop(L) - arguments + 1;
    function.push(L);
    lua_insert(L, base);
    const bool handled = pushTrackback(L) != 0;
    if (handled) lua_insert(L, base);
    if (lua_pcall(L, arguments, 1, handled ? base : 0) == 0) return true;
    // A message handler has reported the error already, with its traceback.
    if (!handled)
        rt::logFault("[LUA ERROR] %s", rt::script::read<std::string>(L, -1).value_or("(no message)").c_str());
    return false;
}

int LuaEventHandler::integerResult() {
    lua_State* L = state();
    if (lua_isboolean(L, -1)) return lua_toboolean(L, -1);
    return rt::script::read<int>(L, -1).value_or(1);
}
