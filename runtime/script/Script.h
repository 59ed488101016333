#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct lua_State;

/// The one Lua state, with the runtime's own classes bound. Main thread only. An error in a script is logged
/// as a fault and never reaches native code. A script's message handler "__G__TRACKBACK__" takes that over
/// for the errors of calls: it logs them with `reportError(text)`. `runtime/script/Binding.h` passes values
/// and calls both ways.
namespace rt::script {

/// Created on first use; it lives as long as the process.
lua_State* state();

/// Each runs a chunk and tells whether it compiled and ran to its end. `name` appears in error messages.
bool runString(std::string_view code, const std::string& name = "chunk");
/// The file is found through the search paths and passes the source filter.
bool runFile(const std::string& path);

/// Turns the bytes of a script file into source text, for `runFile` and `require`.
using SourceFilter = std::function<void(const std::string& fullPath, std::string& bytes)>;
void setSourceFilter(SourceFilter filter);

/// `require "a.b"` reads this prefix + "a/b.lua" through the search paths.
void setModuleFolder(std::string prefix);

/// Defines a global table of texts: how a host tells the scripts about itself.
void setGlobalTable(const char* name, const std::map<std::string, std::string>& fields);

} // namespace rt::script
