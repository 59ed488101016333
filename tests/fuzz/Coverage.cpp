#include "tests/fuzz/Coverage.h"

std::uint8_t fuzz::blockCounters[counterCount];

// Hidden, because libFuzzer has a function of this name that only refuses to work.
extern "C" [[gnu::visibility("hidden")]] void __sanitizer_cov_trace_pc() {
    constexpr std::uint32_t goldenRatio = 0x9e3779b1;
    // Counted from here, a block's address is the same in every run.
    const auto block =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                                   reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc));
    ++fuzz::blockCounters[block * goldenRatio >> (32 - fuzz::counterBits)];
}
