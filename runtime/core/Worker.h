#pragma once

#include <functional>

namespace rt {

/// Does slow work (decoding, HTTP) away from the main thread and answers on it, in a later frame.
class Worker final {
public:
    /// Runs `work` on another thread, where it must touch no `Object`, and then `done` on the main thread.
    /// Jobs run side by side. Both callables are destroyed on the main thread.
    /// Under a simulated clock, where work takes no time, `done` waits until `simulatedSeconds` have passed.
    static void submit(std::function<void()> work, std::function<void()> done, double simulatedSeconds = 0);

    /// Calls `done` for the finished jobs, oldest first. The director does so at the start of each frame.
    /// Under a simulated clock it first waits for every job, so that a run does not depend on the machine's
    /// speed.
    static void deliver();
};

} // namespace rt
