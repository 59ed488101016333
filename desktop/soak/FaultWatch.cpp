/*
 * Keeps the first fault that the game logs and turns it into a `Failure` only when `check` is
 * called, so that logging itself never throws.
 */
#include "desktop/soak/FaultWatch.h"

#include "desktop/host/Failure.h"
#include "runtime/core/Log.h"

#include <cstdio>

namespace desktop::soak {

FaultWatch::FaultWatch(bool printsLog) {
    rt::setLogSink([this, printsLog](rt::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        if (printsLog) std::fprintf(stderr, "%s\n", std::string(line).c_str());
        if (level == rt::LogLevel::Fault && firstFault_.empty()) firstFault_ = line;
    });
}

FaultWatch::~FaultWatch() {
    // The sink captures `this`, so it must go before the members do.
    rt::setLogSink({});
}

void FaultWatch::check() {
    const std::lock_guard lock(mutex_);
    if (!firstFault_.empty()) throw Failure("the game reported: " + firstFault_);
}

} // namespace desktop::soak
