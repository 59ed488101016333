/*
 * Keeps timed callbacks and runs the due ones from `tick`. A new entry goes into `byTarget_`,
 * where it can be found at once, and into `arrivals_`, from which the next tick moves it into the
 * sorted `entries_`. Retiring an entry takes it out of `byTarget_` and clears its step, while its
 * place in `entries_` stays until a later tick sweeps it. So callbacks can schedule and cancel
 * freely without disturbing the list that is being walked.
 */
#include "runtime/core/Scheduler.h"

#include <algorithm>
#include <climits>

namespace rt {
namespace {

constexpr int timerPriority = INT_MAX;

/// Sums of frame times fall a hair short of round numbers, which would cost a timer a whole frame.
constexpr float roundingSlack = 1e-5f;

} // namespace

struct Scheduler::Entry {
    // The key in `byTarget_`; unlike `target` it still reads the same after the object has died,
    // so the entry can be found and erased.
    const Object* address = nullptr;
    Weak<Object> target;
    // Null while paused, which both stops the entry's time and lets the target die.
    Ref<Object> hold;
    std::string key;
    std::shared_ptr<const Step> step; ///< Null once retired. Shared, so that it survives its own replacement.
    int priority = 0;
    float interval = 0;
    double elapsed = 0;
    bool once = false;

    void set(Step newStep, float newInterval, bool runsOnce) {
        interval = newInterval;
        once = runsOnce;
        step = std::make_shared<const Step>(std::move(newStep));
    }
};

Scheduler& Scheduler::shared() {
    static auto& instance = *new Scheduler;
    return instance;
}

void Scheduler::everyFrame(Object* target, std::string_view key, Step step, int priority) {
    entryFor(target, key, priority).set(std::move(step), 0, false);
}

void Scheduler::every(Object* target, std::string_view key, float interval, Step step) {
    entryFor(target, key, timerPriority).set(std::move(step), interval, false);
}

void Scheduler::after(Object* target, std::string_view key, float delay, std::function<void()> call) {
    entryFor(target, key, timerPriority).set([call = std::move(call)](float) { call(); }, delay, true);
}

void Scheduler::after(float delay, std::function<void()> call) {
    // The entry's hold is what keeps this nameless target alive beyond the current frame.
    after(make<Object>(), {}, delay, std::move(call));
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::cancel(const Object* target, std::string_view key) {
    if (EntryPtr entry = find(target, key)) retire(std::move(entry));
}

void Scheduler::cancelAll(const Object* target) {
    // Looks the target up anew each time, because `retire` erases the element that the iterator
    // points to.
    for (auto found = byTarget_.find(target); found != byTarget_.end(); found = byTarget_.find(target))
        retire(found->second);
}

void Scheduler::setPaused(const Object* target, bool paused) {
    const auto [first, last] = byTarget_.equal_range(target);
    if (first == last) return;

    // Pausing may drop the last holds on the target; this one delays its destruction until the
    // loop is done with the map.
    const Ref<Object> kept = first->second->target.get();
    for (auto it = first; it != last; ++it) it->second->hold = paused ? nullptr : it->second->target.get();
}

void Scheduler::tick(float dt) {
    std::erase_if(entries_, [](const EntryPtr& entry) { return !entry->step; });
    for (EntryPtr& entry : std::exchange(arrivals_, {})) {
        // Placing it after its equals keeps entries of the same priority in the order they were
        // added.
        const auto place = std::ranges::upper_bound(entries_, entry->priority, {}, &Entry::priority);
        entries_.insert(place, std::move(entry));
    }
    for (const EntryPtr& entry : entries_) advance(entry, dt);
}

Scheduler::Entry& Scheduler::entryFor(Object* target, std::string_view key, int priority) {
    if (EntryPtr existing = find(target, key)) {
        if (existing->priority == priority) return *existing;
        // The running order depends on the priority, so an entry with another one is replaced by a
        // new entry, whose time starts at zero.
        retire(std::move(existing));
    }
    auto entry = std::make_shared<Entry>(Entry{target, target, target, std::string(key), nullptr, priority});
    byTarget_.emplace(target, entry);
    return *arrivals_.emplace_back(std::move(entry));
}

Scheduler::EntryPtr Scheduler::find(const Object* target, std::string_view key) const {
    const auto [first, last] = byTarget_.equal_range(target);
    for (auto it = first; it != last; ++it)
        if (it->second->key == key && it->second->target) return it->second;
    return nullptr;
}

// Takes the pointer by value, since the caller's may be the very map element that is erased here.
void Scheduler::retire(EntryPtr entry) {
    const auto [first, last] = byTarget_.equal_range(entry->address);
    byTarget_.erase(std::find_if(first, last, [&](const auto& listed) { return listed.second == entry; }));

    // A target often cancels itself, and must outlive the member function that does so.
    if (entry->hold && entry->hold->references() == 1) entry->hold->holdForFrame();
    entry->hold = nullptr;
    entry->step = nullptr;
}

void Scheduler::advance(const EntryPtr& entry, float dt) {
    if (!entry->step) return;
    // Happens to paused entries, as the others hold their target.
    if (!entry->target) return retire(entry);
    if (!entry->hold) return;

    entry->elapsed += dt;
    if (entry->elapsed + roundingSlack < entry->interval) return;

    const Ref<Object> target = entry->hold;
    const std::shared_ptr<const Step> step = entry->step;
    // The step gets all the time that has passed and counting restarts at zero: with an interval
    // of 1, 0.9 elapsed and a frame of 0.4, it is called once with 1.3 and nothing carries over.
    const auto elapsed = static_cast<float>(std::exchange(entry->elapsed, 0));
    // Retired before the call, so that the step can schedule the same key again and get a new
    // entry.
    if (entry->once) retire(entry);
    (*step)(elapsed);
}

} // namespace rt
