/*
 * Builds the Lua table `config` in steps and copies the result into the native tree. config.lua
 * creates the table, native values are added, the built-in server table and config:init() run, and
 * the optional online script has the last word. Only then is the tree read, so later changes in
 * Lua do not reach it. getFromLua() is the way to see the live table, because it evaluates in the
 * script state. Debug mode follows from which kind of script was found.
 */
#include "Config.h"

#include "game/main/GM.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Binding.h"

namespace script = rt::script;

namespace {

/// The built-in server table. `config:init()` and "config_online.lua" run after it and may change it.
constexpr const char* Config_package = R"lua(
config.servers = {
    data = {
        live = "https://game.tidewyn.invalid/server/gateway.php",
        demo = "https://test.tidewyn.invalid/tidewyntango/server/gateway.php",
        ["local"] = "http://127.0.0.1:8080/server/gateway.php",
        -- debug = "local",
    },
    realm = "en",
    update = {
        urlPattern = "https://{host}/{platform}_{realm}",
        live = "updates.tidewyn.invalid/live/mobile_res",
        demo = "test.tidewyn.invalid/tidewyntango/client/demo/mobile_res",
        ["local"] = "127.0.0.1:8443/mobile_res",
        -- debug = "local",
    },
}
-- config.debug_showFriends_clearUnselectableIds = true
-- config.multiLanguage = false
-- config.testAD = true
-- config.debug = true
config:init()
)lua";

// False also when the global does not exist, which lets setDebugMode() be called before any script
// has run.
bool hasConfigTable(lua_State* L) {
    const script::StackGuard guard(L);
    lua_getglobal(L, "config");
    return lua_istable(L, -1);
}

// The two runners report success differently: runFile() by a true result, GM::runScript() by 0.
void runConfigScript(const std::string& path, bool encoded) {
    RT_ASSERT(rt::files::exists(path), ("config.lua not exists in " + path).c_str());
    const bool ran = encoded ? script::runFile(path) : GM::runScript(path, false) == 0;
    RT_ASSERT(ran, "config.lua format error.");
}

// Has to run after config.lua, which makes the table, and before Config_package, so that
// config:init() can already read these values.
void storeNativeValues(lua_State* L, const std::string& scriptDir) {
    if (!RT_ASSERT(hasConfigTable(L), "'config' must be a lua table.")) return;
    script::Table(L, "config")
        .set("offsetToCenter", Config::getOffsetToCenter())
        .set("designWidth", Config::designSize.width)
        .set("designHeight", Config::designSize.height)
        .set("designRateGreater", Config::isDesignRateGreater())
        .set("ScaleType_Scene", Config::ScaleType::Scene)
        .set("ScaleType_UI", Config::ScaleType::UI)
        .set("script_dir", scriptDir)
        .def("getScaleFor", [](Config::ScaleType type, std::optional<rt::Size> size) {
            // A script may leave the size out; the empty size then stands for the design size in
            // Config::getScaleFor().
            return Config::getScaleFor(type, size.value_or(rt::Size()));
        });
}

/// This one is never scrambled, and need not exist.
void runOnlineOverrides() {
    // Looked for in the folder of the encoded scripts even when the plain ones are in use.
    const std::string path = rt::files::fullPath(rt::format("%sconfig_online.lua", Config::CryptoDir));
    const std::optional<std::string> source = rt::files::read(path);
    rt::log("Config.load() file(%s)exist?%d", path.c_str(), source.has_value());
    if (source) RT_ASSERT(script::runString(*source, path), "config_online.lua load failed.");
}

LuaVal readConfigTable(lua_State* L) {
    const script::StackGuard guard(L);
    lua_getglobal(L, "config");
    return LuaVal::lua2value(L, -1);
}

} // namespace

void Config::runScripts() {
    lua_State* L = script::state();
    // The presence of script/config.lua decides for all scripts. The search paths apply, so a
    // downloaded file counts as well; without one, everything comes from lua-src/.
    const bool encoded = rt::files::exists(rt::format("%sconfig.lua", CryptoDir));
    const std::string scriptDir = encoded ? CryptoDir : std::string(ScriptSourceDir) + "/";
    settings["script_dir"] = scriptDir;
    settings["script_encoded"] = encoded ? "1" : "0";
    // Set before the first script runs, since config.lua may itself load modules.
    script::setModuleFolder(scriptDir);

    runConfigScript(scriptDir + "config.lua", encoded);
    storeNativeValues(L, scriptDir);
    RT_ASSERT(script::runString(Config_package, "Config_package"), "Config_package load failed.");
    runOnlineOverrides();
    // Taken after the overrides, so that they are part of the copy, and before the debug flag is
    // written below, which therefore changes only the Lua side.
    tree = readConfigTable(L);

    setDebugMode(!encoded);
    // Replaces the boolean that setDebugMode() has just written: scripts see 1 in debug mode, and
    // otherwise no such key at all.
    if (hasConfigTable(L)) script::runString(isDebug() ? "config.debug=1" : "config.debug=nil");
}

// Sets the native flag, the Lua field if the table exists, and the statistics display. The native
// tree is not touched.
void Config::setDebugMode(bool on) {
    Config_DEBUG_MODE = on;
    if (hasConfigTable(script::state())) script::Table(script::state(), "config").set("debug", on);
    rt::Director::shared().setShowsStatistics(on);
}

// Evaluated anew at each call, so it is slower than at() but sees changes that scripts made after
// start-up.
LuaVal Config::getFromLua(std::string_view expression) const {
    lua_State* L = script::state();
    const script::StackGuard guard(L);
    // Both forms of access work: "noStep.cash" becomes "return config.noStep.cash", and "[2]"
    // becomes "return config[2]", without a dot.
    const std::string code =
        (expression.starts_with('[') ? "return config" : "return config.") + std::string(expression);
    // A path through a missing table is an ordinary "no" here, and not a script error worth a log line.
    if (!script::compile(L, code, "=getFromLua") || lua_pcall(L, 0, 1, 0) != 0) return {};
    return LuaVal::lua2value(L, -1);
}
