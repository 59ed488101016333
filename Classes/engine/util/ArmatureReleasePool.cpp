/*
 * Counts down the seconds of each listed file in one map: `addInfo` only writes entries, and the
 * tick that `create` schedules ages, unloads and erases them.
 */
#include "engine/util/ArmatureReleasePool.h"

#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Scheduler.h"

ArmatureReleasePool* ArmatureReleasePool::create() {
    auto* pool = rt::make<ArmatureReleasePool>();
    rt::Scheduler::shared().every(pool, "age", 1, [pool](float) { pool->onEveryInterval(); });
    return pool;
}

void ArmatureReleasePool::addInfo(const std::string& file, int seconds) {
    const auto [listed, added] = secondsLeft.try_emplace(file, seconds);
    int& left = listed->second;
    // The longer time wins: with 5 left, 3 changes nothing and 8 makes it 8.
    if (!added && left >= 0 && (seconds > left || seconds < 0)) left = seconds;
}

// An entry of 2 falls to 1, then 0, and is unloaded at the third tick; a negative one is erased
// without unloading.
void ArmatureReleasePool::onEveryInterval() {
    for (auto entry = secondsLeft.begin(); entry != secondsLeft.end();) {
        auto& [file, left] = *entry;
        if (left > 0) {
            --left;
            ++entry;
            continue;
        }
        if (left == 0) rt::ArmatureCache::shared().unload(file);
        entry = secondsLeft.erase(entry);
    }
}
