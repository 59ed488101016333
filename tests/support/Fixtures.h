#pragma once

#include "runtime/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Node;
}

/// What tests of every folder share.
namespace test {

/// A folder of this process's own, ending in "/". It is removed when the process exits.
const std::string& tempDir();
/// Writes a file below `tempDir`, with its folders, and returns its full path.
std::string writeFile(const std::string& name, std::string_view bytes);
/// The bytes of a file; empty when there is none.
std::string readFile(const std::string& path);

/// The repository and the build folder, ending in "/".
std::string sourceDir();
std::string buildDir();

/// A running, empty scene on a simulated clock.
rt::Node* startScene();
/// Steps the director and the simulated clock at 60 frames a second.
void runFrames(int frames);
void runFor(float seconds);

/// Collects the log for as long as it lives.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();

    bool contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> faults;

private:
    rt::LogSink previous_;
};

} // namespace test
