#pragma once

#include "runtime/core/Object.h"

#include <map>
#include <string>

/// Unloads armature files when their time is up, to the second. Armatures that exist are not harmed.
class ArmatureReleasePool final : public rt::Object {
public:
    /// Its time runs from its creation.
    static ArmatureReleasePool* create();

    /// Keeps the file for at least that long; below 1 second, for good.
    void addInfo(const std::string& file, int seconds);

private:
    void onEveryInterval();

    std::map<std::string, int> secondsLeft;
};
