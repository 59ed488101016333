/*
 * Writes layout files in JSON, reads them into widget trees and checks the pixels, touches and
 * motion that come out. show always writes to the same path, so a second call stands for the same
 * screen opened again; LayoutAction then has to decide which tree a name refers to. Completed
 * actions write into the diary inherited from Stage, and told empties it, so each check sees what
 * was added since the last. The final test feeds in broken files and expects no tree and one
 * logged fault.
 */
#include "Stage.h"

#include "runtime/assets/Files.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"
#include "tests/support/Pixels.h"

using namespace rt;
using namespace test;
using ui::LayoutAction;

namespace {

// The bar rests at y 20 and starts 600 above, so it falls from 620 to 20 over 60 frames, 10 points
// per frame.
constexpr std::string_view sliding = R"({
  "widgetTree": {"children": [{"options": {"name": "bar", "x": 10, "y": 20}}]},
  "actions": {"enter": {"tracks": {"bar": [{"frame": 0, "dy": 600}, {"frame": 60, "dy": 0}]}}}})";

class Layout : public Stage {
protected:
    Layout() { files::setSearchPaths({tempDir()}); }

    ui::Widget* show(std::string_view json) {
        writeFile("ui/screen.json", json);
        ui::Widget* root = ui::readLayout("ui/screen.json");
        canvas->addChild(root);
        return root;
    }

    static float heightOfBar(Node* root) { return root->find("bar")->localToWorld({0, 0}).y; }
};

} // namespace

TEST_F(Layout, DrawsWhatItDescribesAndSoDoesItsClone) {
    // Just the first image names the sheet; the other pictures find "red" and "green" by frame
    // name alone.
    writeSheet("sheet", {{"red", 10, 10, red}, {"green", 40, 40, green}});
    // Blue fills columns 0 to 3. With insets of 5 they keep their size when the picture is drawn
    // 300 wide from x 100, so x 102 is blue and x 110 white; stretched evenly, blue would reach x
    // 200.
    writePng("framed.png", 12, 12, [](int x, int) { return Texel{x < 4 ? blue : white}; });
    ui::Widget* root = show(R"({"widgetTree": {"options": {"fill": true}, "children": [
      {"type": "Image", "options": {"pin": [0.5, 0.5], "width": 200, "height": 100, "opacity": 128,
                                    "fileNameData": {"path": "red", "plistFile": "sheet.plist"}}, "children": [
        {"type": "Button", "options": {"name": "ok", "y": 200, "fileNameData": {"path": "green"},
                                       "pressedData": {"path": "red"}}},
        {"type": "Image", "options": {"y": -200, "enabled": false, "fileNameData": {"path": "green"}}}]},
      {"options": {"width": 50, "height": 50, "clip": true}, "children": [
        {"options": {"width": 300, "height": 300, "backgroundColor": "#00ff00"}}]},
      {"type": "Image", "options": {"x": 100, "y": 100, "anchor": [0, 0], "width": 300, "height": 40,
                                    "insets": [5, 5, 5, 5], "fileNameData": {"path": "framed.png"}}},
      {"type": "Label", "options": {"name": "note", "width": 90, "height": 30, "align": "right"}}]}})");
    ASSERT_TRUE(root);

    // The pinned image has its centre at (342, 512) and covers x 242 to 442, so 250 is inside and
    // 235 outside. Its opacity of 128 halves the red and also the green of the button 200 above
    // it. The disabled child 200 below is not drawn, and the clipping box cuts its child of 300
    // down to 50.
    const std::pair<Vec2, Color> expected[] = {
        {{250, 470}, {128, 0, 0}}, {{235, 512}, black}, {{342, 712}, {0, 128, 0}}, {{342, 312}, black},
        {{45, 45}, green},         {{55, 45}, black},   {{102, 120}, blue},        {{110, 120}, white}};
    for (const char* tree : {"original", "clone"}) {
        SCOPED_TRACE(tree);
        const Picture picture = drawScene();
        for (const auto& [point, color] : expected)
            EXPECT_TRUE(near(picture.at(point), color)) << point.x << ", " << point.y;
        EXPECT_EQ(root->find<ui::Label>("note")->size(), Size(90, 30));
        EXPECT_EQ(root->find<ui::Label>("note")->textNode()->style().align, TextAlign::Right);

        finger::down({342, 712});
        // The red frame is 10 wide, but this point lies 16 from the button's centre: the pressed
        // picture must fill the size the green one gave.
        EXPECT_TRUE(near(drawScene().at(358, 712), {128, 0, 0}));
        finger::up({342, 712});

        // The second round repeats the checks on the copy. The finger is up before cloning, so no
        // press is under way, and the copy joins the canvas before a frame can end.
        ui::Widget* copy = root->clone();
        std::exchange(root, copy)->remove();
        canvas->addChild(copy);
    }
}

TEST_F(Layout, ActionsBindToTheLatestTreeWhileEarlierOnesKeepTheirs) {
    Node* first = show(sliding);
    // At 1/120 s per unit the 60 units take half a second, that is 30 frames. The setting belongs
    // to this tree's action: the second one keeps its own pace and is halfway, at 320, when the
    // first ends.
    LayoutAction::find("screen.json", "enter")->setUnitTime(1.f / 120);
    LayoutAction::play("screen.json", "enter", [&] { diary.push_back("first"); });
    // No frame has run yet, so play itself puts the bar at its starting height.
    EXPECT_EQ(heightOfBar(first), 620);

    // The clone is the latest tree made from this file, so the name now leads to it and no longer
    // to the tree it was copied from.
    ui::Widget* second = show(sliding)->clone();
    canvas->addChild(second);
    LayoutAction::play("ui/screen.json", "enter", [&] { diary.push_back("second"); });
    EXPECT_FALSE(LayoutAction::play("screen.json", "dance", [&] { diary.push_back("unknown"); }));
    // The name is dropped, but actions already playing run on to their callbacks.
    LayoutAction::forget("screen.json");
    EXPECT_FALSE(LayoutAction::find("screen.json", "enter"));

    runFrames(30);
    EXPECT_EQ(told(), "first");
    EXPECT_EQ(heightOfBar(first), 20);
    EXPECT_NEAR(heightOfBar(second), 320, 0.01);
    runFrames(90);
    EXPECT_EQ(told(), "second");
}

TEST_F(Layout, AnActionLoopsSeeksStopsAndEndsWithItsTree) {
    const Weak<Node> root = show(sliding);
    const Ref<LayoutAction> action = LayoutAction::find(root, "enter");
    const auto done = [&] { diary.push_back("done"); };

    action->setLoops(true);
    action->play(done);
    // 75 frames are one full round and 15 more: 620 - 150 = 470.
    runFrames(75);
    EXPECT_NEAR(heightOfBar(root), 470, 0.1);
    action->seek(0.5f);
    // A stopped action leaves the bar where seek put it, halfway at 320, and does not call done.
    action->stop();
    runFrames(60);
    EXPECT_NEAR(heightOfBar(root), 320, 0.1);

    action->setLoops(false);
    // The callback starts the action again from within its own end, so after 70 frames it is 10
    // frames into the second run.
    action->play([&] { action->play(done); });
    runFrames(70);
    EXPECT_TRUE(action->isPlaying());
    // The reference to the action does not keep the tree alive. Its end comes without a call to
    // done, and playing it afterwards does nothing.
    root->remove();
    runFrames(100);
    EXPECT_FALSE(root);
    action->play(done);
    EXPECT_EQ(told(), "");
}

TEST_F(Layout, AMalformedFileIsNamedOnceAndGivesNothing) {
    // Well-formed but 50,000 levels deep, so a reader that calls itself for each level must refuse
    // it before the stack runs out.
    std::string nested = R"({"widgetTree": )";
    for (int i = 0; i < 50'000; ++i) nested += R"({"children": [)";
    for (int i = 0; i < 50'000; ++i) nested += "]}";

    // Some of these are not complete JSON; the later ones are, but hold values a layout cannot
    // use, such as a z far beyond an int, a negative width, a colour with the digit 'g' or
    // keyframes that run backwards.
    const std::string cases[] = {
        "",
        "[]",
        "{}",
        std::string(sliding.substr(0, 60)),
        nested + "}",
        R"({"widgetTree": {"type": "Dial"}})",
        R"({"widgetTree": {"children": [7]}})",
        R"({"widgetTree": {"options": {"x": "left"}}})",
        R"({"widgetTree": {"options": {"z": 1e30}}})",
        R"({"widgetTree": {"options": {"width": -1}}})",
        R"({"widgetTree": {"options": {"color": "#12345g"}}})",
        R"({"widgetTree": {"options": {"anchor": [1]}}})",
        R"({"widgetTree": {}, "actions": {"a": {"tracks": {"nobody": []}}}})",
        R"({"widgetTree": {}, "actions": {"a": {"tracks": {"": [{"frame": 2}, {"frame": 1}]}}}})",
    };
    for (const std::string& json : cases) {
        LogCapture log;
        EXPECT_FALSE(ui::parseLayout(json, "bad.json")) << json.substr(0, 90);
        EXPECT_THAT(log.faults, testing::ElementsAre(testing::HasSubstr("bad.json")));
    }
}
