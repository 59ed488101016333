/*
 * Fills one process-wide configuration object at start-up and answers questions from it. load()
 * prepares the search paths, runs the scripts that fill the tree, then sets up what reads the
 * tree: hosts, purchases and the grid. Lookups after that are plain reads of this native copy,
 * apart from edit(), which changes it. The window helpers use the design size and the director,
 * and need no tree. Product lookups share a single walk, eachProduct(), so they agree on what
 * counts as a product and on the order.
 */
#include "Config.h"

#include "BuildSettings.h"
#include "engine/app/Update.h"
#include "engine/app/UpdateUtil.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/util/FileUtil.h"
#include "engine/util/Log.h"
#include "engine/util/StringUtil.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/main/GM.h"
#include "runtime/assets/Files.h"
#include "runtime/scene/Director.h"

#include <algorithm>

namespace {

// Outside debug mode the entry is "live". In debug mode the table's own "debug" value names the
// entry, and "demo" is taken when it is missing: debug = "local" gives hosts["local"].
std::string chooseHost(const LuaVal& hosts) {
    return hosts[Config::isDebug() ? hosts["debug"].getString("demo") : "live"].getString();
}

} // namespace

// Construction stays apart from load(): initIAP(), which load() runs, calls shared() again, and
// that must not happen while this static is still being initialised.
Config* Config::shared() {
    static auto* config = new Config;
    return config;
}

void Config::load() {
    settings["platform"] = "android";
    BrimloftHelper::instance();
    GM::getInstance()->registerLua();
    // Has to come before runScripts(): the script files are looked up through the search paths,
    // and a downloaded copy wins only if its folder is already in front.
    initUpdate();
    runScripts();

    rt::Director::shared().setFrameInterval(1.f / getFPS());
    firstBlockerRegion = at("unlockBlocker.firstBlockerRegion").getInt();
    // From here on the steps read the tree, so none of them can move above runScripts().
    initUpdateSource();
    GM::getInstance()->requestServerVersion();
    initIAP();
    initGridConfig();

    Log::instance()->enabled = true;
    Log::instance()->setFile("Tidewyn_log.txt");
}

void Config::initUpdate() {
    UpdateUtil::setCryptoKey(BuildSettings::scrambleKey());
    Update* update = Update::instance();
    update->setStorageDirectory(BrimloftHelper::getPathFor(BrimloftHelper::PathType::Update));
    const std::string& downloads = update->filesDirectory;
    rt::log("Config.initUpdate() up.dir=%s", downloads.c_str());

    const std::string temporary = BrimloftHelper::getPathFor(BrimloftHelper::PathType::Temporary);
    std::vector<std::string> paths = rt::files::searchPaths();
    // Earlier folders win, so downloads hide the packaged files of the same name, and the paths
    // that were set before stay as the fallback.
    paths.insert(paths.begin(), {downloads, downloads + ResourceDir, temporary});
    rt::files::setSearchPaths(std::move(paths));

    settings["path_update"] = downloads;
    settings["path_tmp"] = temporary;
    util::makeDir(temporary);
}

// Fills the placeholders of the pattern one by one. With the built-in table, "{platform}_{realm}"
// becomes "android_en".
void Config::initUpdateSource() const {
    Update* update = Update::instance();
    update->packageVersion.set(Config_PACKAGE_VERSION);
    update->baseUrl = at("servers.update.urlPattern").getString();
    util::replace(update->baseUrl, "{host}", getUpdateHost());
    util::replace(update->baseUrl, "{platform}", settings.at("platform"));
    util::replace(update->baseUrl, "{realm}", at("servers.realm").getString());
}

// The grid is a snapshot. A change made through edit() under "grid" shows in getGridCofig() only
// after this runs again, whereas getEffect() reads the tree at each call.
void Config::initGridConfig() {
    grid = GridCofig::from(tree["grid"]);
}

Config::EffectConfig Config::getEffect() const {
    return EffectConfig::from(tree["effect"]);
}

// Walks down from the root and inserts each missing step, so a mistyped path adds a new branch and
// does not fail. The Lua table is left as it was.
LuaVal& Config::edit(std::string_view keyChain) {
    LuaVal* value = &shared()->tree;
    for (const std::string& key : util::split(std::string(keyChain), "."))
        value = &value->insert(key.c_str());
    return *value;
}

std::string Config::getDataHost() {
    return chooseHost(at("servers.data"));
}

std::string Config::getUpdateHost() {
    return chooseHost(at("servers.update"));
}

std::string Config::getCurrentLanguage() const {
    return SelectLanguageHelper::type2CStr(SelectLanguageHelper::getInstance()->getCurrentType());
}

// Entries that are not strings are passed over, and the comparison is exact, case included.
bool Config::isSupportLanguage(std::string_view code) const {
    return std::ranges::any_of(tree["languages"].children(), [code](const LuaVal::Entry& language) {
        return language.child.isString() && language.child.getString() == code;
    });
}

// The first call fixes the answer for the whole process. Running the scripts already makes that
// call, so the design size has to be set in the director before load().
rt::Vec2 Config::getOffsetToCenter() {
    static const rt::Vec2 offset = rt::windowSize().centre() - designSize.centre();
    return offset;
}

// Compares width over height: the design has 684 / 1024, about 0.67, so a 1080 by 1920 screen, at
// 0.5625, gives true.
bool Config::isDesignRateGreater() {
    const rt::Size frame = rt::Director::shared().frameSize();
    return designSize.width / designSize.height > frame.width / frame.height;
}

// Example for a 1080 by 1920 screen with a window of 684 by 1216: the ratios are 1 and 1.1875, so
// Scene gives 1.1875 and UI gives 1.
float Config::getScaleFor(ScaleType type, rt::Size size) {
    const rt::Vec2 ratio = rt::windowSize().extent() / (size == rt::Size() ? designSize : size).extent();
    switch (type) {
    case ScaleType::Scene: return isDesignRateGreater() ? ratio.y : ratio.x;
    case ScaleType::UI: return std::min(ratio.x, ratio.y);
    }
    // Reached only by a value that is neither of the two enumerators.
    return 0;
}

// An empty function visits nothing. Products without an id are skipped, and a true from the
// visitor ends the whole walk, not just the current shop.
void Config::eachProduct(const std::function<bool(const std::string&, const LuaVal&)>& visit) const {
    if (!visit) return;
    const auto stopsAt = [&](const LuaVal& product) {
        return !product["id"].isNil() && visit(product["id"].getString(), product);
    };
    for (const char* shop : {"buyCoin", "buyCash"})
        if (std::ranges::any_of(tree[shop].children(), stopsAt, &LuaVal::Entry::child)) return;
    // Each of these paths leads to a single product, while the shops above are lists of them.
    for (const char* offer :
         {"firstGift", "giftPackage.luckyPackage", "giftPackage.vipPackage", "giftPackage.freePackage"})
        if (stopsAt(tree.childForKeyChain(offer))) return;
}

// An exact match ends the walk; a partial one is kept only if its id is longer than the best so
// far. For the name "x.cash10", "cash10" beats "cash1" in whichever order they come. The result
// points into the tree, so it must not be kept across another load().
const LuaVal* Config::getProduct(std::string_view name) const {
    const LuaVal* best = nullptr;
    std::size_t bestLength = 0;
    eachProduct([&](const std::string& id, const LuaVal& product) {
        if (id.empty()) return false;
        const bool exact = id == name || product["prodId"].getString(id) == name;
        if (exact || (id.size() > bestLength && name.find(id) != name.npos)) {
            best = &product;
            bestLength = id.size();
        }
        return exact;
    });
    return best;
}

// Works only after initIAP() has stored the prefix; before that the id comes back unchanged.
std::string Config::getProductFullId(std::string_view id) const {
    const auto prefix = settings.find("iap_prefix");
    if (!RT_ASSERT(prefix != settings.end(), "iap_prefix is not set.")) return std::string(id);
    return prefix->second + std::string(id);
}

std::string Config::getProductSimpleId(std::string_view id) {
    const std::size_t dot = id.rfind('.');
    return std::string(dot == id.npos ? id : id.substr(dot));
}
