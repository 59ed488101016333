#pragma once

#include <optional>
#include <string>

namespace desktop {

/// The phone's Java application, on a real JVM inside this process: device services, a sandbox store, sample
/// social accounts and advertisements. A process has at most one, to its end, and uses it on the game's
/// thread. A warning of the JVM's checks on JNI is logged as a fault. See docs/java-side.md.
class JavaSide final {
public:
    struct Settings {
        std::string dataDir;          ///< Where the sign-ins are remembered between runs.
        std::string locale = "en_US"; ///< Gives the device's country.
        std::string packageVersion = "1.0.0";
        std::string serverUrl; ///< "http://127.0.0.1:port" for photos and tracking; empty when offline.
    };

    /// Starts the JVM on a thread of its own and has it load the game library, which runs `JNI_OnLoad`, so
    /// that the window can open meanwhile.
    static void boot();
    /// Waits for the boot, which it begins itself when nobody has, and hands the Java side its settings. Call
    /// it before the game is launched. Logs why and returns false when that fails.
    static bool start(const Settings& settings);

    /// Lets `seconds` pass on the Java side and delivers the answers that are due. Call it once a frame.
    static void pump(float seconds);

    /// Whether the game has asked Java to end the application.
    static bool exitRequested();

    /// Runs one line such as "fail IAP.Buy" or "count link". Gives its answer, which is empty for an order,
    /// or nothing, with a line in the log, when the command is not understood or its expectation is not met.
    static std::optional<std::string> command(const std::string& line);
};

} // namespace desktop
