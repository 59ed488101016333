#pragma once

#include "engine/app/RootLayer.h"

#include <string>

/// How the engine's side reaches the game's tip bubbles.
class TipsManagerBase : public RootLayer {
public:
    /// The manager that was constructed last; null before that.
    static TipsManagerBase* shared() { return instance; }

    virtual void showTips(const std::string& title, const std::string& text, rt::Vec2 anchor, int arrowKind,
                          float labelWidth) = 0;
    virtual void clearTips() = 0;

protected:
    TipsManagerBase() { instance = this; }

private:
    static inline TipsManagerBase* instance = nullptr;
};
