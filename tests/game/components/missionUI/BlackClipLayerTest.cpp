// The spotlight that darkens the window around the board while a booster waits for its cell.

#include "game/components/missionUI/BlackClipLayer.h"

#include "runtime/scene/ColorLayer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

constexpr rt::Color dimmed{130, 130, 130};

TEST(Spotlight, DarkensAllButItsRectangleAndFadesAway) {
    rt::Node* scene = test::startScene();
    scene->addChild(rt::make<rt::ColorLayer>(rt::white));
    // The display hangs it below a widget away from the origin.
    auto* holder = rt::make<rt::Node>();
    holder->setPosition({100, 200});
    scene->addChild(holder);
    auto* spotlight = BlackClipLayer::create();
    holder->addChild(spotlight);

    spotlight->setClipRect({0, 0, 120, 80});
    spotlight->showBlack();
    test::runFor(0.5f);
    test::Picture picture = test::drawScene();
    for (const rt::Vec2 clear : {rt::Vec2{2, 2}, rt::Vec2{118, 78}})
        EXPECT_TRUE(test::near(picture.at(clear), rt::white)) << clear.x << "," << clear.y;
    for (const rt::Vec2 dark : {rt::Vec2{124, 40}, rt::Vec2{60, 84}, rt::Vec2{600, 900}})
        EXPECT_TRUE(test::near(picture.at(dark), dimmed)) << dark.x << "," << dark.y;

    spotlight->hideBlack();
    test::runFor(0.5f);
    picture = test::drawScene();
    EXPECT_TRUE(test::near(picture.at(600, 900), rt::white));
}

} // namespace
