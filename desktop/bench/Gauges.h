#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

/// What the floor and the game are both measured with. Each runs as a process of its own, and hands its
/// samples to the bench as lines of `name value` on its standard output.
namespace desktop::bench {

inline void report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

/// On a clock that all processes share.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double peakResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

} // namespace desktop::bench
