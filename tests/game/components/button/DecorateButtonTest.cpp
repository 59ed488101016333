/*
 * Drives a decorated button with simulated touches and compares scale and colour after a counted
 * number of frames. The fixture puts one touchable button on a canvas, and each test adds further
 * widgets at the same spot and registers them as deputies. A press on the button must then show on
 * the deputies too. Results depend on the frame counts, so changing one shifts the point of the
 * animation that is compared.
 */
#include "game/components/button/DecorateButton.h"

#include "runtime/ui/Canvas.h"
#include "tests/support/Finger.h"

#include <gtest/gtest.h>

using namespace test;
using rt::ui::Widget;

namespace {

constexpr rt::Vec2 middle{100, 100};
constexpr rt::Color pressed{204, 204, 204};

class Decorated : public testing::Test {
protected:
    Decorated() {
        startScene()->addChild(canvas);
        button->setTouchable(true);
        // A scale other than 1 shows that the effects multiply the widget's own scale: the pressed
        // size is 2 * 0.886 = 1.772, not 0.886.
        button->setScale(2);
        decoration = DecorateButton::decorate(button);
    }

    Widget* addWidget() {
        auto* widget = rt::make<Widget>();
        widget->setSize({50, 50});
        widget->setPosition(middle);
        canvas->addChild(widget);
        return widget;
    }

    // Must stay declared before the button, whose initialiser calls addWidget() and adds to this
    // canvas.
    rt::Ref<rt::ui::Canvas> canvas = rt::make<rt::ui::Canvas>();
    Widget* button = addWidget();
    rt::Weak<DecorateButton> decoration;
};

} // namespace

TEST_F(Decorated, DeputiesRunTheirOwnCopiesAndBreatheAgainAfterTheWobble) {
    Widget* deputy = addWidget();
    Widget* shade = addWidget();
    deputy->setScale(2);
    decoration->setDeputyButton(deputy);
    decoration->setDeputyColorButton(shade);
    decoration->setNormalActionEnable(true);

    finger::down(middle);
    runFrames(6);
    for (Widget* widget : {button, deputy}) EXPECT_NEAR(widget->scale().y, 2 * 0.767f, 1e-3);
    runFrames(26);
    for (Widget* widget : {button, deputy}) EXPECT_NEAR(widget->scale().x, 2 * 0.886f, 1e-3);
    EXPECT_EQ(shade->color(), pressed);
    EXPECT_EQ(shade->scale().x, 1);

    finger::up({600, 600});
    runFrames(34);
    EXPECT_NEAR(deputy->scale().x, 2, 1e-3);
    EXPECT_EQ(shade->color(), rt::white);
    runFrames(46);
    for (Widget* widget : {button, deputy}) EXPECT_NEAR(widget->scale().x, 2 * 1.04f, 5e-3);
}

TEST_F(Decorated, TheButtonCanBeLeftOutAndADeputyLeftPressed) {
    Widget* icon = addWidget();
    decoration->setDecorateMainButtonEnable(false);
    decoration->setDeputyButton(icon);
    decoration->setButtonUpActionEnable(icon, false);

    finger::tap(middle);
    runFor(1);
    EXPECT_EQ(button->scale().x, 2);
    EXPECT_NEAR(icon->scale().x, 2 * 0.886f, 1e-3);
    EXPECT_EQ(icon->color(), pressed);
}

TEST_F(Decorated, OutlivesItsDeputiesAndDiesWithItsWidget) {
    Widget* deputy = addWidget();
    decoration->setDeputyButton(deputy);
    runFrames(1);
    deputy->remove();

    // The button is removed from inside its own release callback, while the touch is still being
    // handled.
    button->onRelease = [this] { button->remove(); };
    finger::tap(middle);
    runFrames(1);
    EXPECT_FALSE(decoration);
}
