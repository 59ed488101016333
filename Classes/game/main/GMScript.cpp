#include "game/main/GM.h"

#include "Config.h"
#include "engine/app/Update.h"
#include "engine/app/UpdateUtil.h"
#include "engine/fontfactory/FontBinding.h"
#include "engine/lua/LuaHelpers.h"
#include "engine/lua/ScriptProxy/ScriptProxy.h"
#include "engine/util/FileUtil.h"
#include "engine/util/Scramble.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/mapUI/MapBinding.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/components/support/SupportPanel.h"
#include "game/sdk/SDK.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/script/Binding.h"
#include "runtime/ui/Widget.h"

namespace script = rt::script;

namespace {

/// A plain script lies in the source directory, or begins with a comment or an empty line.
void unscrambleScript(const std::string& path, std::string& bytes) {
    const bool plain =
        bytes.empty() || path.find(Config::ScriptSourceDir) != path.npos || bytes.find_first_of("-\r\n") == 0;
    if (!plain) util::cryptoXOR(bytes, UpdateUtil::cryptoKey(path.c_str()));
}

int runLoadedScript(lua_State* L, const std::string& source, const std::string& chunkName) {
    const bool ran = script::compile(L, source, chunkName) && lua_pcall(L, 0, LUA_MULTRET, 0) == 0;
    lua_gc(L, LUA_GCCOLLECT, 0);
    if (ran) return 0;
    rt::logFault("loadLuaFile() Run error: %s\n%s\n", source.c_str(),
                 script::read<std::string>(L, -1).value_or("").c_str());
    lua_pop(L, 1);
    return 1;
}

int loadLuaFileForScript(lua_State* L) {
    if (lua_type(L, 1) != LUA_TSTRING) return 0;
    GM::loadLuaFile(L, lua_tostring(L, 1), script::read<GM::LoadMode>(L, 2).value_or(GM::LoadMode::PushText));
    return 1;
}

void showSupportPanel() {
    PanelManager::sharePanelManager()->addPanel(SupportPanel::create({}), PanelManager::Blocking);
}

rt::ui::Widget* decorateButton(rt::ui::Widget* widget) {
    if (widget) DecorateButton::decorate(widget);
    return widget;
}

} // namespace

void GM::registerLua() {
    lua_State* L = script::state();
    const script::StackGuard guard(L);
    script::setSourceFilter(unscrambleScript);
    script::Table globals(L);

    luaopen_ScriptProxy(L);
    register_MapBG(L);
    tolua_Tidewyn_open(L);
    globals.def("c_break", [] {}); // A place for a native breakpoint.
    FirstGifts::registerFirstGift(L);
    luaopen_engine(L);
    globals.def("loadLuaFile", loadLuaFileForScript);
    script::Table(L, "SDK")
        .set("Community", SDK::Community)
        .set("FAQ", SDK::FAQ)
        .def("showSupportPanel", showSupportPanel)
        .def("openSupport", SDK::openSupport);
    globals.def("DecorateButton", decorateButton);
    using Result = SettlementPanel::Result;
    script::Table(L, "Settlement")
        .set("None", Result::None)
        .set("Next", Result::Next)
        .set("Close", Result::Close)
        .set("Retry", Result::Retry);
}

int GM::runScript(const std::string& path, bool useGivenPathOnly) {
    const std::string downloaded = Update::instance()->filesDirectory + path;
    const std::string fullPath =
        !useGivenPathOnly && rt::files::exists(downloaded) ? downloaded : rt::files::fullPath(path);
    if (!rt::files::exists(fullPath)) {
        rt::logFault("GM::runScript(%s) %s not exist.", path.c_str(), fullPath.c_str());
        return -1;
    }
    return script::runFile(fullPath) ? 0 : 1;
}

int GM::loadLuaFile(lua_State* L, const std::string& path, LoadMode mode) {
    const std::string& downloads = Update::instance()->filesDirectory;
    const bool complete = path.find(downloads) != path.npos || util::isAbsolutePath(path.c_str());
    std::optional<std::string> source = rt::files::read(complete ? path : downloads + "/" + path);
    if (!source) {
        rt::log("GM.loadLuaFile !! Failed to get file data: %s", path.c_str());
        if (mode == LoadMode::PushText) lua_pushnil(L);
        return -1;
    }

    unscrambleScript(path, *source);
    if (mode == LoadMode::Run) return runLoadedScript(L, *source, "@" + path);
    if (mode == LoadMode::PushText) script::push(L, *source);
    if (mode == LoadMode::PushChunk) script::compile(L, *source, "@" + path);
    return -1;
}
