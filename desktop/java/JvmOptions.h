#pragma once

namespace desktop {

/// Signals stay with the launcher and the sanitizers; the rest makes for a small and quick start.
inline constexpr const char* jvmOptions[] = {"-Xcheck:jni",      "-Xrs",    "-XX:+AllowUserSignalHandlers",
                                             "-XX:+UseSerialGC", "-Xmx32m", "-XX:TieredStopAtLevel=1",
                                             "-XX:-UsePerfData"};

} // namespace desktop
