#pragma once

/// Opens the panel that sells a sixth life.
class SlotHelper final {
public:
    static SlotHelper* getInstance();

    void showAddASlotPanel();
};
