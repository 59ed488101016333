#pragma once

#include "game/components/panel/ActionPanel.h"

// The five frames of the game's dialogs. They differ in how they come and go.

class BigBrownActionPanel : public ActionPanel {
protected:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;
};

/// The only frame that brings a layout of its own, with two areas for a derived panel to fill.
class MediumBrownActionPanel : public ActionPanel {
public:
    MediumBrownActionPanel();

protected:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;

    rt::ui::Widget* panel = nullptr;
    rt::ui::Widget* panel2 = nullptr;
};

/// Grows from its centre, where the others drop in from above.
class SmallBrownActionPanel : public ActionPanel {
protected:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;
};

class BigWhiteActionPanel : public ActionPanel {
protected:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;
};

class UpBrownActionPanel : public ActionPanel {
protected:
    rt::Action* getEnterActions() override;
    rt::Action* getExitActions() override;
};
