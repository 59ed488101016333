/*
 * Plays fingers onto widgets in a canvas and compares what the handlers wrote into the diary.
 * Boxes from addBox note press, release and cancel under their names, so a single string shows who
 * was hit, in what order and how it ended. told empties the diary, which is why each check covers
 * just the steps since the one before. The tests go from choosing the widget, through the ways a
 * press can end, to canvases within canvases and finished controls.
 */
#include "Stage.h"

#include "runtime/ui/CheckBox.h"
#include "runtime/ui/Panel.h"
#include "runtime/ui/TextField.h"

using namespace rt;
using namespace test;

using WidgetTouch = Stage;

TEST_F(WidgetTouch, GoesToTheTopmostWidgetThatCanBeSeenAndTouched) {
    addBox(*canvas, "floor", {0, 0, 600, 600});
    ui::Widget* lid = addBox(*canvas, "lid", {100, 100, 200, 200});
    // Children count from their parent's centre, here (200, 200), so this box covers x 50 to 150
    // and y 150 to 250. At z -1 it lies behind the lid: x 120 is in both and goes to the lid, x 80
    // is in this one alone.
    addBox(*lid, "behind", {-150, -50, 100, 100}, -1);
    const auto pressedAt = [&](Vec2 point) {
        finger::tap(point);
        const std::string story = told();
        // Keeps the first name: "lid press, lid release" gives "lid", and an empty story stays
        // empty.
        return story.substr(0, story.find(' '));
    };

    EXPECT_EQ(pressedAt({120, 200}), "lid");
    EXPECT_EQ(pressedAt({80, 200}), "behind");
    // An untouchable widget steps aside for its children, while a disabled or hidden one takes
    // them with it.
    lid->setTouchable(false);
    EXPECT_EQ(pressedAt({120, 200}), "behind");
    lid->setEnabled(false);
    EXPECT_EQ(pressedAt({120, 200}), "floor");
    lid->setEnabled(true);
    lid->setVisible(false);
    EXPECT_EQ(pressedAt({120, 200}), "floor");
    canvas->setVisible(false);
    EXPECT_EQ(pressedAt({120, 200}), "");
}

TEST_F(WidgetTouch, AReleaseOutsideOrOnAVanishedWidgetIsACancel) {
    ui::Widget* box = addBox(*canvas, "box", {100, 100, 100, 100});
    box->onTouch = [&](TouchPhase phase) { diary.push_back(std::to_string(static_cast<int>(phase))); };

    finger::swipe({150, 150}, {300, 150}, 1);
    // The raw phase arrives before the named callback. Lifting outside the box gives 3, a cancel,
    // and not the 2 of a normal end.
    EXPECT_EQ(told(), "0, box press, 1, 3, box cancel");

    box->onTouch = nullptr;
    // The finger leaves but comes back before it lifts, and what counts is where it lifts.
    finger::slide({150, 150}, {300, 150}, 1);
    finger::up({150, 150});
    EXPECT_EQ(told(), "box press, box release");

    finger::down({101, 150});
    // The box shrinks round its centre from 100..200 to 110..190, which leaves the resting finger
    // at 101 outside.
    box->setScale(0.8f);
    finger::up({101, 150});
    EXPECT_EQ(told(), "box press, box release") << "it has only shrunk under the finger";

    finger::down({150, 150});
    box->setEnabled(false);
    finger::up({150, 150});
    EXPECT_EQ(told(), "box press, box cancel");

    box->setEnabled(true);
    finger::down({150, 150});
    canvas->detach();
    finger::up({150, 150});
    EXPECT_EQ(told(), "box press, box cancel");
}

TEST_F(WidgetTouch, ASecondFingerPressesNothingAndAHandlerMayDestroyEverything) {
    const Weak<ui::Widget> first = addBox(*canvas, "first", {0, 0, 100, 100});
    addBox(*canvas, "second", {200, 0, 100, 100});
    // Ends the frame in which the widgets were made, so that from here on the canvas is what keeps
    // them alive.
    runFrames(1);
    first->onTouch = [&](TouchPhase phase) {
        // Drops both holders of the canvas, the fixture and the scene, in the middle of the touch.
        // The temporary keeps it alive for the call to remove, and the pressed widget must last
        // until its release has been told.
        if (phase == TouchPhase::Ended) std::exchange(canvas, nullptr)->remove();
    };

    finger::down({50, 50}, 0);
    finger::down({250, 50}, 1);
    finger::up({250, 50}, 1);
    finger::up({50, 50}, 0);
    EXPECT_EQ(told(), "first press, first release");
    EXPECT_FALSE(first);
}

TEST_F(WidgetTouch, ClippingReachesIntoInnerCanvasesAndSwallowingCanBeSwitchedOff) {
    addBox(*canvas, "floor", {0, 0, 600, 600});
    auto* window = make<ui::Panel>();
    window->setSize({100, 100});
    window->setClips(true);
    canvas->addChild(window);
    auto* inner = make<ui::Canvas>();
    window->addChild(inner);
    // Reaches 200 points past the clipping window, so a tap at x 200 falls through to the floor
    // although it lies within this box.
    addBox(*inner, "wide", {0, 0, 300, 100});

    finger::tap({200, 50});
    finger::tap({50, 50});
    EXPECT_EQ(told(), "floor press, floor release, wide press, wide release");
    // Both canvases now get the same touch, the inner one first in each phase.
    inner->setSwallowsTouches(false);
    finger::tap({50, 50});
    EXPECT_EQ(told(), "wide press, floor press, wide release, floor release");
}

TEST_F(WidgetTouch, ACheckBoxTogglesOnTapsOnly) {
    auto* box = make<ui::CheckBox>();
    box->setSize({100, 100});
    box->onToggle = [&](bool checked) { diary.push_back(checked ? "on" : "off"); };
    canvas->addChild(box);

    finger::tap({10, 10});
    finger::swipe({10, 10}, {200, 10}, 1);
    finger::tap({10, 10});
    // Setting the state from code does not call onToggle, so the diary ends with "off".
    box->setChecked(true);
    EXPECT_EQ(told(), "on, off");
}

TEST_F(WidgetTouch, ATextFieldEditsWholeCharactersWithinItsLimit) {
    auto* field = make<ui::TextField>();
    field->setSize({500, 60});
    field->setMaxLength(3);
    field->setCapitalises(true);
    field->onTextChanged = [&](const std::string& text) { diary.push_back(text); };
    canvas->addChild(field);

    // No field is being edited yet, so this text goes nowhere.
    Input::shared().text("early");
    finger::tap({10, 10});
    // Backspace removes the two bytes of ñ together. The limit counts characters: "A" has room for
    // "éñ" but not for "z", and "x" then changes nothing and is not reported. The line break ends
    // editing, so the last backspace has no effect.
    for (const char* typed : {"añ", "\b", "éñz", "x", "\n", "\b"}) Input::shared().text(typed);
    EXPECT_EQ(told(), "Añ, A, Aéñ");
    EXPECT_FALSE(Input::shared().wantsText());
}
