/*
 * Formats printf-style messages and passes each finished line, with its level, to the installed
 * sink or else to standard error. `log`, `logFault` and `reportAssertion` all end in `write`,
 * which holds one lock for the whole output. `setLogSink` takes the same lock, so a sink is not
 * exchanged while another thread is inside it.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace rt {
namespace {

struct Output {
    // Recursive because the sink runs under the lock and may itself log on the same thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

Output& output() {
    static auto& instance = *new Output;
    return instance;
}

void write(LogLevel level, const std::string& line) {
    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(level, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list measured;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Note, formatList(pattern, arguments));
    va_end(arguments);
}

void logFault(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Fault, formatList(pattern, arguments));
    va_end(arguments);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

void reportAssertion(const char* message, const char* file, const char* function, int line) {
    logFault("Assert failed: %s", message);
    log("%s function:%s line:%d", file, function, line);
}

} // namespace rt
