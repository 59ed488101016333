#pragma once

#include "ConfigEffect.h"
#include "ConfigGrid.h"
#include "engine/lua/LuaVal.h"
#include "runtime/core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

inline constexpr const char* Config_PACKAGE_VERSION = "1.220.0";

/// Everything tunable: a copy of the Lua table `config`, read once at start-up. It also hands that
/// configuration to the outside services. Before `load`, every key reads as nil.
class Config final {
public:
    using GridCofig = ConfigGrid;
    using EffectConfig = ConfigEffect;

    enum class ScaleType {
        Scene = 0, ///< Covers the window.
        UI = 1     ///< Fits inside it.
    };

    static constexpr rt::Size designSize{684, 1024};
    static constexpr const char* ResourceDir = "res";
    static constexpr const char* ScriptSourceDir = "lua-src";
    static constexpr const char* CryptoDir = "script/";
    static constexpr const char* LastID = "lastID";
    /// The first region behind a gate.
    static inline int firstBlockerRegion = 4;

    static Config* shared();

    /// Runs the configuration scripts and sets up what depends on them.
    void load();
    /// Puts the download folders in front of the search paths.
    void initUpdate();
    void initGridConfig();

    // The tree.

    /// The value at a dotted path: `Config::at("noStep.cash").getInt(0)`.
    static const LuaVal& at(std::string_view keyChain) { return shared()->tree.childForKeyChain(keyChain); }
    const LuaVal& childFor(std::string_view name) const { return tree[name]; }
    const LuaVal& childFor(int index) const { return tree[index]; }
    const LuaVal& operator[](std::string_view name) const { return tree[name]; }
    /// The value at a dotted path, created when it is missing, to be changed in memory.
    static LuaVal& edit(std::string_view keyChain);
    /// Evaluates `config.<expression>` in the script state; nil on any failure.
    LuaVal getFromLua(std::string_view expression) const;

    const GridCofig& getGridCofig() const { return grid; }
    EffectConfig getEffect() const;

    /// Texts that the native side sets: "platform", "script_dir", "script_encoded", "path_update",
    /// "path_tmp", "iap_prefix" and "labelTestType".
    std::unordered_map<std::string, std::string> settings;

    /// On when the plain scripts are in use.
    static bool isDebug() { return Config_DEBUG_MODE; }
    static void setDebugMode(bool on);
    static int getFPS() { return 60; }
    static const char* getPackageVersion() { return Config_PACKAGE_VERSION; }
    static std::string getDataHost();
    static std::string getUpdateHost();

    static int getDefaultLanguage() { return 0; }
    /// "enUS", "esES" or "arAR".
    std::string getCurrentLanguage() const;
    bool isSupportLanguage(std::string_view code) const;

    // The window against the design size.

    /// What centres a layout of the design size. Worked out once.
    static rt::Vec2 getOffsetToCenter();
    /// Whether the screen is narrower than the design.
    static bool isDesignRateGreater();
    /// No size stands for the design size.
    static float getScaleFor(ScaleType type, rt::Size size = {});

    // Store products.

    /// Visits the coin packs, the cash packs, the first gift and the gift packages until `visit` returns
    /// true.
    void eachProduct(const std::function<bool(const std::string& id, const LuaVal& product)>& visit) const;
    /// By its id or store id, else by the longest id that the name contains. Null when there is none.
    const LuaVal* getProduct(std::string_view name) const;
    std::string getProductFullId(std::string_view id) const;
    /// From the last dot on, that dot included.
    static std::string getProductSimpleId(std::string_view id);

    // Outside services.

    /// Sets up the social providers, tracking, advertising and notifications. Once per process.
    void start();
    void initIAP();
    void initAD();
    void sendLocalNotifications();
    void cancelLocalNotifications();

private:
    Config() = default;

    void runScripts();
    void initUpdateSource() const;

    static inline bool Config_DEBUG_MODE = false;

    LuaVal tree;
    GridCofig grid;
};

extern "C" {
/// The highest number that a local notification can have.
int Config_CountOfLocalNotifications();
/// The studio's id for this application; valid until the next call.
const char* Config_GetBrimloftAppId();
}
