#include "runtime/actions/Progress.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/ClipNode.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/scene/ProgressSprite.h"
#include "runtime/scene/RenderTexture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

using namespace rt;
using test::blue;
using test::green;
using test::red;

namespace {

/// 40 by 20: red and green above blue and white.
std::string quartersPng() {
    return test::writePng("quarters.png", 40, 20, [](int x, int y) {
        return test::Texel{y < 10 ? (x < 20 ? red : green) : (x < 20 ? blue : white)};
    });
}

/// The colours in the quarters of a box, in reading order.
std::array<Color, 4> quartersOf(const test::Picture& picture, Rect box) {
    const auto at = [&](Vec2 fraction) { return picture.at(box.origin() + box.size().extent() * fraction); };
    return {at({0.25f, 0.75f}), at({0.75f, 0.75f}), at({0.25f, 0.25f}), at({0.75f, 0.25f})};
}

template <class T>
T* place(Node* parent, T* node, Vec2 corner = {0, 0}) {
    node->setAnchor({0, 0});
    node->setPosition(corner);
    parent->addChild(node);
    return node;
}

ColorLayer* patch(Color color, Rect box) {
    auto* layer = make<ColorLayer>(color, 255, box.size());
    layer->setPosition(box.origin());
    return layer;
}

struct Scissored final : Node {
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        renderer.pushScissor(worldBounds());
        Node::visit(renderer, parentToWorld);
        renderer.popScissor();
    }
};

struct Custom final : Node {
    void draw(Renderer& renderer, const Transform& toWorld) override { drawing(renderer, toWorld); }
    std::function<void(Renderer&, const Transform&)> drawing;
};

const char* const gainShader = R"(
    uniform sampler2D u_texture; uniform float gain; varying vec2 v_texCoord;
    void main() { gl_FragColor = vec4(texture2D(u_texture, v_texCoord).bgr * gain, 1.0); })";

struct Drawing : testing::Test {
    Node* scene = test::startScene();
};

} // namespace

TEST_F(Drawing, SpritesStandUprightAndFlipInTheirBox) {
    auto* sprite = place(scene, Sprite::fromFile(quartersPng()), {100, 200});
    const Rect box{100, 200, 40, 20};
    EXPECT_EQ(test::drawScene().litBounds(), box);
    EXPECT_EQ(quartersOf(test::drawScene(), box), (std::array{red, green, blue, white}));
    sprite->setFlippedX(true);
    EXPECT_EQ(quartersOf(test::drawScene(), box), (std::array{green, red, white, blue}));
    sprite->setFlippedY(true);
    EXPECT_EQ(quartersOf(test::drawScene(), box), (std::array{white, blue, green, red}));
}

TEST_F(Drawing, ARotatedAndTrimmedFrameMayLieOutsideItsBox) {
    quartersPng();
    FrameCache::shared().addSheet(test::writeFile("quarters.plist", R"(<plist><dict><key>frames</key><dict>
        <key>f</key><dict><key>frame</key><string>{{0,0},{20,40}}</string><key>rotated</key><true/>
        <key>offset</key><string>{50,-10}</string><key>sourceSize</key><string>{60,60}</string></dict>
        </dict></dict></plist>)"));
    EXPECT_EQ(place(scene, Sprite::named("f"), {100, 100})->size(), Size(60, 60));

    const Rect box{170, 100, 20, 40};
    EXPECT_EQ(test::drawScene().litBounds(), box);
    EXPECT_EQ(quartersOf(test::drawScene(), box), (std::array{green, white, red, blue}));
}

TEST_F(Drawing, TintsFadesAndAddsInOneCall) {
    const std::string file = test::writePng("grey.png", 20, 20, {200, 200, 200});
    place(scene, Sprite::fromFile(file))->setColor(blue);
    auto* top = place(scene, Sprite::fromFile(file));
    top->setColor(red);
    top->setOpacity(128);
    EXPECT_TRUE(test::near(test::drawScene().at(5, 5), {100, 0, 100}));
    top->setBlend(Blend::Additive);
    const test::Picture picture = test::drawScene();
    EXPECT_TRUE(test::near(picture.at(5, 5), {100, 0, 200}));
    EXPECT_EQ(picture.drawCalls, 1);
}

TEST_F(Drawing, BatchesAcrossTexturesOnlyWhereTheOrderCannotShow) {
    const std::array files{test::writePng("r.png", 10, 10, red), test::writePng("g.png", 10, 10, green)};
    for (int row = 0; row < 20; ++row)
        for (int layer = 0; layer < 2; ++layer)
            place(scene, Sprite::fromFile(files[layer]), {layer * 5, row * 10});
    place(scene, Sprite::fromFile(test::writePng("unseen.png", 10, 10)), {-11, 0});
    EXPECT_EQ(test::drawScene().drawCalls, 2);

    place(scene, Sprite::fromFile(files[0]), {8, 0});
    const test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.drawCalls, 3);
    EXPECT_EQ(picture.at(6, 195), green);
    EXPECT_EQ(picture.at(12, 5), red);
}

TEST_F(Drawing, ANineGridKeepsItsCornersUntilTheyDoNotFit) {
    // Only the top left 10 by 6 is red.
    const std::string file = test::writePng(
        "grid.png", 30, 30, [](int x, int y) { return test::Texel{x < 10 && y < 6 ? red : green}; });
    auto* grid = place(scene, NineGrid::named(file, {12, 8, 10, 4}));
    grid->setSize({200, 100});
    test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.litBounds(), Rect(0, 0, 200, 100));
    EXPECT_EQ(picture.at(9, 94), red);
    EXPECT_EQ(picture.at(10, 94), green);
    EXPECT_EQ(picture.at(9, 93), green);

    grid->setSize({10, 100});
    picture = test::drawScene();
    EXPECT_EQ(picture.litBounds(), Rect(0, 0, 10, 100));
    EXPECT_EQ(picture.at(4, 96), red);
    EXPECT_EQ(picture.at(5, 96), green);
}

TEST_F(Drawing, ClipsNestInsideAScissorAndLeaveNoTrace) {
    auto* list = place(scene, make<Scissored>());
    list->setSize({300, 80});
    auto* outer = place(list, make<ClipNode>(patch(white, {0, 0, 100, 100})));
    auto* hole = place(outer, make<ClipNode>(patch(white, {40, 40, 20, 20})));
    hole->setInverted(true);
    hole->addChild(make<ColorLayer>(red));
    // It takes the same stencil bit as `outer`.
    place(list, make<ClipNode>(patch(white, {200, 0, 50, 50})))->addChild(make<ColorLayer>(green));
    scene->addChild(patch(blue, {400, 400, 10, 10}));

    const test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.at(20, 20), red);
    EXPECT_EQ(picture.at(50, 50), black);
    EXPECT_EQ(picture.at(20, 90), black);
    EXPECT_EQ(picture.at(150, 20), black);
    EXPECT_EQ(picture.at(220, 20), green);
    EXPECT_EQ(picture.at(405, 405), blue);
}

TEST_F(Drawing, AnAlphaThresholdClipsToTheStencilsShape) {
    auto* stencil = Sprite::fromFile(test::writePng("half.png", 40, 40, [](int x, int) {
        return test::Texel{white, x < 20 ? 200 : 100};
    }));
    auto* clip = place(scene, make<ClipNode>(stencil), {100, 100});
    clip->addChild(patch(red, {-50, -50, 100, 100}));
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(test::drawScene().litBounds(), Rect(80, 80, 40, 40));
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(test::drawScene().litBounds(), Rect(80, 80, 20, 40));
}

TEST_F(Drawing, PointsAreScaledToPixelsScissorsIncluded) {
    Director::shared().setFrameSize({300, 400});
    Director::shared().setDesignSize({600, 900}, Director::Fit::FixedWidth);
    auto* list = place(scene, make<Scissored>(), {100, 600});
    list->setSize({200, 100});
    list->addChild(patch(red, {-50, -50, 400, 400}));
    EXPECT_EQ(test::drawScene().litBounds(), Rect(100, 600, 200, 100));
}

TEST_F(Drawing, ProgressFillsABarAndSweepsADial) {
    SpriteFrame* frame = FrameCache::wholeFile(test::writePng("full.png", 100, 100));
    auto* bar = place(scene, make<ProgressSprite>(frame, ProgressSprite::Style::Bar));
    auto* dial = place(scene, make<ProgressSprite>(frame, ProgressSprite::Style::Radial));
    bar->setMidpoint({0, 1});
    bar->setPercentage(99);
    bar->run(act::progressTo(0.5f, 30));
    test::runFor(0.25f);
    EXPECT_NEAR(bar->percentage(), 65, 3);
    test::runFor(0.5f);
    EXPECT_EQ(test::drawScene().litBounds(), Rect(0, 0, 30, 100));

    bar->remove();
    for (const auto& [percentage, expected] : {std::pair{25.f, std::array{black, white, black, black}},
                                               {75.f, {black, white, white, white}},
                                               {140.f, {white, white, white, white}}}) {
        dial->setPercentage(percentage);
        EXPECT_EQ(quartersOf(test::drawScene(), {0, 0, 100, 100}), expected) << percentage;
    }
    EXPECT_EQ(test::drawScene().at(48, 98), white);
}

TEST_F(Drawing, TexturesProgramsAndCapturesNeedNoContextAndOutliveOne) {
    auto* clip = make<ClipNode>(patch(white, {0, 0, 30, 20}));
    place(clip, Sprite::fromFile(quartersPng()));
    auto* capture = place(scene, make<RenderTexture>(Size(40, 20)));
    capture->capture(*clip);
    auto* program = create<Program>(Program::standardVertexShader, gainShader);
    program->setUniform("gain", 0.5f);
    place(scene, Sprite::fromFile(quartersPng()), {100, 0})->setProgram(program);
    scene->addChild(patch(green, {30, 0, 10, 20}), -1);
    test::runFrames(1);

    test::LogCapture log;
    const test::Picture first = test::drawScene();
    EXPECT_EQ(first.at(5, 15), red);
    EXPECT_EQ(first.at(25, 5), white);
    EXPECT_EQ(first.at(35, 5), green);
    EXPECT_TRUE(test::near(first.at(105, 15), {0, 0, 128}));
    test::loseContext();
    EXPECT_TRUE(test::drawScene().image.rgba == first.image.rgba);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

TEST_F(Drawing, ABrokenProgramIsNullOrFallsBackAndIsLoggedOnce) {
    test::LogCapture log;
    auto* layer = place(scene, make<ColorLayer>(red));
    layer->setProgram(create<Program>(Program::standardVertexShader, "nonsense"));
    test::drawScene();
    EXPECT_EQ(test::drawScene().at(5, 5), red);
    EXPECT_EQ(log.faults.size(), 1u);
    EXPECT_FALSE(create<Program>(Program::standardVertexShader, "nonsense"));
}

TEST_F(Drawing, AMeshGetsItsExtraAttributeAndACopyOfTheScreen) {
    const char* const vertexShader = R"(
        attribute vec4 a_position; attribute vec2 a_texCoord; attribute float a_lift;
        uniform mat4 u_matrix; varying vec2 v_texCoord;
        void main() { gl_Position = u_matrix * (a_position + vec4(0, a_lift, 0, 0)); v_texCoord = a_texCoord; })";
    auto* node = place(scene, make<Custom>(), {100, 100});
    node->setProgram(create<Program>(vertexShader, gainShader, std::vector<std::string>{"", "a_lift"}));
    node->program()->setUniform("gain", 1.f);
    scene->addChild(patch(red, {0, 0, 10, 10}), -1);

    const auto mesh = std::make_shared<Mesh>(
        Mesh{Mesh::Shape::Strip,
             {{{0, 0}, {0, 0}}, {{20, 0}, {1, 0}}, {{0, 20}, {0, 1}}, {{20, 20}, {1, 1}}},
             {50, 50, 50, 50},
             4});
    const Ref<Texture> copy = make<Texture>(Size(1, 1), [] { return Image(1, 1); });
    node->drawing = [=](Renderer& renderer, const Transform& toWorld) {
        renderer.drawMeshOverScreenCopy(mesh, *copy, {20, 20}, node->program(), toWorld);
    };
    EXPECT_EQ(quartersOf(test::drawScene(), {100, 150, 20, 20}), (std::array{black, black, blue, black}));
}

TEST_F(Drawing, StatisticsShowInTheCorner) {
    Director::shared().setShowsStatistics(true);
    const Rect lit = test::drawScene().litBounds();
    EXPECT_GT(lit.width, 0);
    EXPECT_LT(std::max(lit.maxX(), lit.maxY()), 60);
}
