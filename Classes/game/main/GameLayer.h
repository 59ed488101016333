#pragma once

#include "runtime/scene/Layer.h"

class GridContainer;

/// Holds the mission's background, floors, board and display, and hands the board the touches that are its.
class GameLayer final : public rt::Layer {
public:
    /// The z-orders of the children, and the tags of all but the display.
    enum Child { Background = 0, Floors = 2, Board = 3, Display = 4 };

    static GameLayer* create() { return rt::create<GameLayer>(); }
    bool init();

    /// Null between missions.
    GridContainer* getBoard() const;

    void onEnter() override;
    void onTouches(rt::TouchPhase phase, std::span<const rt::Touch> touches) override;
};
