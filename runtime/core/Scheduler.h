#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

/// Calls back as game time passes. Times are in seconds.
///
/// An entry belongs to a target and is known by its key there; scheduling a key again changes that entry and
/// keeps its elapsed time. A target is held while it has an entry that is not paused. An entry added during a
/// tick first runs in the next, and a running one may do anything, also to itself.
class Scheduler final {
public:
    /// Is given the time since its previous call.
    using Step = std::function<void(float elapsed)>;

    static Scheduler& shared();

    /// Runs in every frame, before all timers, lowest priority first.
    void everyFrame(Object* target, std::string_view key, Step step, int priority = 0);
    /// Runs each time the interval has passed, at most once a frame.
    void every(Object* target, std::string_view key, float interval, Step step);
    /// Runs once; a delay of 0 means the next frame.
    void after(Object* target, std::string_view key, float delay, std::function<void()> call);
    /// Runs once, belongs to nobody and cannot be cancelled.
    void after(float delay, std::function<void()> call);

    bool isScheduled(const Object* target, std::string_view key) const;
    void cancel(const Object* target, std::string_view key);
    void cancelAll(const Object* target);

    /// Stops or continues the time of the entries that the target has now.
    void setPaused(const Object* target, bool paused);

    void tick(float dt);

private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    Entry& entryFor(Object* target, std::string_view key, int priority);
    EntryPtr find(const Object* target, std::string_view key) const;
    void retire(EntryPtr entry);
    void advance(const EntryPtr& entry, float dt);

    std::vector<EntryPtr> entries_; ///< In running order.
    std::vector<EntryPtr> arrivals_;
    std::unordered_multimap<const Object*, EntryPtr> byTarget_;
};

} // namespace rt
