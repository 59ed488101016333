#pragma once

#include "engine/app/LanguageData.h"
#include "engine/app/RootLayer.h"

#include <map>

/// Runs one tutorial step at a time, with the window dimmed around what the step is about. A trigger step
/// lasts until the game calls `removeFtue` after the allowed action; any other ends at a tap.
class FTUEManagerBase : public RootLayer {
public:
    /// The manager that was constructed last; null before that.
    static FTUEManagerBase* shared() { return instance; }

    /// 0 while no step runs.
    int getCurrentId() const { return currentId; }
    bool isShowing() const { return currentId != 0; }
    /// Null while no step runs.
    const FtueItem* getCurrentStep() const;

    /// Takes the steps from the current language.
    virtual void loadFtueData();

    /// Starts a step, unless one is running or this one has been completed.
    void controlFtue(int id, const rt::Rect& unused = {});
    /// Ends the running step, if there is one, and starts the next when they are chained.
    void removeFtue();
    /// Takes the running step off the screen without counting it as done.
    void withdrawFtue();
    /// Moves a step onto a y-down window rectangle; without one, fits its own coordinates to the window.
    void resetRect(int id, const rt::Rect& rect);

protected:
    enum ZOrder { BackgroundZ = 1, DialogZ = 2, HandZ = 3 };

    FTUEManagerBase() { instance = this; }

    void onInit() override;
    virtual void showFtue(const FtueItem& step);
    virtual void hideFtue();
    virtual void saveCompleted();

    rt::Ref<rt::Node> container;
    std::map<int, FtueItem> steps;

private:
    void showBG(const FtueItem& step);
    void addNextFtue(int id);

    static inline FTUEManagerBase* instance = nullptr;

    rt::Weak<rt::Node> background;
    int currentId = 0;
};
