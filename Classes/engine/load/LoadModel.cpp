/*
 * Loads the files of one named group from its JSON manifest and reports progress as a percentage.
 * Textures are requested all at once and armatures follow one at a time, but both go through
 * onLoadOneFile() and share one count. When the count is full, onLoadComplete() adds the frame
 * sheets, calls `done` and clears the loader. The pending file steps hold a reference to the
 * loader, so it outlives its caller's interest.
 */
#include "engine/load/LoadModel.h"

#include "engine/util/JsonHelper.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/TextureCache.h"

namespace {

/// Leaves out, with a log line, the files that do not exist.
LoadModel::Paths existing(LoadModel::Paths files, const char* complaint) {
    std::erase_if(files, [complaint](const std::string& file) {
        if (rt::files::exists(file)) return false;
        rt::logFault("%sload %s file not exist", complaint, file.c_str());
        return true;
    });
    return files;
}

} // namespace

void LoadModel::loadByName(float delay, std::string group, Progress onProgress,
                           std::function<void()> onDone) {
    name = std::move(group);
    progress = std::move(onProgress);
    done = std::move(onDone);
    // Registered under this object, so that cancelAll(this) in destroy() can reach it.
    rt::Scheduler::shared().after(this, "load", delay, [this] { onDelayLoad(); });
}

void LoadModel::onDelayLoad() {
    JsonHelper::Document manifest;
    const std::string text =
        rt::files::read(rt::format("rscManifest/%s.rsc.json", name.c_str())).value_or("");
    if (!RT_ASSERT(manifest.parse(text), "load error"))
        rt::log("%s: %s", name.c_str(), manifest.getParseError());

    const JsonView group = manifest[name];
    Paths images = group["image"].asStrings();
    // Taken out before the existence check, so that this key is neither reported as a missing file
    // nor counted.
    std::erase(images, rt::TextureCache::whiteKey);
    images = existing(std::move(images), "LoadModel : ");
    const Paths armatures = existing(group["armature"].asStrings(), "LoadModel : ");
    frameLists = group["plist"].asStrings();

    loaded = 0;
    // Must be final before the first request, because each finished file compares `loaded` with
    // it. Three images and two armatures give 5.
    total = static_cast<int>(images.size() + armatures.size());
    // Without files nothing would ever reach onLoadOneFile(), so `done` has to be called from
    // here.
    if (total == 0) return onLoadComplete();
    loadTexture(images);
    loadAnimationFile(armatures);
}

void LoadModel::loadTexture(const Paths& images) {
    // The callback ignores its texture, so an image that fails to decode still counts and cannot
    // stall the load.
    for (const std::string& image : images)
        rt::TextureCache::shared().loadAsync(image,
                                             [self = rt::Ref(this)](rt::Texture*) { self->onLoadOneFile(); });
}

void LoadModel::loadAnimationFile(const Paths& armatures) {
    // One to a frame, so that the loading screen keeps moving.
    if (armatures.empty()) return;
    // Each step loads the front entry and passes a copy of the rest to the next step, until the
    // list is empty.
    rt::Scheduler::shared().after(0, [self = rt::Ref(this), armatures] {
        rt::ArmatureCache::shared().load(armatures.front());
        self->onLoadOneFile();
        self->loadAnimationFile({armatures.begin() + 1, armatures.end()});
    });
}

void LoadModel::onLoadOneFile() {
    // Keeps the division below from meeting a zero total, which is also what the last file leaves
    // behind.
    if (!RT_ASSERT(total > 0, "load totalCount must > 0, there are unknown error")) return;
    ++loaded;
    // Integer division rounds down: three files report 33, 66 and 100.
    if (progress) progress(loaded * 100 / total);
    if (loaded < total) return;
    loaded = total = 0;
    onLoadComplete();
}

void LoadModel::onLoadComplete() {
    // Sheets are added last, when the texture requests have been answered. They are not part of
    // the count, so progress has already reached 100.
    for (const std::string& sheet : existing(frameLists, "")) rt::FrameCache::shared().addSheet(sheet);
    if (done) done();
    destroy();
}

void LoadModel::destroy() {
    // Dropping the callbacks releases whatever they captured, which could otherwise keep objects
    // alive along with this one.
    progress = nullptr;
    done = nullptr;
    rt::Scheduler::shared().cancelAll(this);
}

bool LoadModel::purgeTexture(const Paths& images) {
    for (const std::string& image : images) rt::TextureCache::shared().remove(image);
    return true;
}

bool LoadModel::purgeAnimationFile(const Paths& armatures) {
    for (const std::string& armature : armatures) rt::ArmatureCache::shared().unload(armature);
    return true;
}
