/*
 * Owns the Lua state and loads script text into it. state() creates and prepares the state on
 * first use. Files reach it by runFile or by `require`, and both go through readSource, so the
 * source filter sees either kind; runString takes text directly and skips the filter.
 */
#include "runtime/script/Script.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/script/Binding.h"
#include "runtime/script/RuntimeBindings.h"

#include <tolua++.h>

namespace rt::script {
namespace {

auto& sourceFilter = *new SourceFilter;
auto& moduleFolder = *new std::string;

std::optional<std::string> readSource(const std::string& path) {
    const std::string fullPath = files::fullPath(path);
    std::optional<std::string> source = files::read(fullPath);
    // The filter is empty until one is set, and calling an empty std::function throws.
    if (source && sourceFilter) sourceFilter(fullPath, *source);
    return source;
}

// Follows Lua's searcher protocol. With the prefix "src/", "a.b" becomes "src/a/b.lua". A missing
// file returns a text that `require` adds to its error, while a file that does not compile stops
// `require` at once.
int findModule(lua_State* L) {
    std::string name = check<std::string>(L, 1);
    std::ranges::replace(name, '.', '/');
    const std::string path = moduleFolder + name + ".lua";
    const std::optional<std::string> source = readSource(path);
    if (!source)
        push(L, "\n\tno file '" + path + "'");
    else if (!compile(L, *source, "@" + path))
        lua_error(L);
    return 1;
}

/// The stock searchers look at the process's working directory, which means nothing to a game.
void replaceModuleSearchers(lua_State* L) {
    constexpr int preloadSearcher = 1;
    const StackGuard guard(L);
    pushGlobal(L, "package.loaders");
    // Clearing from the top down leaves only the preload searcher, so package.preload still works.
    for (int i = static_cast<int>(lua_objlen(L, -1)); i > preloadSearcher; --i) {
        lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
    lua_pushcfunction(L, findModule);
    lua_rawseti(L, -2, preloadSearcher + 1);
}

int printToLog(lua_State* L) {
    std::string line;
    for (int i = 1, count = lua_gettop(L); i <= count; ++i) {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        line += (i > 1 ? "\t" : "") + check<std::string>(L, -1);
        lua_pop(L, 1);
    }
    // The text is an argument, not the format, so a percent sign in it is harmless.
    log("%s", line.c_str());
    return 0;
}

/// Lets a message handler report an error in the same words as native code.
int reportError(lua_State* L) {
    lua_settop(L, 1);
    logError(L);
    return 0;
}

// The order matters: the libraries must be open before `print` and the searchers are replaced, and
// Object must be bound before the classes above it.
void prepare(lua_State* L) {
    luaL_openlibs(L);
    tolua_open(L);
    replaceModuleSearchers(L);
    Table(L).def("print", printToLog).def("reportError", reportError).def("now", [] {
        return clock::milliseconds() / 1000.0;
    });
    Function::global("math.randomseed")(clock::seconds());
    bindObject(L);
    bindScene(L);
    bindActions(L);
    bindWidgets(L);
}

} // namespace

lua_State* state() {
    static lua_State* shared = nullptr;
    if (!shared) {
        // Set before prepare runs, so a call to state() from inside it returns this state instead
        // of making another.
        shared = luaL_newstate();
        prepare(shared);
    }
    return shared;
}

bool runString(std::string_view code, const std::string& name) {
    lua_State* L = state();
    const StackGuard guard(L);
    // The "@" tells Lua that the name is a file name, so messages begin like main.lua:3: rather
    // than quoting the source.
    if (compile(L, code, "@" + name)) return protectedCall(L, 0, 0);
    logError(L);
    return false;
}

bool runFile(const std::string& path) {
    const std::optional<std::string> source = readSource(path);
    if (!source) logFault("The script %s cannot be read", path.c_str());
    return source && runString(*source, path);
}

void setSourceFilter(SourceFilter filter) {
    sourceFilter = std::move(filter);
}

void setModuleFolder(std::string prefix) {
    // The prefix is joined as it stands: "src" would turn "a.b" into "srca/b.lua", so a folder
    // needs its closing slash.
    moduleFolder = std::move(prefix);
}

void setGlobalTable(const char* name, const std::map<std::string, std::string>& fields) {
    Table(state()).set(name, fields);
}

} // namespace rt::script
