/*
 * Runs each job on its own thread and keeps it in a list until `deliver`, on the main thread,
 * finds it finished and calls its `done`.
 */
#include "runtime/core/Worker.h"

#include "runtime/core/Clock.h"

#include <chrono>
#include <future>
#include <list>

namespace rt {
namespace {

struct Job {
    std::function<void()> work;
    std::function<void()> done;
    std::int64_t dueMilliseconds;
    std::future<void> finished;
};

// A list, because the running thread refers to the job's `work` in place, and neither adding nor
// splicing moves an element.
std::list<Job>& jobs() {
    static auto& pending = *new std::list<Job>;
    return pending;
}

} // namespace

void Worker::submit(std::function<void()> work, std::function<void()> done, double simulatedSeconds) {
    const auto due = clock::milliseconds() + static_cast<std::int64_t>(simulatedSeconds * 1000);
    // With the simulated clock at 5000 ms, 0.25 seconds make the job due at 5250; without a delay,
    // 0 counts as already due.
    Job& job = jobs().emplace_back(Job{std::move(work), std::move(done), simulatedSeconds > 0 ? due : 0});
    job.finished = std::async(std::launch::async, [&work = job.work] { work(); });
}

void Worker::deliver() {
    // Ready jobs leave the shared list before any `done` runs, so a `done` may submit further
    // jobs.
    std::list<Job> ready;
    for (auto next = jobs().begin(); next != jobs().end();) {
        const auto job = next++;
        if (clock::isSimulated()) {
            job->finished.wait();
            if (clock::milliseconds() < job->dueMilliseconds) continue;
        }
        if (job->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            ready.splice(ready.end(), jobs(), job);
    }
    for (const Job& job : ready)
        if (job.done) job.done();
}

} // namespace rt
