/*
 * Renders sprites and nodes that use their own shaders and compares pixels of the result with
 * colours worked out by hand. Each test starts a scene, adds its node and reads the picture that
 * drawScene returns. The ripple tests share a fixture and also look at the sprite's ripple list
 * and at the count that its shader program was given.
 */
#include "engine/extensions/GraySprite.h"
#include "engine/extensions/RippleSprite.h"
#include "engine/extensions/ShaderNode.h"
#include "runtime/assets/Files.h"
#include "runtime/render/Program.h"
#include "runtime/scene/ColorLayer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

using namespace test;

TEST(GraySprite, IgnoresTintAndOpacity) {
    rt::Node* scene = startScene();
    GraySprite* sprite = GraySprite::create(writePng("green.png", 20, 20, green));
    sprite->setColor(red);
    sprite->setOpacity(0);
    scene->addChild(sprite);
    // Green weighs 0.587 in the usual brightness formula, and 255 * 0.587 is about 150. A red tint
    // would have turned the green black, and an opacity of 0 would have hidden it.
    EXPECT_PRED3(near, drawScene().at(5, 5), rt::Color({150, 150, 150}), 2);
}

TEST(ShaderNode, PaintsOverACopyOfTheScreen) {
    rt::files::setPackageRoot(tempDir());
    writePng("uv/grid.png", 2, 2);
    writeFile("swap.vsh", rt::Program::standardVertexShader);
    // Each colour channel proves one input: red is the time, green the red channel of the copied
    // screen, blue the node's own colour.
    writeFile(
        "swap.fsh",
        R"(uniform sampler2D tex0; uniform vec2 resolution; uniform float time; varying vec4 v_fragmentColor;
        void main() { gl_FragColor = vec4(time, texture2D(tex0, gl_FragCoord.xy / resolution).r, v_fragmentColor.b, 1.0); })");
    rt::Node* scene = startScene();
    scene->addChild(rt::make<rt::ColorLayer>(red, 255));
    ShaderNode* node = ShaderNode::shaderNodeWithVertex("swap.vsh", "swap.fsh");
    node->setSize({100, 100});
    node->setColor({0, 0, 0.2f, 1});
    scene->addChild(node);
    runFrames(30);

    const Picture picture = drawScene();
    // After 30 frames time is 0.5, so red is 128. The red layer behind gives full green, and 0.2 *
    // 255 = 51 is the blue. The tolerance covers one frame more or less, about 4 steps of red.
    EXPECT_PRED3(near, picture.at(50, 50), rt::Color({128, 255, 51}), 6);
    EXPECT_EQ(picture.at(150, 50), red);
}

class Ripples : public testing::Test {
protected:
    void SetUp() override {
        rt::files::setPackageRoot(sourceDir() + "content/files");
        rt::Node* scene = startScene();
        openContext();
        // Stripes 10 pixels wide make sideways bending visible. The green band at the top of the
        // image shows that the picture is not upside down: image rows count from the top, scene
        // points from the bottom, so the band is found at y 395.
        sprite = RippleSprite::rippleSpriteWithFile(writePng("stripes.png", 400, 400, [](int x, int y) {
            return Texel{y < 20 ? green : x / 10 % 2 ? red : blue};
        }));
        ASSERT_TRUE(sprite);
        scene->addChild(sprite);
    }

    // Reads the number that the shader gets, which can be smaller than the length of the ripple
    // list.
    int uploadedCount() const { return std::get<int>(*sprite->program()->uniform("ripple_num")); }

    RippleSprite* sprite = nullptr;
};

TEST_F(Ripples, BendThePictureForFourSeconds) {
    EXPECT_EQ(sprite->getVertices().size(), 12120u);
    const Picture calm = drawScene();
    EXPECT_EQ(calm.at(5, 395), green);
    EXPECT_EQ(calm.at(15, 100), red);

    sprite->addRipple({200, 200}, RIPPLE_TYPE::Water, 1);
    runFor(1);
    const Picture stirred = drawScene();
    EXPECT_TRUE(stirred.image.rgba != calm.image.rgba);
    // Bending must not pull the picture away from its edges: it still fills the whole 400 by 400.
    EXPECT_EQ(stirred.litBounds(), rt::Rect(0, 0, 400, 400));

    // Together with the first second this makes 4.1 s, just past a ripple's life, and the picture
    // must match the calm one exactly.
    runFor(3.1f);
    EXPECT_EQ(uploadedCount(), 0);
    EXPECT_TRUE(drawScene().image.rgba == calm.image.rgba);
}

TEST_F(Ripples, ReflectOnceAndNeverOverrunTheShader) {
    // At x 10 the ripple soon meets the left edge, x 0, and gains a mirrored partner at -10. The
    // count of 2 shows that the partner brings forth no further ones.
    sprite->addRipple({10, 300}, RIPPLE_TYPE::Gel, 3);
    runFor(0.5f);
    ASSERT_EQ(uploadedCount(), 2);
    EXPECT_EQ(sprite->getRippleList().back().center, rt::Vec2(-10, 300));
    EXPECT_EQ(sprite->getRippleList().back().strength, 6);

    // Far more ripples than the shader takes; the uploaded count has to stop at the limit.
    for (int i = 0; i < 50; ++i) sprite->addRipple({300, 300}, RIPPLE_TYPE::Gel, 1);
    runFrames(1);
    EXPECT_EQ(uploadedCount(), RippleSprite::maxShownRipples);
}

} // namespace
