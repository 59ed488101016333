/*
 * Runs small Lua scripts against the C++ binding and checks both sides: what the script sees,
 * through Lua asserts, and what reaches the C++ objects and the log. The fixture starts a scene,
 * publishes it to Lua as the global "scene", and demands an empty Lua stack after each test.
 * Scripts that should fail go through expectError, the others through runString. Handles and
 * functions are watched across frames and garbage collections, since the two sides end their
 * objects at different times.
 */
#include "runtime/script/Binding.h"
#include "runtime/assets/Files.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Sprite.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace rt::script;

class Script : public testing::Test {
protected:
    void SetUp() override { Table(L).set("scene", scene); }
    // A binding call that leaves a value behind, or pops one too many, shows up here even when its
    // result was right.
    void TearDown() override { EXPECT_EQ(lua_gettop(L), 0); }

    // The code must fail and log exactly one fault. The count is asserted, not just expected,
    // because the last line reads the first fault.
    void expectError(const std::string& code, const std::string& message) {
        const test::LogCapture log;
        EXPECT_FALSE(runString(code)) << code;
        ASSERT_EQ(log.faults.size(), 1u) << code;
        EXPECT_TRUE(log.contains(message)) << log.faults[0];
    }

    rt::Node* scene = test::startScene();
    lua_State* L = state();
};

struct Dial final : rt::Node {
    int value() const { return turned; }
    void turn(int to) { turned = to; }
    int turned = 0;
};

TEST_F(Script, ConvertsAndChecksArguments) {
    // The tuple comes back as four Lua results. -2.9 is cut towards zero to -2, NaN becomes 0, and
    // the text keeps its zero byte because its length travels with it. A value of the wrong kind
    // gives nil for an optional and null for a node pointer. In a.b:f the table itself arrives as
    // an extra first argument and is skipped.
    Table(L, "a.b").def("f", [](int n, const std::string& text, std::optional<rt::Vec2> point,
                                rt::Node* node) { return std::tuple(n, text, point, node != nullptr); });
    EXPECT_TRUE(runString(R"(
        local n, text, point, hasNode = a.b.f(-2.9, "x\0y", Vec2(1, 2), scene)
        assert(n == -2 and text == "x\0y" and point.y == 2 and hasNode)
        n, text, point, hasNode = a.b:f(0/0, "", "no point", io.stdout)
        assert(n == 0 and point == nil and not hasNode))"));
    expectError("a.b.f({}, '')", "number expected");
    expectError("scene:addChild(act.show())", "Node expected");
    expectError("Sprite.setFlippedX(scene, true)", "Sprite expected");
}

TEST_F(Script, AnObjectKeepsOneHandleOfItsMostDerivedClass) {
    Class<Dial, rt::Node>(L, "Dial").property("value", &Dial::value, &Dial::turn);
    // Lua is never told of this class, so its handle has to take the nearest bound base, Sprite.
    struct Unbound final : rt::Sprite {};
    auto* dial = rt::make<Dial>();
    scene->addChild(dial, 0, 1);
    scene->addChild(rt::make<Unbound>(), 0, 2);

    // No Lua variable holds the handle while the collector runs, yet the note must survive and
    // both lookups must give the very same handle. Lua lists count from 1, so the dial, added
    // first, is children()[1].
    EXPECT_TRUE(runString(R"(
        scene:childWithTag(1).value = 7
        scene:childWithTag(1).note = "kept"
        collectgarbage()
        local dial = scene:children()[1]
        assert(rawequal(dial, scene:childWithTag(1)) and dial.note == "kept" and dial.value == 7)
        assert(tolua.type(scene:childWithTag(2)) == "Sprite"))"));
    EXPECT_EQ(dial->turned, 7);
}

TEST_F(Script, AHandleNeverComesBackToLifeWhenItsAddressIsUsedAgain) {
    // The 500 unheld nodes die with the frame, and the 1000 made afterwards are likely to land on
    // their addresses. An old handle must then still count as dead and not reach the newcomer. The
    // retained node lives until its one retain is given back and another frame has ended.
    EXPECT_TRUE(
        runString("old = {} for i = 1, 500 do old[i] = Node.create() end held = Node.create():retain()"));
    test::runFrames(1);
    EXPECT_TRUE(runString(R"(
        for i = 1, 1000 do Node.create():setTag(i) end
        for _, node in ipairs(old) do assert(not isAlive(node) and not pcall(node.tag, node)) end
        held:setTag(1)
        held:release())"));
    expectError("held:release()", "release without a retain");
    test::runFrames(1);
    expectError("scene:addChild(held)", "Node has been destroyed");
}

TEST_F(Script, CallsGoThroughTheHandlerAndLetGoOfTheirFunction) {
    // The weak table lets the test see when the function is collected: it must outlive "t = nil"
    // while the Function object holds it, and be gone once that has left its block.
    ASSERT_TRUE(runString(R"(
        function __G__TRACKBACK__(message) reportError("handled " .. message) end
        t = { twice = function(n) return assert(n, "no number") * 2 end }
        watch = setmetatable({ t.twice }, { __mode = "v" }))"));
    {
        const test::LogCapture log;
        const Function twice = Function::global("t.twice");
        ASSERT_TRUE(runString("t = nil collectgarbage()"));
        EXPECT_FALSE(twice());
        EXPECT_EQ(log.faults.size(), 1u) << "the handler reports the error, and nothing else does";
        EXPECT_TRUE(log.contains("Lua ERROR: handled "));
        // 21 doubled is 42. Asked for a Vec2 instead, the same number does not convert and the
        // result is empty; a path that leads through nil gives a Function whose call fails.
        EXPECT_EQ(twice.call<int>(21), 42);
        EXPECT_FALSE(twice.call<rt::Vec2>(21));
        EXPECT_FALSE(Function::global("t.twice.more")());
    }
    {
        // A handler that fails itself reports nothing, so the call does.
        ASSERT_TRUE(runString("function __G__TRACKBACK__(message) error('again') end"));
        const test::LogCapture log;
        EXPECT_FALSE(Function::global("assert")());
        EXPECT_EQ(log.faults.size(), 1u);
        EXPECT_TRUE(log.contains("Lua ERROR: "));
    }
    // The handler is a global of the Lua state, so it is taken out again at the end.
    EXPECT_TRUE(runString("collectgarbage() assert(watch[1] == nil) __G__TRACKBACK__ = nil"));
}

TEST_F(Script, ModulesComeThroughTheSearchPathsAndTheFilter) {
    test::writeFile("shipped/lua/a/b.lua", "return 'shipped'");
    // The filter turns each file round before Lua reads it, so this becomes "return 'updated'".
    // The folder comes first in the search paths and so hides the shipped copy; a.b is looked up
    // as lua/a/b.lua.
    test::writeFile("updated/lua/a/b.lua", "'detadpu' nruter");
    // Turned round, it begins with the escape byte by which Lua knows a precompiled chunk, and the
    // loader takes text only.
    test::writeFile("updated/lua/broken.lua", "\1JL\x1b");
    rt::files::setSearchPaths({test::tempDir() + "updated", test::tempDir() + "shipped"});
    setModuleFolder("lua/");
    setSourceFilter([](const std::string&, std::string& bytes) { std::ranges::reverse(bytes); });

    EXPECT_TRUE(runString("assert(require 'a.b' == 'updated')"));
    expectError("require 'nowhere'", "no file 'lua/nowhere.lua'");
    expectError("require 'broken'", "wrong mode");
}

TEST_F(Script, CanBuildAMapThatScrollsAndHasButtons) {
    ASSERT_TRUE(runString(R"(
        world = scene:addChild(Canvas.create())
        local button = world:addChild(Button.create())
        button:setSize(Size(100, 100))
        button:setPosition(Vec2(100, 100))
        button:onRelease(function(sender)
            sender:run(act.sequence { ease.sineOut(act.moveBy(0.1, Vec2(5, 0))), act.call(function(node)
                arrivedAt = node:position().x
                node:remove()
            end) })
        end)
        scene:addChild(TouchLayer.create(function(phase, touch)
            if phase == TouchPhase.Moved then world:setY(world:position().y + touch.delta.y) end
            return true
        end, 1)))"));
    rt::Input& input = rt::Input::shared();
    const auto stroke = [&](rt::Vec2 from, rt::Vec2 to) {
        input.touch(rt::TouchPhase::Began, 0, from, from);
        input.touch(rt::TouchPhase::Moved, 0, to, to);
        input.touch(rt::TouchPhase::Ended, 0, to, to);
    };
    // This stroke misses the button, so the touch layer moves the world up by 200 and the button
    // from y 100 to 300. The second stroke starts on it there and moves by 1, which still counts
    // as a release on the button and does not scroll. The button then glides from x 100 to 105 in
    // 0.1 s, notes its position and removes itself.
    stroke({400, 100}, {400, 300});
    stroke({100, 300}, {100, 301});
    test::runFor(0.3f);
    EXPECT_TRUE(runString(
        "assert(world:position().y == 200 and math.abs(arrivedAt - 105) < 0.01 and #world:children() == 0)"));
}

} // namespace
