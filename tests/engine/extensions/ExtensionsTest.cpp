/*
 * Plays scripted finger movements and simulated frames against small interface widgets, sliders,
 * page dots, easing actions and an XML reader, and checks the numbers they end up with. Tests that
 * need touches or running frames call startScene, directly or through onCanvas, and add their node
 * to that scene. Purely geometric ones build loose nodes with sized or make. Several tests run a
 * table of cases, and in the page view's table each swipe starts from the page that the one before
 * it left.
 */
#include "engine/extensions/ListSlider.h"
#include "engine/extensions/MEaseSimpleIn.h"
#include "engine/extensions/MEaseSimpleOut.h"
#include "engine/extensions/MSpeedUp.h"
#include "engine/extensions/NoTouchLayer.h"
#include "engine/extensions/PositionHelper.h"
#include "engine/extensions/ScrollPoints.h"
#include "engine/extensions/ScrollPointsMoving.h"
#include "engine/extensions/TouchLayer.h"
#include "engine/extensions/UIImageViewEx.h"
#include "engine/extensions/UILayerEx.h"
#include "engine/extensions/UIPageViewEx.h"
#include "engine/extensions/XmlParse.h"
#include "engine/util/MUtil.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Clock.h"
#include "tests/support/Finger.h"

#include <gmock/gmock.h>

using namespace test;
using rt::make;
using rt::Vec2;

namespace {

template <class Kind = rt::ui::Image>
Kind* sized(rt::Size size) {
    auto* widget = make<Kind>();
    widget->setSize(size);
    return widget;
}

// Touches and frames reach a widget through the running scene, so a widget that must react to them
// is built here rather than with sized alone.
template <class Kind>
Kind* onCanvas(rt::Size size) {
    rt::Node* scene = startScene();
    auto* canvas = make<UILayerEx>();
    auto* widget = sized<Kind>(size);
    canvas->addChild(widget);
    scene->addChild(canvas);
    return widget;
}

} // namespace

// Each event is noted as one digit, so a string shows both which events came and in what order.
// The area spans 100 to 300 on both axes. A move of 9 points still ends in 4, one of 10.001 ends
// in 6. A touch that starts at x 96 lies outside: it gets none of the digits 0 to 3, yet still its
// closing 4.
TEST(TouchLayer, TellsTapsFromDrags) {
    rt::Node* scene = startScene();
    auto* layer = make<TouchLayer>();
    scene->addChild(layer);
    std::string events;
    const auto note = [&](TouchLayer::EventType type, const rt::Touch&) {
        events += std::to_string(static_cast<int>(type));
    };
    layer->addEventListener(note, {100, 100, 200, 200});

    const struct {
        Vec2 from, way;
        const char* events;
    } cases[] = {
        {{200, 200}, {9, 0}, "0134"},    {{200, 200}, {10.001f, 0}, "0136"}, {{200, 200}, {-2, 90}, "0135"},
        {{200, 200}, {0, -150}, "0128"}, {{200, 200}, {300, 300}, "0162"},   {{200, 200}, {50, 300}, "0172"},
        {{96, 200}, {8, 0}, "4"},        {{500, 500}, {-50, 0}, "5"},
    };
    for (const auto& [from, way, expected] : cases) {
        finger::swipe(from, from + way, 1);
        // The exchange empties the string as it is compared; otherwise the next case would begin
        // with the digits of this one.
        EXPECT_EQ(std::exchange(events, {}), expected) << way.x << ", " << way.y;
    }

    // Added after the listening layer, this one keeps the tap from it, so no digit is noted.
    scene->addChild(make<NoTouchLayer>());
    finger::tap({200, 200});
    EXPECT_EQ(events, "");
}

// Pages are 600 wide, so a third is 200: a slow drag of 190 falls back and one of 210 turns the
// page. A drag of 30 turns it only when fast: 0.1 s means 300 points per second and stays, 0.02 s
// means 1500 and turns. A duration of zero has to count as a flick too. The second {30, 0, 0}
// pulls before the first page and must stay there.
TEST(UIPageViewEx, TurnsByFlickOrByAThirdAndStretchesAtTheEnds) {
    auto* view = onCanvas<UIPageViewEx>({600, 800});
    view->setBoundaryExtension(100);
    for (int i = 0; i < 3; ++i) view->addPage(make<rt::ui::Panel>());

    const struct {
        float way;
        double seconds;
        int page;
    } swipes[] = {{-30, 0.1, 0}, {-30, 0.02, 1}, {30, 0, 0},  {30, 0, 0},
                  {-190, 1, 0},  {-210, 1, 1},   {-210, 1, 2}};
    for (const auto& [way, seconds, page] : swipes) {
        // The press comes in the last second before the milliseconds overflow 32 bits.
        rt::clock::simulateFrom((std::int64_t{400} << 32) / 1000);
        finger::down({300, 300});
        finger::move({300 + way, 300});
        rt::clock::advance(seconds);
        finger::up({300 + way, 300});
        runFor(1);
        EXPECT_EQ(view->currentPage(), page) << way << " in " << seconds;
        EXPECT_EQ(view->page(page)->position().x, 0);
    }

    // The finger is still down after the slide. It pulled 400 points past the last page, but the
    // page follows only by the boundary extension of 100, and returns once the finger lifts.
    finger::slide({500, 300}, {100, 300}, 4);
    EXPECT_EQ(view->page(2)->position().x, -100);
    finger::up({100, 300});
    runFor(1);
    EXPECT_EQ(view->page(2)->position().x, 0);
}

// A move of 6 points along one axis cancels the click. A move of (4, 4) is about 5.7 long and
// keeps it, so the two axes must not simply be added up, which would give 8.
TEST(UIImageViewEx, GivesUpItsPressWhenTheFingerMoves) {
    auto* image = onCanvas<UIImageViewEx>({400, 400});
    image->setTouchable(true);
    image->setScrolledCancellable(true);
    int clicks = 0;
    image->onRelease = [&] { ++clicks; };

    finger::swipe({50, 50}, {50, 56}, 1);
    EXPECT_EQ(clicks, 0);
    finger::swipe({50, 50}, {54, 54}, 1);
    EXPECT_EQ(clicks, 1);
}

// A thumb of 100 on a track of 500 travels from 200 at 0 percent to -200 at 100, so 25 percent
// gives 200 - 0.25 * 400 = 100. Beyond the ends it shrinks by the excess and stays flush with the
// track: at -20 percent it is 80 high and its centre lies at 250 - 40 = 210. NaN is placed like 0
// percent. Horizontally the travel starts at the negative end.
TEST(MSlider, PlacesAndSqueezesItsThumb) {
    using enum MSlider::Direction;
    const struct {
        MSlider::Direction direction;
        float percent;
        Vec2 position, scale;
    } cases[] = {{Vertical, 25, {0, 100}, {1, 1}},
                 {Vertical, -20, {0, 210}, {1, 0.8f}},
                 {Vertical, 150, {0, -225}, {1, 0.5f}},
                 {Vertical, NAN, {0, 200}, {1, 1}},
                 {Horizontal, -20, {-190, 0}, {0.8f, 1}}};
    for (const auto& [direction, percent, position, scale] : cases) {
        auto* thumb = sized({100, 100});
        make<MSlider>(thumb, sized({500, 500}), direction)->setPercent(percent);
        EXPECT_LT(rt::distance(thumb->position(), position), 1e-3) << percent;
        EXPECT_LT(rt::distance(thumb->scale(), scale), 1e-3) << percent;
    }
}

TEST(ListSlider, KeepsListAndSliderInStepOnOneScale) {
    auto* list = onCanvas<rt::ui::ScrollView>({100, 200});
    auto* thumb = sized({10, 100});
    auto* slider = make<MSlider>(thumb, sized({10, 500}), MSlider::Direction::Vertical);
    const rt::Weak<ListSlider> binding = make<ListSlider>();
    binding->setListSlider(list, slider);
    runFrames(1);
    EXPECT_EQ(thumb->position().y, 200) << "a list that fits its view";

    // The content overhangs the view by 1000 - 200 = 800, and an offset of -800 is 0 percent. At
    // -600 the list has moved 200 of 800, which is 25 percent.
    list->setContentSize({100, 1000});
    list->setOffset({0, -600});
    runFrames(1);
    EXPECT_FLOAT_EQ(slider->getPercent(), 25);

    // The same scale backwards: y -100 is 300 of 400 points down the track, so 75 percent, which
    // leaves an offset of -200. The slider learns of the moved thumb through onScrollBarMove.
    thumb->setY(-100);
    slider->onScrollBarMove();
    EXPECT_FLOAT_EQ(list->offset().y, -200);

    binding->destroy();
    runFrames(1);
    EXPECT_FALSE(binding);
}

TEST(PageDots, AreCentredAndSwellNearThePosition) {
    auto* points = make<ScrollPoints>(nullptr, nullptr);
    points->onSizeChanged(0, 7);
    // The second count replaces the first: five dots remain, 50 apart, centred on 0, not twelve.
    points->onSizeChanged(0, 5);
    std::vector<float> places;
    for (rt::Node* dot : points->children()) places.push_back(dot->position().x);
    EXPECT_THAT(places, testing::ElementsAre(-100, -50, 0, 50, 100));

    auto* moving = make<ScrollPointsMoving>(nullptr);
    moving->onSizeChanged(4);
    // The position is a share of all the dots: 0.25 * 4 = 1, so dot 1 has full size and its
    // neighbours on both sides shrink alike.
    moving->refresh(0.25f);
    EXPECT_FLOAT_EQ(moving->children()[0]->scale().x, 0.64f);
    EXPECT_FLOAT_EQ(moving->children()[1]->scale().x, 1);
    EXPECT_FLOAT_EQ(moving->children()[2]->scale().x, 0.64f);
}

// The scale counts towards the width: 40 + 20 + 2 * 50 = 160, and half of that on either side of
// 300 gives 220 to 380.
TEST(PositionHelper, CentresThePairAsAWhole) {
    auto* first = sized({40, 10});
    auto* second = sized({50, 10});
    second->setScale(2);
    PositionHelper::center(first, second, 20, 300);
    EXPECT_EQ(first->bounds().x, 220);
    EXPECT_EQ(second->bounds().maxX(), 380);
}

TEST(Easing, BendsTheTimeOfTheInnerAction) {
    rt::Node* scene = startScene();
    const auto move = [] { return rt::act::moveBy(1, {100, 0}); };
    // At half time the eased moves stand at 0.5 * 0.5 = 0.25 and 1 - 0.25 = 0.75 of the way, for
    // the arguments 1 and 7.
    const std::pair<rt::Ref<rt::Action>, float> halfway[] = {{MEaseSimpleIn::create(move(), 1), 25},
                                                             {MEaseSimpleOut::create(move(), 7), 75},
                                                             {MSpeedUp::create(move(), 3), 50}};
    for (const auto& [action, x] : halfway) {
        auto* node = make<rt::Node>();
        scene->addChild(node);
        node->run(action);
        // 30 frames make half a second, the middle of the one-second move.
        runFrames(30);
        EXPECT_NEAR(node->position().x, x, 0.01);
    }
}

// The entry without an id comes first on purpose: if a missing id were read as 0, "orphan" would
// take the place of "zero". For the repeated 7 the earlier text stays. Broken XML has to be
// reported by the return value.
TEST(XmlParse, KeepsTheFirstTextOfEachIdZeroIncluded) {
    ASSERT_TRUE(XmlParse::parserWithFile(writeFile("tips.xml", R"(<tips>
        <tip><china>orphan</china></tip>
        <tip><id>0</id><china>zero</china></tip>
        <tip><id>7</id><china>seven</china></tip>
        <tip><id>7</id><china>again</china></tip></tips>)")));
    EXPECT_EQ(MUtil::tipsClientDataMap, (std::map<int, std::string>{{0, "zero"}, {7, "seven"}}));
    EXPECT_FALSE(XmlParse::parserWithFile(writeFile("torn.xml", "<tips><tip>")));
}
