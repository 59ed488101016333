#pragma once

#include "runtime/controls/SceneReader.h"
#include "runtime/scene/Layer.h"

struct lua_State;
class LuaEventHandler;

namespace rt {
class SceneAnimator;
namespace script {
class Function;
}
} // namespace rt

/// Registers the runtime's extension classes and this folder's script library as globals. Returns 1.
int luaopen_ScriptProxy(lua_State* L);

/// Stands in for a script as the owner of scene files: keeps their named nodes, and the handlers that pass
/// events to its functions. A handler that it lets go of is told nothing more.
class ScriptProxy final : public rt::Layer, private rt::SceneOwner {
public:
    using Function = rt::script::Function;
    using Members = std::map<std::string, rt::Ref<rt::Node>>;

    ~ScriptProxy() override;

    /// Null for a missing or malformed file.
    rt::Node* readScene(const std::string& file) { return rt::readScene(file, this); }
    /// Null, or empty, when there is none.
    rt::Node* getNode(const std::string& name) const;
    std::string getMemberName(const rt::Node* node) const;
    const Members& getMemberVariables() const { return members; }
    /// Drops the nodes and the handlers.
    void releaseMembers();

    /// Moves all children, in order; their actions stop. One that holds `to` stays.
    void deliverChildren(rt::Node* from, rt::Node* to);

    /// No events mean the release inside the button.
    void handleButtonEvent(rt::ControlButton& control, const Function& function, int events);
    /// The function is given the item's tag and the item. Anything but a menu item is ignored.
    void handleMenuEvent(rt::Node* item, const Function& function);
    void handleKeypad(const Function& function);
    void handleAnimationComplate(rt::SceneAnimator& manager, const Function& function);
    void removeHandler(LuaEventHandler* handler);
    void removeFunction(const Function& function);

    /// The handler that hears of every selector in the scene files.
    void handleSelector(const Function& function);
    LuaEventHandler* getSelectorHandler() const { return selectorHandler; }
    void setSelectorHandler(LuaEventHandler* handler);

private:
    void onAssignMemberVariable(const std::string& name, rt::Node* node) override;
    void connectMenuItem(rt::MenuItem& item, const std::string& selector) override;
    void connectButton(rt::ControlButton& button, const std::string& selector, int events) override;

    template <class... Args>
    void runSelector(const Args&... args);
    LuaEventHandler* findHandler(const Function& function) const;
    LuaEventHandler& addHandler(const Function& function);

    Members members;
    std::vector<rt::Ref<LuaEventHandler>> handlers;
    rt::Ref<LuaEventHandler> selectorHandler;
};
