/*
 * Joins the gifts to Lua in both directions: scripts can ask whether a package was purchased, and
 * C++ can ask the script which package suits a mission.
 */
#include "game/components/firstgifts/FirstGifts.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "runtime/core/Log.h"
#include "runtime/script/Binding.h"

namespace script = rt::script;

void FirstGifts::registerFirstGift(lua_State* L) {
    script::Table(L, "FirstGift").def("isGiftPackagePurchased", [](std::optional<int> index) {
        // A call without an index asks about -1.
        return Application::shared()->getUserData()->isGiftPackagePurchased(index.value_or(-1));
    });
}

FirstGifts::PackageChoice FirstGifts::askScriptForPackage(int mission) {
    lua_State* L = script::state();
    const script::StackGuard guard(L);
    script::pushGlobal(L, "GiftPackage");
    if (!RT_ASSERT(lua_istable(L, -1), "get GiftPackage failed")) return {};
    lua_getfield(L, -1, "getGiftByMission");
    if (!RT_ASSERT(lua_isfunction(L, -1), "get getGiftByMission failed")) return {};

    script::push(L, mission);
    if (!script::protectedCall(L, 1, 2)) return {};
    // The two results lie on top of the stack in order, so the number is at -2 and the string at
    // -1.
    return {script::read<int>(L, -2).value_or(-1), script::read<std::string>(L, -1).value_or("")};
}
