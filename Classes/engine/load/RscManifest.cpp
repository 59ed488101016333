/*
 * Notes the textures and armatures that are loaded while a named module is open, and writes them
 * as a JSON manifest when it is closed. init() places observers on both caches, and their reports
 * go through note() to the current module. Several modules can be open at a time, but only the
 * current one records. Closing it makes the last opened of the remaining modules current again.
 */
#include "engine/load/RscManifest.h"

#include "engine/util/FileUtil.h"
#include "engine/util/JsonHelper.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"

#include <algorithm>

namespace {

// Takes the first search path that contains one of the names, tried in this order: a path with
// both "iphone" and "res" gives "iphone/". With no match the result is empty.
std::string resolutionDirectory() {
    for (const std::string& path : rt::files::searchPaths())
        for (const char* directory : {"ipadhd", "iphone", "res"})
            if (path.find(directory) != path.npos) return std::string(directory) + "/";
    return {};
}

} // namespace

RscManifest* RscManifest::shareRscManifest() {
    // Never deleted, so the observers that capture `this` stay valid.
    static RscManifest* recorder = nullptr;
    if (!recorder) {
        recorder = new RscManifest;
        recorder->init();
    }
    return recorder;
}

void RscManifest::init() {
    baseDirectory = resolutionDirectory();
    rt::TextureCache::shared().setObserver([this](const std::string& path) { addRscManifestImage(path); });
    rt::ArmatureCache::shared().setObserver(
        [this](const std::string& path) { addRscManifestAnimation(path); });
}

bool RscManifest::startRscModule(const std::string& name) {
    if (!enabled) return false;
    // A module that is already open keeps its lists and only becomes current again.
    if (!findModule(name)) modules.push_back({name, {}, {}});
    currentModule = name;
    return true;
}

bool RscManifest::endRscModule(const std::string& name) {
    const RscModule* module = enabled ? findModule(name) : nullptr;
    if (!module) return false;
    // The file has to be written before deleteModule(), because `module` points into the vector.
    // The module goes even when writing fails, and its lists go with it.
    const bool written = writeRscManifestFile(*module);
    deleteModule(name);
    return written;
}

void RscManifest::addRscManifestImage(const std::string& path) {
    if (path != rt::TextureCache::whiteKey)
        note(&RscModule::images, path);
    else if (enabled)
        rt::log("using empty texture");
}

void RscManifest::addRscManifestAnimation(const std::string& path) {
    note(&RscModule::armatures, path);
}

// The pointer is good only until a module is added or removed.
RscModule* RscManifest::findModule(const std::string& name) {
    const auto found = std::ranges::find(modules, name, &RscModule::name);
    return found == modules.end() ? nullptr : &*found;
}

void RscManifest::deleteModule(const std::string& name) {
    std::erase_if(modules, [&](const RscModule& module) { return module.name == name; });
    // With A and then B open, closing B returns to A; closing A leaves B current.
    if (currentModule == name) currentModule = modules.empty() ? "" : modules.back().name;
}

void RscManifest::note(std::vector<std::string> RscModule::*list, const std::string& path) {
    RscModule* module = enabled ? findModule(currentModule) : nullptr;
    if (!module) return;
    // Cuts everything up to the last backslash: "ui\a.png" becomes "a.png". Without one, rfind()
    // gives npos, and adding 1 wraps to 0, so the whole path is kept. Forward slashes are not cut.
    const std::string file = path.substr(path.rfind('\\') + 1);
    // A linear search instead of a set, since the list has to keep the order of first use.
    if (std::ranges::count(module->*list, file) == 0) (module->*list).push_back(file);
}

// The lists sit under the module's own name, because LoadModel looks its group up by that key.
std::string RscManifest::buildJsonObject(const RscModule& module) {
    JsonHelper::Document group;
    group.setValue("image", module.images);
    group.setValue("armature", module.armatures);
    JsonHelper::Document manifest;
    manifest.setValue(module.name, group);
    return manifest.toString();
}

bool RscManifest::writeRscManifestFile(const RscModule& module) const {
    const std::string directory = rt::files::fullPath(baseDirectory + "rscManifest");
    return util::file::writeToPath(directory + "/" + module.name + ".rsc.json", buildJsonObject(module)) ==
           util::file::Done;
}
