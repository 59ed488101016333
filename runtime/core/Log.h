#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

#define RT_PRINTF(patternIndex) __attribute__((format(printf, patternIndex, patternIndex + 1)))

/// Checks what a programmer has promised. A broken promise is logged and the program goes on; the value is
/// the condition's, so `if (!RT_ASSERT(node, "no node")) return;` reads well.
#define RT_ASSERT(condition, message)                                                                        \
    ::rt::checkAssertion(static_cast<bool>(condition), message, __FILE__, __func__, __LINE__)

namespace rt {

enum class LogLevel {
    Note,
    Fault ///< The program or its content is wrong: a broken assertion, a script error, a missing asset.
};

/// Formats as printf does, to any length.
std::string format(const char* pattern, ...) RT_PRINTF(1);
std::string formatList(const char* pattern, std::va_list arguments);

/// Writes one line. Safe from any thread.
void log(const char* pattern, ...) RT_PRINTF(1);

/// Writes a line that no sound game with complete content ever writes; a scripted run fails on it.
void logFault(const char* pattern, ...) RT_PRINTF(1);

/// Takes the lines in place of standard error; an empty sink gives them back. Returns the previous one.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
LogSink setLogSink(LogSink sink);

void reportAssertion(const char* message, const char* file, const char* function, int line);

inline bool checkAssertion(bool holds, const char* message, const char* file, const char* function,
                           int line) {
    if (!holds) reportAssertion(message, file, function, line);
    return holds;
}

} // namespace rt
