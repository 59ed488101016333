/*
 * Reads the JSON of an armature file and queues the sprite sheets it lists, leaving the loading
 * and the callbacks to the base class.
 */
#include "engine/load/AsyncNodeArmature.h"

#include "engine/util/JsonHelper.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

AsyncNodeArmature* AsyncNodeArmature::create(const std::string& path) {
    return createFor<AsyncNodeArmature>(path);
}

AsyncNodeArmature* AsyncNodeArmature::loadFromFile(const std::string& path, Callback callback) {
    return startFor<AsyncNodeArmature>(path, std::move(callback));
}

void AsyncNodeArmature::parse() {
    if (isStatus(AsyncNodeLoadStatus::FileNotFound)) return;
    JsonHelper::Document file;
    // An unreadable file becomes empty text, which is not valid JSON and so ends in the error
    // branch.
    if (!file.parse(rt::files::read(getPath()).value_or(""))) {
        rt::logFault("AsyncNodeArmature.parse() %s format error: %zu %s", getPath().c_str(),
                     file.getParseErrorOffset(), file.getParseError());
        return;
    }
    // Sheet names are relative to the folder of the armature file.
    for (const std::string& sheet : file["config_file_path"].asStrings())
        addImage(rt::files::folderOf(getPath()) + sheet);
}

rt::Node* AsyncNodeArmature::buildNode() {
    return nullptr;
}
