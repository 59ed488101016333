#pragma once

/// The motions of a board item.
class IGrid {
public:
    /// Idle: the first motion of a new item.
    virtual void play1SmartMotion() = 0;
    virtual void play2RestMotion() = 0;
    virtual void play3SelectMotion() = 0;
    virtual void play4ClearMotion() = 0;
    /// Landing after a fall.
    virtual void play5DropMotion() = 0;
    /// Being part of a hint.
    virtual void play6PromptMotion() = 0;
    /// The squash of a landing.
    virtual void playDropAction() = 0;

protected:
    ~IGrid() = default;
};

/// How a board item takes hits.
class IGridDerive {
public:
    /// One hit. True when the item, or the cage or ice around it, is gone; false when it has only changed.
    virtual bool onDestroy() = 0;
    /// The last protection has gone.
    virtual void unlockAndPlayAction() = 0;
    /// Shows how much protection is left.
    virtual void changeShape() = 0;

protected:
    ~IGridDerive() = default;
};
