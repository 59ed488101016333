#pragma once

#include "runtime/core/Object.h"

#include <map>
#include <string>

/// Unloads armature files when their time is up, to the second. Armatures that exist are not harmed.
class ArmatureReleasePool final : public rt::Object {
public:
    /// Its time runs from its creation.
    static ArmatureReleasePool* create();

    /// Unloads the file about that long from now, unless it is already due later. A negative time lets go of
    /// a pending unload; a file first listed with 0 goes at the next tick.
    void addInfo(const std::string& file, int seconds);

private:
    void onEveryInterval();

    std::map<std::string, int> secondsLeft;
};
