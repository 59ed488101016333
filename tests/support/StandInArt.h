#pragma once

#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Log.h"
#include "tests/support/Fixtures.h"

#include <string>
#include <vector>

namespace test {

/// Writes, below `tempDir`, a file with one armature that has no bones and whose movements each last half a
/// second. Returns its full path.
inline std::string writeArmature(const std::string& file, const std::string& name,
                                 const std::vector<std::string>& movements) {
    std::string list;
    for (const std::string& movement : movements)
        list += rt::format(R"(%s{"name": "%s", "frames": 30})", list.empty() ? "" : ",", movement.c_str());
    return writeFile(file, rt::format(R"({"armatures": [{"name": "%s", "bones": [], "movements": [%s]}]})",
                                      name.c_str(), list.c_str()));
}

/// Makes such an armature known.
inline void defineArmature(const std::string& name, const std::vector<std::string>& movements) {
    rt::ArmatureCache::shared().load(writeArmature("stand-ins/" + name + ".ExportJson", name, movements));
}

} // namespace test
