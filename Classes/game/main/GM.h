#pragma once

#include "runtime/core/Geometry.h"

#include <string>

class TitleLayer;
struct lua_State;

/// Brings the script side up: registers the bindings, runs the start-up script, and keeps the downloaded
/// scripts current. In debug mode it also puts the developer's buttons on the title.
class GM final {
public:
    /// What `loadLuaFile` does with a script.
    enum class LoadMode { Run = 0, PushText = 1, PushChunk = 2 };

    static GM* getInstance();

    /// Before any script runs.
    void registerLua();
    /// Shows the title and runs "startup.lua".
    void startup();

    /// Prefers a downloaded copy unless told not to. 0 when it ran, -1 when it is missing, 1 when it failed.
    static int runScript(const std::string& path, bool useGivenPathOnly);
    /// A relative path counts from the download directory. 0 when the script ran, 1 when it failed, else -1.
    static int loadLuaFile(lua_State* L, const std::string& path, LoadMode mode);

    /// Asks the update server for its version, until one answer has come, and fetches a patch that is due.
    void requestServerVersion();
    void updatePatch();

    /// Replaces the whole scene by the text.
    void showErrorScene(const std::string& text) const;

private:
    GM() = default;

    void init();
    void onServerVersion(const std::string& text);

    rt::Size windowSize;
};

extern "C" TitleLayer* GM_getTitleLayer(bool show);
