#pragma once

/// Opens the lives panel, and offers a video to a player who closes it with no life left.
class EnergyHelper final {
public:
    static EnergyHelper* getInstance();

    /// With `autoExit` a refill closes the panel.
    void showAddEnergyPanel(bool autoExit);
};
