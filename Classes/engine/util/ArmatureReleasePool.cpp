#include "engine/util/ArmatureReleasePool.h"

#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Scheduler.h"

#include <algorithm>

ArmatureReleasePool* ArmatureReleasePool::create() {
    auto* pool = rt::make<ArmatureReleasePool>();
    rt::Scheduler::shared().every(pool, "age", 1, [pool](float) { pool->onEveryInterval(); });
    return pool;
}

void ArmatureReleasePool::addInfo(const std::string& file, int seconds) {
    if (seconds < 1) {
        secondsLeft.erase(file);
        return;
    }
    int& left = secondsLeft[file];
    left = std::max(left, seconds);
}

void ArmatureReleasePool::onEveryInterval() {
    for (auto& [file, left] : secondsLeft)
        if (--left < 0) rt::ArmatureCache::shared().unload(file);
    std::erase_if(secondsLeft, [](const auto& entry) { return entry.second < 0; });
}
