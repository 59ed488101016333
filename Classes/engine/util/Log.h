#pragma once

#include "runtime/core/Log.h"

#include <string>

/// The game's own log: each line goes to the runtime's log and to a file. Silent until it is enabled.
class Log final {
public:
    static Log* instance();

    static void i(const char* format, ...) RT_PRINTF(1);
    static void w(const char* format, ...) RT_PRINTF(1);
    static void e(const char* format, ...) RT_PRINTF(1);

    /// Names the file, which lies in the writable directory.
    void setFile(const std::string& name);
    void log(char level, const char* format, std::va_list arguments);

    std::string path;
    bool enabled = false;
};
