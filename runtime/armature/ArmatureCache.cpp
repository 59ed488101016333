#include "runtime/armature/ArmatureCache.h"

#include "runtime/actions/TimelineReader.h"
#include "runtime/armature/ArmatureData.h"
#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"

#include <algorithm>

namespace rt {
namespace {

constexpr std::size_t mostBones = 1000;

/// `noParent`, with a complaint at `place`, when there is no such bone.
int requireBone(const ArmatureData& data, const std::string& name, JsonValue place) {
    const auto found = std::ranges::find(data.bones, name, &ArmatureData::Bone::name);
    if (found != data.bones.end()) return static_cast<int>(found - data.bones.begin());
    place.reject("names the unknown bone " + name);
    return ArmatureData::noParent;
}

ArmatureData::Display readDisplay(JsonValue description, bool additive) {
    if (description.isText()) return {description.text(), {}, {}, centreAnchor, additive};
    return {description["frame"].text(), description["particles"].text(), readPose(description),
            description["anchor"].point(centreAnchor), description["additive"].flag(additive)};
}

ArmatureData::Bone readBone(JsonValue description, const ArmatureData& data) {
    ArmatureData::Bone bone;
    bone.name = description["name"].text();
    if (const JsonValue parent = description["parent"])
        bone.parent = requireBone(data, parent.text(), parent);
    bone.z = description["z"].integer(0);
    bone.rest = readPose(description);
    for (const JsonValue& display : description["displays"].items())
        bone.displays.push_back(readDisplay(display, description["additive"].flag(false)));
    return bone;
}

ArmatureData::Movement readMovement(JsonValue description, const ArmatureData& data) {
    ArmatureData::Movement movement{readTimeline(description, description["name"].text()), {}};
    for (const Timeline::Track& track : movement.timeline.tracks)
        movement.bones.push_back(static_cast<std::size_t>(requireBone(data, track.target, description)));
    return movement;
}

ArmatureData readArmature(JsonValue description) {
    ArmatureData data;
    data.name = description["name"].text();
    if (data.name.empty()) description.reject("has one without a name");

    std::vector<JsonValue> bones = description["bones"].items();
    if (bones.size() > mostBones) {
        description.reject("has one with too many bones");
        return data;
    }
    for (const JsonValue& bone : bones) data.bones.push_back(readBone(bone, data));
    for (const JsonValue& movement : description["movements"].items())
        data.movements.push_back(readMovement(movement, data));
    return data;
}

} // namespace

ArmatureCache& ArmatureCache::shared() {
    static auto& instance = *new ArmatureCache;
    return instance;
}

bool ArmatureCache::load(const std::string& file) {
    if (const auto loaded = files_.find(file); loaded != files_.end()) {
        // Its sheets may have been purged, or its names taken by another file, since.
        publish(loaded->second);
        return true;
    }
    const std::optional<std::string> json = files::require(file);
    return json && parse(*json, file);
}

bool ArmatureCache::parse(std::string_view json, const std::string& file) {
    JsonReader reader(json, file);
    File contents;
    for (const JsonValue& sheet : reader.root()["config_file_path"].items())
        contents.sheets.push_back(files::folderOf(file) + sheet.text());

    const JsonValue armatures = reader.root()["armatures"];
    if (!armatures) armatures.reject("is missing");
    for (const JsonValue& armature : armatures.items())
        contents.armatures.push_back(std::make_shared<const ArmatureData>(readArmature(armature)));
    if (!reader.isSound()) return false;

    unload(file);
    publish(files_[file] = std::move(contents));
    if (observer_) observer_(file);
    return true;
}

void ArmatureCache::publish(const File& file) {
    for (const std::string& sheet : file.sheets) FrameCache::shared().addSheet(sheet);
    for (const auto& armature : file.armatures) armatures_[armature->name] = armature;
}

void ArmatureCache::unload(const std::string& file) {
    const auto unloaded = files_.extract(file);
    if (!unloaded) return;

    for (const auto& armature : unloaded.mapped().armatures)
        if (find(armature->name) == armature) armatures_.erase(armature->name);
    // Another file may have an armature of the same name, which this one had displaced.
    for (const auto& [name, other] : files_)
        for (const auto& armature : other.armatures) armatures_.try_emplace(armature->name, armature);
}

void ArmatureCache::clear() {
    files_.clear();
    armatures_.clear();
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(std::string_view name) const {
    const auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

} // namespace rt
