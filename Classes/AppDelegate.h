#pragma once

/// The game's answers to the life of its process.
class AppDelegate final {
public:
    AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    /// Ends the application, with the player's data saved.
    ~AppDelegate();

    bool onLaunch();
    /// The first step of the launch: the design resolution and the search path.
    static void setUpRuntime();
    static void onBackground();
    /// May come before the launch.
    static void onForeground();
};
