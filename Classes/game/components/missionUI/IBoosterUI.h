#pragma once

#include "game/data/GridType.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

/// One button of a mission's booster bar.
class IBoosterUI : public rt::Object {
public:
    /// Stops, and starts, taking touches.
    virtual void forbid() = 0;
    virtual void active() = 0;
    /// The board has nothing for the booster to do, or has again. A grey button explains itself when touched.
    virtual void forbidAndGray() = 0;
    virtual void activeAndResumeGray() = 0;

    virtual bool equal(GridType booster) const = 0;
    virtual GridType getType() const = 0;

    virtual void select() = 0;
    virtual void unselect() = 0;
    virtual bool getIsSelected() const = 0;
    virtual void playSelectAction(bool /*selected*/) {}

    /// The player's boosters have changed.
    virtual void onDataChange() = 0;
    /// Where its picture lies in the world.
    virtual rt::Vec2 getBoosterPosition() const = 0;
};
