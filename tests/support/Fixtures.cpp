/*
 * Supplies tests with a scratch folder, a simulated clock and a captured log. Files are written
 * below one folder per process, made on first use. A scene starts on the simulated clock, which
 * then moves only in step with the director, so game time doesn't depend on the machine's speed.
 */
#include "tests/support/Fixtures.h"

#include "runtime/core/Clock.h"
#include "runtime/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

constexpr int framesPerSecond = 60;
constexpr std::int64_t someMorning = 1'700'000'000;

struct TempDir {
    std::string path = std::filesystem::temp_directory_path() / "tidewyn-test-XXXXXX";

    // mkdtemp replaces the six X's in place with a unique suffix, so it needs the writable buffer
    // that data() gives.
    TempDir() { path = std::string(mkdtemp(path.data())) + "/"; }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& tempDir() {
    static const TempDir dir;
    return dir.path;
}

std::string writeFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = tempDir() + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string sourceDir() {
    return SOURCE_DIR "/";
}

std::string buildDir() {
    return BUILD_DIR "/";
}

rt::Node* startScene() {
    // A later call in the same process keeps the running clock, so time never jumps back between
    // scenes.
    if (!rt::clock::isSimulated()) rt::clock::simulateFrom(someMorning);
    auto* scene = rt::make<rt::Node>();
    rt::Director::shared().runScene(scene);
    runFrames(1);
    return scene;
}

void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        rt::clock::advance(1.0 / framesPerSecond);
        rt::Director::shared().step(1.f / framesPerSecond);
    }
}

void runFor(float seconds) {
    // Rounds to the nearest whole frame: 0.51 seconds is 30.6 frames and runs 31.
    runFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

// The sink holds `this`, and `previous_` is declared last, so both lists exist before a line can
// arrive. Nested captures must end in reverse order, or the wrong sink is put back.
LogCapture::LogCapture()
    : previous_(rt::setLogSink([this](rt::LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == rt::LogLevel::Fault) faults.emplace_back(line);
      })) {}

LogCapture::~LogCapture() {
    rt::setLogSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace test
