#pragma once

#include "game/data/Coordina.h"
#include "game/data/GridType.h"
#include "game/grid/IGrid.h"
#include "runtime/scene/Node.h"

#include <functional>
#include <string>

namespace rt {
class Armature;
}

/// One item of the board: its code, its cell, its fall, and the armature that pictures it. `ItemFactroy`
/// builds the right kind for a code. The node's position is the centre of the picture, its size is a cell's.
class ItemGrid : public rt::Node, public IGrid, public IGridDerive {
public:
    enum class DropStatus { Resting = 0, Falling = 1, Sliding = 2 };

    /// Without an armature the item shows nothing.
    ItemGrid(GridType type, rt::Armature* armature);
    ~ItemGrid() override;

    /// Unique on boards of up to eight columns only.
    static constexpr int tagFor(int col, int row) { return row * 8 + col + 100; }

    rt::Armature* getItem() const { return item; }
    GridType getGridType() const { return gridType; }
    void setGridType(GridType type) { gridType = type; }
    ClearMode getClearMode() const { return clearMode; }
    void setClearMode(ClearMode mode) { clearMode = mode; }
    DIRECTION getDirection() const { return direction; }
    void setDirection(DIRECTION value) { direction = value; }
    float getDownTime() const { return downTime; }
    void setDownTime(float seconds) { downTime = seconds; }
    bool getLastSequence() const { return lastSequence; }
    void setLastSequence(bool last) { lastSequence = last; }

    // The cell.

    Coordina getCoordina() const { return coordina; }
    /// Also sets the tag; `place` moves an item that has a parent onto the cell.
    void setCoordina(Coordina cell, bool place = false);
    void setCoordina(int col, int row, bool place = false) { setCoordina({col, row}, place); }
    /// In the parent's space; zero without a parent.
    rt::Vec2 getCoordinaPosition(int col, int row) const;
    rt::Vec2 getCoordinaPosition(Coordina cell) const { return getCoordinaPosition(cell.col, cell.row); }
    rt::Vec2 getCoordinaPosition() const { return getCoordinaPosition(coordina); }
    /// Whether both stand in one cell.
    bool isEqual(const ItemGrid* other) const;
    rt::Rect getPlayBoundingBox() const;

    // Falling. The board advances a fall and resets its state once it has handled the arrival.

    /// The item belongs to the new cell at once. Does nothing during a fall.
    virtual void downTo(int col, int row);
    void onWorldTimerRunHander(float dt);
    DropStatus getDropStatus() const { return dropStatus; }
    void setDropStatus(DropStatus status) { dropStatus = status; }
    bool getArrive() const { return arrive; }
    void setArrive(bool arrived) { arrive = arrived; }
    /// Whether it is leaving through the bottom of the board.
    bool getDropOut() const { return dropOut; }
    void setDropOut(bool leaving) { dropOut = leaving; }

    // Moves that run as actions.

    /// The opening drop of a mission. Returns its duration in seconds.
    float dropTo(rt::Vec2 point, std::function<void()> callback);
    /// One cell's way of a swap. Without a direction it calls back at once.
    void move(DIRECTION towards, std::function<void()> callback);

    // What the kinds fill in.

    void play1SmartMotion() override {}
    void play2RestMotion() override {}
    void play3SelectMotion() override {}
    void play4ClearMotion() override {}
    virtual void play4ClearMotionAndResume() {}
    void play5DropMotion() override {}
    void play6PromptMotion() override {}
    void playDropAction() override {}
    bool onDestroy() override { return true; }
    void unlockAndPlayAction() override {}
    void changeShape() override {}
    virtual void refrushLabel() {}

protected:
    void setItem(rt::Armature* armature, int z);
    /// Has `onPlayMotionHandler` told of each movement that the armature completes.
    void watchMotions(rt::Armature* armature);
    virtual void onPlayMotionHandler(const std::string& /*completedMovement*/) {}

    static void playOnce(rt::Armature* armature, const std::string& movement);
    void playOnce(const std::string& movement) { playOnce(item, movement); }
    void playLooped(const std::string& movement);
    /// Swells and shrinks away.
    void playVanish();
    /// One of `ActionFactory`'s. It starts from the middle of the cell, so that one which cuts into another
    /// does not leave the picture displaced.
    using Squash = rt::Action* (*)(rt::Node*, float sx, float sy);
    void playSquash(Squash squash, float restScale = 1);
    /// In place of whatever action the picture runs.
    void runOnItem(rt::Action* action);

    /// After a hit that the item has survived: the cell takes part in the game again.
    void reopenCell() const;
    /// Gives the item and its cell in the model a new code, and reopens the cell.
    void wearDownTo(GridType type);

private:
    rt::Armature* item = nullptr;
    GridType gridType;
    ClearMode clearMode = ClearMode::None;
    Coordina coordina{0, 0};
    DIRECTION direction = DIRECTION::None;
    bool dropOut = false;
    float downTime = 0;
    bool lastSequence = false;
    DropStatus dropStatus = DropStatus::Resting;
    bool arrive = false;
    float dropSpeedX = 0; ///< Points per second, to the right.
    float dropSpeedY = 0; ///< Points per second, downward.
    rt::Vec2 dropTarget{0, 0};
};
