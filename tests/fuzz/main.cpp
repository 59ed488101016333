// fuzz TARGET [-flag=value of libFuzzer...] [FILE...]: searches from the target's samples, or replays the
// files.

#include "Config.h"
#include "tests/fuzz/Coverage.h"
#include "tests/fuzz/Stage.h"
#include "tests/support/Fixtures.h"

#include <cstdio>

extern "C" {
int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t* data, std::size_t size));
void __sanitizer_cov_8bit_counters_init(std::uint8_t* begin, std::uint8_t* end);
void __sanitizer_cov_pcs_init(const std::uintptr_t* begin, const std::uintptr_t* end);

/// GCC keeps this sanitizer in a library of its own, whose exit libFuzzer would miss, and with it the input.
const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
}

namespace {

using namespace fuzz;

const Target* const targets[] = {&saves,   &replies, &mail,     &store,   &fuzz::social,
                                 &updates, &levels,  &language, &layouts, &armatures};
const Target* target = nullptr;

/// Leaks are looked for once, at the exit: the game's caches would set off a slow search after most inputs.
constexpr const char* defaultFlags[] = {"-max_len=4096",          "-timeout=120",   "-malloc_limit_mb=512",
                                        "-detect_leaks=0",        "-reload=0",      "-entropic=0",
                                        "-report_slow_units=120", "-print_funcs=0", "-print_final_stats=1"};

int feed(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Config::edit("loginTipPanelEnabled").set(chosen(input, 100));
    target->feed(input);
    clearStage();
    return 0;
}

void registerCoverage() {
    // libFuzzer prints "cov:" only when each counter has an address and flags, which it needs for nothing
    // else here.
    static const std::uintptr_t places[2 * counterCount] = {};
    __sanitizer_cov_8bit_counters_init(std::begin(blockCounters), std::end(blockCounters));
    __sanitizer_cov_pcs_init(std::begin(places), std::end(places));
}

std::string writeCorpus() {
    int number = 0;
    for (const std::string& sample : target->samples())
        test::writeFile("corpus/" + std::to_string(++number), sample);
    return test::tempDir() + "corpus";
}

} // namespace

int main(int argc, char** argv) {
    for (const Target* candidate : targets)
        if (argc > 1 && std::string_view(argv[1]) == candidate->name) target = candidate;
    if (!target) {
        for (const Target* candidate : targets) std::puts(candidate->name);
        return argc > 1 ? 2 : 0;
    }

    const bool replaying = std::any_of(argv + 2, argv + argc, [](const char* word) { return *word != '-'; });
    openStage(replaying);
    registerCoverage();

    std::vector<std::string> words{argv[0],
                                   "-exact_artifact_path=" + test::buildDir() + target->name + ".finding"};
    words.insert(words.end(), std::begin(defaultFlags), std::end(defaultFlags));
    words.insert(words.end(), argv + 2, argv + argc);
    if (!replaying) words.push_back(writeCorpus());

    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    argc = static_cast<int>(pointers.size());
    argv = pointers.data();
    return LLVMFuzzerRunDriver(&argc, &argv, feed);
}
