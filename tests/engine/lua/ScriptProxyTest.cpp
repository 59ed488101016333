/*
 * Runs Lua snippets against the script binding inside the shared interpreter state and checks the
 * outcome from C++. A snippet reports by passing words to the Lua function hear, and the C++ side
 * collects them with heard(), which also clears them, so the order of runs, simulated touches and
 * reads matters. Other checks are assertions inside the snippets, drawn pixels and captured log
 * lines. A second fixture builds on the first and adds a table view whose answers come from Lua
 * globals that a test may change between reloads.
 */
#include "engine/lua/ScriptProxy/ScriptProxy.h"

#include "desktop/servers/LoopbackServers.h"
#include "runtime/assets/Files.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/script/Binding.h"
#include "runtime/script/Script.h"
#include "tests/support/Finger.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace test;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

class ScriptLibrary : public testing::Test {
protected:
    void SetUp() override {
        // The folders, the library and the global scene must all be in place before the first
        // snippet, which already calls ScriptProxy and fills the globals that the tests use.
        rt::files::setPackageRoot(tempDir());
        rt::files::setWritableDir(tempDir() + "data");
        writePng("red.png", 100, 100, red);
        luaopen_ScriptProxy(L);
        rt::script::Table(L).set("scene", startScene());
        // Words go through tostring because a bare nil would store nothing in the list: a handler
        // called without an event has to show up as "nil".
        run(R"(proxy = ScriptProxy.create():retain()
               heard = {}
               function hear(word) heard[#heard + 1] = tostring(word) end)");
    }
    // A value left on the Lua stack, by the binding or by a test, fails here. C++ code in a test
    // that pushes something therefore has to pop it.
    void TearDown() override { EXPECT_EQ(lua_gettop(L), 0); }

    static void run(std::string_view code) { EXPECT_TRUE(rt::script::runString(code)) << code; }
    /// Runs the game's configuration, for its message handler.
    static void useTheGameHandler() {
        const std::string scripts = buildDir() + "pack/debug/res/lua-src/";
        // The module folder is set only while the configuration runs, then cleared, so that the
        // test's own snippets do not run with the game's folder.
        rt::script::setModuleFolder(scripts);
        EXPECT_TRUE(rt::script::runFile(scripts + "config.lua"));
        rt::script::setModuleFolder("");
    }
    /// What the script has heard since it was last asked.
    static std::string heard() {
        // The list is joined before it is replaced, so each call returns just the words since the
        // last one. A "?" means that the call gave no string, which keeps it apart from "", where
        // nothing was heard.
        run("function report() local all = table.concat(heard, ' ') heard = {} return all end");
        return rt::script::Function::global("report").call<std::string>().value_or("?");
    }

    lua_State* L = rt::script::state();
};

// Each key is the name that the message must contain, and each call passes a missing or wrong
// argument. pcall turns the raised error into a message, and find searches plainly, so the dots in
// the names match only dots.
TEST_F(ScriptLibrary, AWrongArgumentRaisesAnErrorThatNamesTheFunction) {
    run(R"(for name, call in pairs {
        ["ScriptProxy.getNode"] = function() proxy:getNode({}) end,
        ["ScriptProxy.deliverChildren"] = function() proxy:deliverChildren(scene, 3) end,
        ["ScriptProxy.handleKeypad"] = function() proxy:handleKeypad("f") end,
        ["LuaTableView.setScrollOffset"] = function() LuaTableView.setScrollOffset(scene, 1) end,
        ["LuaAsyncImageLoader.add"] = function() LuaAsyncImageLoader.add(1) end,
        ["fileContentsForPath"] = function() fileContentsForPath() end,
    } do
        local ok, message = pcall(call)
        assert(not ok and message:find("error in function '" .. name .. "'.", 1, true), message)
        assert(not message:find("#f"))
    end)");
}

TEST_F(ScriptLibrary, ASceneFileHandsOverItsMembersSelectorsAndSequences) {
    writeFile("menu.xml", R"(<scene><node>
        <menuItem name="item" member="item" selector="a" image="red.png" x="100" y="100" tag="7"/>
        <button member="button" selector="b" image="red.png" x="300" y="100"/></node>
        <sequence name="rise" duration="1"><track node="item" property="y">
            <key time="0" value="100"/><key time="1" value="500"/></track></sequence></scene>)");
    // The animation starts before the taps. The picture is 100 high, so the item is still under a
    // finger at its starting place while the first moments of the track pass.
    run(R"(root = scene:addChild(proxy:readScene("menu.xml"))
        proxy:handleSelector(function(sender, event) hear(proxy:getMemberName(sender)) hear(event) end)
             :handleMenuEvent(proxy:getNode("item"), hear)
             :handleAnimationComplate(SceneAnimator.of(root), function(_, name) hear(name) end)
        SceneAnimator.of(root):play("rise"))");
    finger::tap({100, 100});
    finger::tap({300, 100});
    // The item's tap reaches two handlers: the selector handler hears the member name and no
    // event, then the menu handler hears the tag 7. The button has only a selector, which passes
    // its name and an event number.
    EXPECT_EQ(heard(), "item nil 7 button 32");
    runFor(0.5f);
    // Half of the one-second track from 100 to 500 puts the item at 300. The next 0.6 seconds take
    // it past the end, which is when the name of the sequence is heard.
    EXPECT_EQ(drawScene().at(100, 300), red);
    runFor(0.6f);
    EXPECT_EQ(heard(), "rise");

    // The sequence is played again to its end after the members are released, so silence shows
    // that the handlers went with them and not that nothing happened.
    run(R"(SceneAnimator.of(root):play("rise") proxy:releaseMembers() assert(not proxy:getNode("item")))");
    runFor(1.1f);
    EXPECT_EQ(heard(), "");

    const LogCapture log;
    // The member is declared on the node that encloses the unknown element, so this also checks
    // that a failed read leaves no half-registered names behind.
    writeFile("bad.xml", "<scene><node member='half'><teapot/></node></scene>");
    run(R"(assert(proxy:readScene("bad.xml") == nil and proxy:getNode("half") == nil))");
    EXPECT_TRUE(log.contains("bad.xml"));
}

TEST_F(ScriptLibrary, ARemovedFunctionHearsNoMoreButtonsOrKeys) {
    // The function removes itself while it is being called, and both buttons share it. The first
    // tap is heard and the second, on the other button, is not. The loop steps by 200, which gives
    // buttons at 100 and 300.
    run(R"(function once(_, event) hear(event) proxy:removeFunction(once) end
        for x = 100, 300, 200 do
            local button = scene:addChild(ControlButton.create("", "red.png"))
            button:setPosition(Vec2(x, 100))
            proxy:handleButtonEvent(button, once, 0)
        end
        proxy:handleKeypad(hear))");
    finger::tap({300, 100});
    finger::tap({100, 100});
    rt::Input::shared().key(rt::Key::Menu);
    run("proxy:removeKeypadHandler(hear)");
    rt::Input::shared().key(rt::Key::Back);
    EXPECT_EQ(heard(), "32 2");
}

TEST_F(ScriptLibrary, NodesSurviveAMoveToAnotherParent) {
    run(R"(from, to = scene:addChild(Node.create()), scene:addChild(Node.create())
        for i = 1, 4 do from:addChild(Sprite.create("red.png"), 0, i):setX(200 * i) end)");
    // After a frame only the parents still hold the sprites, so a move that let go of a child
    // before the new parent took it would lose the child.
    runFrames(1);
    run(R"(proxy:deliverChildren(from, to)
        for _, child in ipairs(to:children()) do hear(child:tag()) end
        assert(touchedNodesChild(to, 410, 10, "Sprite"):tag() == 2 and not touchedNodesChild(to, 300, 10))
        from:setPosition(Vec2(30, 0))
        local moved = UIUtil.changeParent(to:childWithTag(1), from, 5, 0)
        hear(moved:position().x) hear(moved:tag()))");
    // The sprites are 100 wide and centred on 200, 400, 600 and 800, so 410 hits the second and
    // 300 falls in a gap. The last move keeps the place on screen: 200 in a parent at 0 becomes
    // 170 in a parent at 30. The old tag does not come along.
    EXPECT_EQ(heard(), "1 2 3 4 170 -1");

    // A node cannot go below itself: what holds the target stays where it is.
    run(R"(local deep = to:childWithTag(3):addChild(Node.create())
        proxy:deliverChildren(to, deep)
        hear(#to:children()) hear(#deep:children())
        hear(UIUtil.changeParent(to, deep, 0, 0):parent() == scene))");
    // Children 2, 3 and 4 were left, and the target sits inside 3. So 2 and 4 move, 3 remains, and
    // the request to put the parent below its own descendant leaves it in the scene.
    EXPECT_EQ(heard(), "1 2 true");
}

class ScriptTable : public ScriptLibrary {
protected:
    void SetUp() override {
        ScriptLibrary::SetUp();
        // The three counters are globals so that later snippets can change or read them. A nil
        // count makes numberOfCells raise an error, and made counts only cells created because no
        // recycled one was offered. Events without an answer are heard, and the list is emptied
        // last to drop those from the construction.
        run(R"(count, made, failures = 2, 0, 0
            local answers = {
                numberOfCells = function()
                    if count then return count end
                    failures = failures + 1
                    error "oops"
                end,
                cellSize = function() return Size(100, 100) end,
                cellAtIndex = function(_, recycled)
                    if recycled then return end
                    made = made + 1
                    return ListCell.create()
                end,
            }
            view = scene:addChild(LuaTableView.createWithHandler(LuaEventHandler.create(function(event, _, a, b)
                if answers[event] then return answers[event](a, b) end
                hear(event == "cellTouched" and "touched" .. a:index() or event)
            end), Size(400, 400)))
            heard = {})");
    }
};

TEST_F(ScriptTable, TellsTapsFromDragsAndRecyclesCells) {
    finger::tap({50, 250});
    // Cells are 100 high and run down from the top of a 400 high view, so y = 250 lies in the
    // second one, index 1. The drag below starts in index 0 and ends without a touched event.
    EXPECT_EQ(heard(), "cellHighlight cellTouchBegan touched1 cellUnhighlight");
    finger::swipe({50, 350}, {50, 330}, 1);
    EXPECT_EQ(heard(), "cellHighlight cellTouchBegan scroll scroll cellUnhighlight cellTouchEnded");

    run("count = 20 view:reloadData()");
    finger::swipe({50, 10}, {50, 390}, 2);
    runFor(3);
    // Twenty cells are 2000 high, which leaves 1600 to scroll. The drag covers 380 and coasting
    // does the rest. Without recycling, made would grow with each cell passed instead of staying
    // at 6 or less.
    run("assert(view:offset().y == 0 and view:cellAt(19) and not view:cellAt(0) and made <= 6, made)");

    // Each failed call is logged once: by the call itself, or by the game's message handler under it.
    const auto failedReload = [this] {
        const LogCapture log;
        // The script asserts at least one failure because an empty list of faults would satisfy
        // Each without showing anything.
        run("count, failures = nil, 0 view:reloadData() assert(not view:cellAt(19) and failures > 0)");
        rt::script::pushGlobal(L, "failures");
        EXPECT_EQ(log.faults.size(), static_cast<std::size_t>(lua_tointeger(L, -1)))
            << "a line for each call";
        lua_pop(L, 1);
        return log.faults;
    };
    run("__G__TRACKBACK__ = nil");
    EXPECT_THAT(failedReload(), Each(AllOf(StartsWith("[LUA ERROR] "), HasSubstr("oops"))));
    useTheGameHandler();
    EXPECT_THAT(failedReload(),
                Each(AllOf(StartsWith("Lua ERROR: "), HasSubstr("oops"), HasSubstr("stack traceback"))));
    // The handler is a global of the interpreter, so it is taken away again to keep it from later
    // snippets.
    run("__G__TRACKBACK__ = nil");
}

TEST_F(ScriptTable, ShowsItsBarWhenItIsLongAndMovesItWithAScrollNode) {
    run(R"(bar, track = NineGrid.create("red.png"), NineGrid.create("red.png")
        bar:setSize(Size(10, 90))
        view:setScrollBar(bar):setScrollTrack(track):setScrollOffset(-3):reloadData()
        assert(not bar:isVisible() and not track:isVisible())
        count = 8
        view:reloadData()
        heard = {}
        hear(bar:position().x) hear(bar:position().y) hear(bar:size().height) hear(track:position().x))");
    // Two cells fill 200 of 400 and need no bar, while eight fill 800. The track ends at 400 - 3 =
    // 397 and is 100 wide, so its middle is 347, and a bar 10 wide centred there ends at 352.
    EXPECT_EQ(heard(), "352 0 190 397");
    run(R"(view:setScrollNode(Node.create()):setOffset(Vec2(0, -200))
        heard = {}
        hear(bar:position().y) hear(track:position().y))");
    // With the content moved by -200, the track sits at 200, which cancels the move and keeps it
    // still in the view. The bar lies 100 above that.
    EXPECT_EQ(heard(), "300 200");

    run(R"(view:setDirection(PanView.Horizontal) view:reloadData()
        assert(view:cellAt(2):position().x == 200 and track:position().y == 397))");
}

TEST_F(ScriptLibrary, ATableSurvivesAnswersOfTheWrongKind) {
    const LogCapture log;
    run(R"(dead = ListCell.create())");
    // Nothing holds the cell but a script variable, so after this frame the variable refers to a
    // node that is gone. It is the last of the wrong answers, and the test passes if the swipe and
    // the frames run through.
    runFrames(1);
    run(R"(for _, answer in ipairs {7, "text", {}, true, scene, dead} do
        scene:addChild(LuaTableView.createWithHandler(LuaEventHandler.create(function(event)
            if event == "cellSize" and answer ~= 7 then return Size(50, 50) end
            return answer
        end), Size(100, 100)))
    end)");
    finger::swipe({50, 20}, {50, 90}, 3);
    runFor(1);
}

TEST_F(ScriptLibrary, AFixedEmitterLeavesWhenItsTimeIsUp) {
    // Only a weak reference is kept, so it turns false once the scene lets go of the emitter. A
    // duration of -1 never ends by itself, which leaves the removal to fixParticle.
    const rt::Weak emitter = rt::make<rt::ParticleSystem>();
    emitter->settings().duration = -1;
    rt::script::Table(L).set("emitter", emitter.get());
    run("scene:addChild(emitter) UIUtil.fixParticle(scene, 0.5, 0.1, true)");
    runFor(0.4f);
    EXPECT_TRUE(emitter);
    runFor(0.4f);
    EXPECT_FALSE(emitter);
}

TEST_F(ScriptLibrary, LoadsImagesFilesAndAddresses) {
    writePng("b.png", 4, 4);
    writeFile("notes/a.txt", "text");
    // The script releases the loader right after starting it, yet the remaining results must still
    // arrive. The empty name in the middle is passed over without a word.
    run(R"(assert(fileContentsForPath(copyAssetFileToData("notes/a.txt", "")) == "text" and not isFileExist("none"))
        LuaAsyncImageLoader.new():add("red.png", "", "b.png"):start(function(what, path) hear(what .. ":" .. path) end):release())");
    runFrames(5);
    EXPECT_EQ(heard(), "start:red.png loaded:red.png loaded:b.png");

    run(R"(LuaEventHandler.create():handleAddImageAsync("b.png", function(_, texture) hear(texture:size().width) end))");
    runFrames(2);
    run(R"(LuaEventHandler.create():handleHttpRequest(HttpRequest.create("http://127.0.0.1:1/"),
        function(response, handler) hear(response.succeeded) hear(isAlive(handler)) end))");
    runFrames(2);
    EXPECT_EQ(heard(), "4 false true");

    writeFile("photos/1.png", "bytes");
    const desktop::LoopbackServers servers(tempDir() + "accounts", tempDir());
    rt::script::Table(L).set("address", servers.url() + "/photos/1.png");
    run(R"(LuaEventHandler.create():handleHttpRequest(HttpRequest.create(address),
        function(response) hear(response.status) hear(response.body) end))");
    runFrames(2);
    EXPECT_EQ(heard(), "200 bytes");
}

TEST_F(ScriptLibrary, ActionsCallBackAndTurnTheEye) {
    run(R"(card = scene:addChild(Sprite.create("red.png"))
        card:setPosition(Vec2(200, 200))
        card:run(CameraEyeAction.create(0.5, true, {x = math.sqrt(3), y = 0, z = 0}))
        card:run(LuaCallFuncInterval.create(0.5, function(step) if step == "start" or step == 1 then hear(step) end end)))");
    runFor(0.6f);
    EXPECT_EQ(heard(), "start 1");
    // An eye moved aside by the root of 3 for each 1 of depth looks from 60 degrees. The cosine of
    // 60 degrees is 0.5, so the width of 100 shrinks to 50 around x = 200 and the height stays
    // 100.
    EXPECT_EQ(drawScene().litBounds(), rt::Rect(175, 150, 50, 100)) << "seen from 60 degrees aside";
}

TEST_F(ScriptLibrary, OutlinesCopiesAndShadesNodes) {
    run(R"(label = scene:addChild(Label.create("H", "", 60)) label:setPosition(Vec2(200, 200)))");
    const rt::Rect plain = drawScene().litBounds();
    run("scene:addChild(UIUtil.createStroke(label, 4, Color(0x00ff00)), -1)");
    const Picture outlined = drawScene();
    EXPECT_NEAR(outlined.litBounds().x, plain.x - 4, 1);
    EXPECT_NEAR(outlined.litBounds().maxY(), plain.maxY() + 4, 1);
    // The left edge of an H is a straight upright, so at mid height the pixel just outside it must
    // belong to the outline. The stroke is added at -1 to lie behind the label.
    EXPECT_EQ(outlined.at(plain.x - 1, plain.centre().y), green);

    run(R"(scene:removeChildren()
        local group = Node.create()
        group:addChild(Sprite.create("red.png")):setPosition(Vec2(400, 400))
        group:addChild(Label.create("copied", "", 20))
        local copy = scene:addChild(UIUtil.copyNode(group, true))
        UIUtil.fixLabel(copy, 2, true, nil, function(fixed) hear(fixed:text()) hear(fixed:scale()) end)
        UIUtil.setShaderForKey("blue", Program.standardVertexShader, "void main() { gl_FragColor = vec4(0, 0, 1, 1); }")
        UIUtil.setShaderWithChildren(copy, UIUtil.shaderForKey("blue"))
        scene:addChild(ShapeNode.create()):addDot(Vec2(600, 600), 20, Color(0x00ff00)))");
    // The size factor of 2 comes back as a scale of 1/2. The group itself never enters the scene,
    // so the blue pixel checked below can only come from the copy's child, which shows that the
    // shader reached it.
    EXPECT_EQ(heard(), "copied 0.5");
    const Picture picture = drawScene();
    EXPECT_EQ(picture.at(400, 400), blue);
    EXPECT_EQ(picture.at(610, 610), green);
}

} // namespace
