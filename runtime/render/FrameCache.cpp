/*
 * Turns sprite sheet plists into named frames and answers lookups by name. addSheet reads a plist,
 * loads its texture and appends an entry for each readable frame to the list kept under that
 * frame's name; lookups take the last entry of the list. The record of sheets changes along with
 * those lists, so a sheet counts as loaded only until it is removed or one of its frames is
 * removed by name.
 */
#include "runtime/render/FrameCache.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Plist.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"

namespace rt {
namespace {

// An empty name counts as absent. When the metadata names no image, the plist's own name serves:
// ui/hud.plist gives ui/hud.png.
std::string imageOf(const Plist& sheet, const std::string& plist) {
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        const std::string& name = sheet["metadata"][key].text();
        if (!name.empty()) return files::folderOf(plist) + name;
    }
    return plist.substr(0, plist.rfind('.')) + ".png";
}

Vec2 pairOr(const Plist& value, Vec2 fallback) {
    const auto numbers = value.numbers();
    return numbers.size() == 2 ? Vec2{numbers[0], numbers[1]} : fallback;
}

Ref<SpriteFrame> readFrame(const Plist& entry, Texture* texture) {
    const auto numbers = entry["frame"].numbers();
    if (numbers.size() != 4) return nullptr;
    const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    // Only the rectangle is required. Without a sourceSize the frame counts as untrimmed and its
    // own size stands in.
    const Vec2 size = pairOr(entry["sourceSize"], rect.size().extent());
    return new SpriteFrame(texture, rect, pairOr(entry["offset"], {0, 0}), {size.x, size.y},
                           entry["rotated"].flag());
}

} // namespace

FrameCache& FrameCache::shared() {
    static auto& cache = *new FrameCache;
    return cache;
}

bool FrameCache::addSheet(const std::string& plist) {
    return addSheet(plist, {});
}

bool FrameCache::addSheet(const std::string& plist, const std::string& image) {
    // The full path is the key, so a name that now leads to another file is read anew.
    const std::string path = files::fullPath(plist);
    if (sheets_.contains(path)) return true;
    const auto sheet = Plist::read(plist);
    if (!sheet) return false;
    if (!(*sheet)["frames"]) {
        logFault("No frames in the sheet %s", plist.c_str());
        return false;
    }
    // The texture is loaded before the maps change, so a failure leaves the sheet's earlier frames
    // in force.
    Texture* texture = TextureCache::shared().load(image.empty() ? imageOf(*sheet, plist) : image);
    if (!texture) return false;

    removeSheet(plist); // It may be loaded from a file that an update has since overtaken.
    for (const Plist& entry : (*sheet)["frames"].items()) {
        if (Ref<SpriteFrame> frame = readFrame(entry, texture))
            frames_[entry.key()].push_back({std::move(frame), path});
        else
            logFault("Malformed frame %s in %s", entry.key().c_str(), plist.c_str());
    }
    sheets_[path] = plist;
    return true;
}

void FrameCache::removeSheet(const std::string& plist) {
    // The current path is listed even if sheets_ lacks it: after remove, the sheet's other frames
    // are still there and a reread would double them. Paths are gathered first because forget
    // erases from the map that this loop walks.
    std::vector<std::string> paths{files::fullPath(plist)};
    for (const auto& [path, name] : sheets_)
        if (name == plist && path != paths.front()) paths.push_back(path);
    for (const std::string& path : paths) forget(path);
}

void FrameCache::forget(const std::string& sheetPath) {
    sheets_.erase(sheetPath);
    for (auto named = frames_.begin(); named != frames_.end();) {
        std::erase_if(named->second, [&](const Entry& entry) { return entry.sheet == sheetPath; });
        // A name without entries must go too, since find calls back() on the list unchecked.
        named = named->second.empty() ? frames_.erase(named) : std::next(named);
    }
}

void FrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    std::vector<Entry>& entries = frames_[name];
    // Takes its reference before the old entry goes, which may hold the last one to this same
    // frame.
    Entry added{frame, {}};
    std::erase_if(entries, [](const Entry& entry) { return entry.sheet.empty(); });
    entries.push_back(std::move(added));
}

void FrameCache::remove(const std::string& name) {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return;
    // Its sheet is no longer whole, so adding that again must read it.
    for (const Entry& entry : found->second) sheets_.erase(entry.sheet);
    frames_.erase(found);
}

void FrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.back().frame.get();
}

SpriteFrame* FrameCache::require(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) logFault("Missing sprite frame: %s", name.c_str());
    return frame;
}

SpriteFrame* FrameCache::frameOrFile(const std::string& name) const {
    SpriteFrame* frame = find(name);
    return frame ? frame : wholeFile(name);
}

SpriteFrame* FrameCache::wholeFile(const std::string& file) {
    Texture* texture = TextureCache::shared().load(file);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

} // namespace rt
