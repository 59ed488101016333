/*
 * Formats a message once and writes it to the runtime's log and to a file, using one shared
 * instance.
 */
#include "engine/util/Log.h"

#include "runtime/assets/Files.h"

#include <cstdio>

namespace {
// Longer messages are cut to 16383 bytes and the closing zero.
constexpr std::size_t LineBytes = 16384;
}

Log* Log::instance() {
    // Never destroyed, so destructors of static objects can still log.
    static auto& log = *new Log;
    return &log;
}

void Log::i(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    instance()->log('I', format, arguments);
    va_end(arguments);
}

void Log::w(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    instance()->log('W', format, arguments);
    va_end(arguments);
}

void Log::e(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    instance()->log('E', format, arguments);
    va_end(arguments);
}

void Log::setFile(const std::string& name) {
    path = rt::files::writableDir() + name;
}

void Log::log(char level, const char* format, std::va_list arguments) {
    if (!enabled) return;
    char message[LineBytes];
    // `arguments` can be walked only once, so both outputs use the finished text.
    std::vsnprintf(message, sizeof message, format, arguments);
    rt::log("Log<%c>%s", level, message);

    // Closing after each message flushes it; if opening fails, only the file's line is missing.
    if (std::FILE* file = std::fopen(path.c_str(), "a+")) {
        std::fprintf(file, "%c>%s\n", level, message);
        std::fclose(file);
    }
}
