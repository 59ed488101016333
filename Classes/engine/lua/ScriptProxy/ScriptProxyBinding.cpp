/*
 * Makes the classes and helpers of the script library available to Lua as global tables, together
 * with the constants that scripts use. Functions go in through StrictTable, which checks their
 * arguments by their C++ types, apart from two raw Lua functions that read the stack themselves
 * and call its check by hand. Small lambdas adapt the C++ signatures: they turn arguments that a
 * script may leave out into default values, or set a handler's function before its work starts.
 * One entry point runs the binders in turn.
 */
#include "engine/lua/ScriptProxy/CameraEyeAction.h"
#include "engine/lua/ScriptProxy/LuaAsyncImageLoader.h"
#include "engine/lua/ScriptProxy/LuaCallFuncInterval.h"
#include "engine/lua/ScriptProxy/LuaEventHandler.h"
#include "engine/lua/ScriptProxy/LuaTableView.h"
#include "engine/lua/ScriptProxy/ScriptProxy.h"
#include "engine/lua/ScriptProxy/StrictTable.h"
#include "engine/lua/UIUtil.h"
#include "engine/util/FileUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/controls/ControlButton.h"
#include "runtime/controls/SceneAnimator.h"
#include "runtime/render/Program.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/scene/RenderTexture.h"
#include "runtime/script/Extensions.h"
#include "runtime/text/Label.h"

namespace {

using rt::Node;
using rt::script::Class;
using rt::script::Function;
using std::optional;
using std::string;

// The GL_ entries carry OpenGL's own values, written out in decimal: 9729 is 0x2601.
// PLATFORM_TARGET is a fixed 2, the value of PLATFORM_ANDROID, so a script that compares the two
// takes its Android branch.
constexpr std::pair<const char*, int> constants[] = {
    {"kLuaEventKeyBack", kLuaEventKeyBack},
    {"kLuaEventKeyMenu", kLuaEventKeyMenu},
    {"kLuaEventAppEnterBackground", kLuaEventAppEnterBackground},
    {"kLuaEventAppEnterForeground", kLuaEventAppEnterForeground},
    {"GL_LINEAR", 9729},
    {"GL_REPEAT", 10497},
    {"GL_NEAREST", 9728},
    {"GL_CLAMP_TO_EDGE", 33071},
    {"GL_TEXTURE", 5890},
    {"PLATFORM_UNKNOWN", 0},
    {"PLATFORM_IOS", 1},
    {"PLATFORM_ANDROID", 2},
    {"PLATFORM_WINDOWS", 3},
    {"PLATFORM_LINUX", 5},
    {"PLATFORM_MAC", 8},
    {"PLATFORM_TARGET", 2},
};

template <class T, class Base = rt::Object>
StrictTable strictClass(lua_State* L, const char* name) {
    // The temporary registers the class under its name, after which the strict table opens the
    // table of that name to fill it.
    Class<T, Base>{L, name};
    return StrictTable(L, name);
}

optional<string> copyAssetFileToData(const string& source, const string& target) {
    // The target is relative to the writable folder. An empty one keeps the source's relative
    // path, so "a/b.txt" lands in the folder "a" there.
    const string path = rt::files::writableDir() + (target.empty() ? source : target);
    const auto bytes = rt::files::read(source);
    // The asset is read before the folder is made, so a missing one leaves nothing behind on disk.
    if (!bytes) return std::nullopt;
    util::makeDir(rt::files::folderOf(path));
    // The script gets the full path of the copy, or no value when writing fails.
    return util::file::writeToPath(path, *bytes) == util::file::Done ? optional(path) : std::nullopt;
}

/// A handle is always of its object's own class, so the type name has nothing to add.
Node* touchedNodesChild(Node* node, int x, int y, optional<string> /*typeName*/) {
    if (!node) return nullptr;
    // Children's bounds are in the space of their parent, so the world point is converted once for
    // all of them.
    const rt::Vec2 point = node->worldToLocal({x, y});
    // Direct children alone are tested, in list order. Where two overlap, the earlier one is
    // returned.
    for (Node* child : node->children())
        if (child->bounds().contains(point)) return child;
    return nullptr;
}

void bindGlobals(lua_State* L) {
    for (const auto& [name, value] : constants) rt::script::Table(L).set(name, value);
    StrictTable(L)
        .def("isFileExist", rt::files::exists)
        .def("fileContentsForPath", rt::files::read)
        .def("copyAssetFileToData", copyAssetFileToData)
        .def("touchedNodesChild", touchedNodesChild);
}

void bindProxy(lua_State* L) {
    // Bound under two names below. Events that are left out become 0, which handleButtonEvent in
    // turn reads as the release inside the button.
    const auto handleControl = [](ScriptProxy& self, rt::ControlButton& control, Function function,
                                  optional<int> events) {
        self.handleButtonEvent(control, function, events.value_or(0));
    };
    // The name removeKeypadHandler leads to the same method as removeFunction: it looks for the
    // first handler with the given function and does not ask what that handler listens to.
    strictClass<ScriptProxy, rt::Layer>(L, "ScriptProxy")
        .def("create", [] { return rt::make<ScriptProxy>(); })
        .def("readScene", &ScriptProxy::readScene)
        .def("getNode", &ScriptProxy::getNode)
        .def("getMemberVariables", &ScriptProxy::getMemberVariables)
        .def("getMemberName", [](ScriptProxy& self, Node* node) { return self.getMemberName(node); })
        .def("releaseMembers", &ScriptProxy::releaseMembers)
        .def("deliverChildren", &ScriptProxy::deliverChildren)
        .def("handleButtonEvent", handleControl)
        .def("handleControlEvent", handleControl)
        .def("handleMenuEvent", &ScriptProxy::handleMenuEvent)
        .def("handleKeypad", &ScriptProxy::handleKeypad)
        .def("removeKeypadHandler", &ScriptProxy::removeFunction)
        .def("handleAnimationComplate", &ScriptProxy::handleAnimationComplate)
        .def("handleSelector", &ScriptProxy::handleSelector)
        .def("getSelectorHandler", &ScriptProxy::getSelectorHandler)
        .def("setSelectorHandler", &ScriptProxy::setSelectorHandler)
        .def("removeHandler", &ScriptProxy::removeHandler)
        .def("removeFunction", &ScriptProxy::removeFunction);
}

void bindHandler(lua_State* L) {
    using Self = LuaEventHandler;
    // A handler can be created without a function and be given one later, as the two request
    // functions below do.
    strictClass<Self, rt::Layer>(L, "LuaEventHandler")
        .def("create",
             [](optional<Function> function) { return Self::create(function.value_or(Function())); })
        .def("createAppHandler", Self::createAppHandler)
        .def("handleHttpRequest",
             [](Self& self, rt::script::HttpRequestObject& object, optional<Function> function) {
                 // The function is set before the request is handed over, so it is in place
                 // however soon the answer comes.
                 self.handle(function.value_or(Function()));
                 self.handleHttpRequest(object.request);
             })
        .def("handleAddImageAsync", [](Self& self, const string& path, Function function) {
            // Same order as for a request: first the function, then the loading that will call it.
            self.handle(function);
            self.handleAddImageAsync(path);
        });
    strictClass<LuaTableView, rt::ListView>(L, "LuaTableView")
        .def("createWithHandler", LuaTableView::createWithHandler)
        .def("reloadData", &LuaTableView::reloadData)
        .def("setScrollNode", &LuaTableView::setScrollNode)
        .def("setScrollBar", &LuaTableView::setScrollBar)
        .def("setScrollTrack", &LuaTableView::setScrollTrack)
        .def("setScrollOffset", &LuaTableView::setScrollOffset);
}

void bindActions(lua_State* L) {
    // The function is not optional here, so a call without one raises an error instead of making
    // an action that has nothing to call.
    strictClass<LuaCallFuncInterval, rt::Action>(L, "LuaCallFuncInterval")
        .def("create", [](float seconds, Function function) {
            return rt::make<LuaCallFuncInterval>(seconds, function);
        });
    strictClass<CameraEyeAction, rt::Action>(L, "CameraEyeAction")
        .def("create", [](float seconds, bool unaltered,
                          rt::Vec3 change) { return rt::make<CameraEyeAction>(seconds, unaltered, change); })
        .def("setStart", &CameraEyeAction::setStart);
}

// Takes any number of paths in one call, which is why it reads the stack itself. With two paths
// the stack holds three values, the loader at 1 and the paths at 2 and 3.
int addImages(lua_State* L) {
    const string function = "LuaAsyncImageLoader.add";
    StrictTable::require<LuaAsyncImageLoader>(L, 1, function);
    // At least one path is required. The later arguments are not checked: one that cannot be read
    // as a string is added as an empty path.
    StrictTable::require<string>(L, 2, function);
    for (int i = 2; i <= lua_gettop(L); ++i)
        rt::script::check<LuaAsyncImageLoader>(L, 1).add(rt::script::read<string>(L, i).value_or(""));
    // Leaves just the loader on the stack as the result, so that calls can be chained as with
    // StrictTable's functions.
    lua_settop(L, 1);
    return 1;
}

void bindImageLoader(lua_State* L) {
    // A raw Lua function goes in through the class itself, since StrictTable would check a fixed
    // list of parameter types.
    Class<LuaAsyncImageLoader>(L, "LuaAsyncImageLoader").def("add", addImages);
    StrictTable(L, "LuaAsyncImageLoader")
        .def("new",
             [L] {
                 auto* loader = rt::make<LuaAsyncImageLoader>();
                 // This call needs the Lua state, which is why the creator captures it.
                 rt::script::retainForScripts(L, loader);
                 return loader;
             })
        .def("start", &LuaAsyncImageLoader::start);
}

int setShaderForKey(lua_State* L) {
    constexpr int attributesIndex = 4;
    const string function = "UIUtil.setShaderForKey";
    // The checks come before the conversions below, because lua_tostring gives null for a value
    // that is neither a string nor a number, and a std::string must not be built from null.
    for (int i = 1; i < attributesIndex; ++i) StrictTable::require<string>(L, i, function);
    StrictTable::require<optional<std::vector<string>>>(L, attributesIndex, function);

    std::vector<string> attributes;
    // lua_next leaves a key and its value on the stack; popping one keeps the key for the next
    // step. Entries that are not strings are skipped, so {"a", 5, "b"} gives two names. Without a
    // table the list stays empty.
    if (lua_istable(L, attributesIndex))
        for (lua_pushnil(L); lua_next(L, attributesIndex); lua_pop(L, 1))
            if (lua_type(L, -1) == LUA_TSTRING) attributes.emplace_back(lua_tostring(L, -1));
    rt::script::push(
        L, UIUtil::setShaderForKey(lua_tostring(L, 1), lua_tostring(L, 2), lua_tostring(L, 3), attributes));
    return 1;
}

void bindUIUtil(lua_State* L) {
    rt::script::Table(L, "UIUtil").def("setShaderForKey", setShaderForKey);
    // Arguments that are left out get the value that the helper reads as "none": an empty font
    // name keeps the font, an empty function is not called, and a tag of 0 becomes no tag.
    StrictTable(L, "UIUtil")
        .def("createStroke", UIUtil::createStroke)
        .def("shaderForKey", UIUtil::shaderForKey)
        .def("setShaderWithChildren", UIUtil::setShaderWithChildren)
        .def("fixLabel",
             [](Node* node, float scale, bool recursive, optional<string> font, optional<Function> fixed) {
                 UIUtil::fixLabel(node, scale, recursive, font.value_or(""), fixed.value_or(Function()));
             })
        .def("fixParticle", UIUtil::fixParticle)
        .def("copyNode", UIUtil::copyNode)
        .def("duplicate", UIUtil::duplicate)
        .def("positionRelative",
             [](Node* node, Node* other) { return UIUtil::positionRelative(node, other); })
        .def("changeParent", [](Node* node, Node* parent, optional<int> z, optional<int> tag) {
            return UIUtil::changeParent(node, parent, z.value_or(0), tag.value_or(0));
        });
}

} // namespace

int luaopen_ScriptProxy(lua_State* L) {
    // Comes first because the classes below name Layer, ListView and Action as their bases, and
    // none of the binders here registers those.
    rt::script::bindExtensions(L);
    bindGlobals(L);
    bindProxy(L);
    bindHandler(L);
    bindActions(L);
    bindImageLoader(L);
    bindUIUtil(L);
    return 1;
}
