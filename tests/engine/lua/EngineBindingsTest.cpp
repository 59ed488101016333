/*
 * Runs Lua snippets against the engine's bindings and lets them judge the results with assert,
 * which makes runString() return false on a failure. SetUp() publishes the started scene to the
 * scripts as "scene". Lua globals such as events and delegate carry state from one snippet to the
 * next, while the C++ side runs the frames in between.
 */
#include "runtime/armature/Armature.h"
#include "runtime/script/Binding.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

using rt::script::runString;

class EngineBindings : public testing::Test {
protected:
    void SetUp() override {
        test::createApp();
        rt::script::Table(L).set("scene", test::startScene());
    }

    lua_State* L = rt::script::state();
};

TEST_F(EngineBindings, ADelegateHearsEveryEventDespiteErrorsUntilItIsReleased) {
    // The callback counts first and raises an error afterwards, so a count of 3 shows that an
    // error does not stop later events. The retain() keeps the delegate alive until the script
    // releases it.
    ASSERT_TRUE(runString(R"(
        events = 0
        spinner = scene:addChild(Armature:create("load/loading3.ExportJson", "loading3"))
        delegate = AnimationDelegate:create(function(armature, type, movement, self)
            if armature == spinner and self == delegate then events = events + 1 end
            error "oops"
        end):retain()
        spinner:getAnimation():setMovementEventCallFunc(delegate)
        spinner:getAnimation():playByIndex(0, -1, 10, 1))"));
    const test::LogCapture log;
    test::runFrames(25);
    EXPECT_TRUE(log.contains("oops"));
    // A failed callback must not leave its message or arguments on the Lua stack.
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_TRUE(runString("assert(events == 3, events) delegate:release()"));
    // The count is reset one frame after the release, so an event from that frame does not matter.
    test::runFrames(1);
    EXPECT_TRUE(runString("events = 0"));
    test::runFrames(25);
    EXPECT_TRUE(runString("assert(events == 0)"));
}

TEST_F(EngineBindings, ALayoutLoadsInTheBackground) {
    // Lua's own error function serves as the callback of the first call and would raise if it were
    // called.
    ASSERT_TRUE(runString(R"(
        assert(AsyncNode:loadLayoutUI("", error) == AsyncNode.FileNotFound)
        AsyncNode:loadLayoutUI("quitMission.ExportJson", function(node, loader)
            scene:addChild(node)
            loader:releaseImages()
        end))"));
    test::runFor(1);
    EXPECT_TRUE(runString("assert(scene:find('ok_btn'):isTouchable())"));
}

TEST_F(EngineBindings, ForgiveAMissingObjectButNotAWrongText) {
    // Calls without an object, or with one of the wrong type, give nil, 0 or false, but a number
    // where text belongs raises an error. The last argument of find turns patterns off, because
    // the dot in a name would match any character.
    EXPECT_TRUE(runString(R"(
        assert(Armature.getAnimation() == nil and ArmatureAnimation.getMovementCount(scene) == 0)
        assert(Sprite.setFile() == false and Platform.networkAvailiable() == 1)
        assert(UIPageViewEx:create():setBoundarySpeed():size().width == 684)
        assert(Language:getValue("Game_title") == "Tidewyn" and Language.get("other", 1) == nil)
        assert(type(Language.get("regionReward", 1).cash) == "number")
        SoundHelper.playEffect()
        for name, call in pairs { ["SoundHelper.playEffect"] = SoundHelper.playEffect,
                                  ["Language.getValue"] = Language.getValue, ["Language.get"] = Language.get } do
            local ok, message = pcall(call, 3)
            assert(not ok and message:find("#ferror in function " .. name, 1, true))
        end)"));
}

} // namespace
