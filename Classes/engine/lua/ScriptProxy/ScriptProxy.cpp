/*
 * Keeps scene nodes by name and connects events to script functions. Button, keypad and animation
 * events go through handlers in one list, where a handler can be found by its function and is told
 * to stop listening when it is let go. Selectors from scene files go through a single separate
 * handler, which releaseMembers leaves in place.
 */
#include "engine/lua/ScriptProxy/ScriptProxy.h"

#include "engine/lua/ScriptProxy/LuaEventHandler.h"
#include "runtime/controls/ControlButton.h"
#include "runtime/controls/MenuItem.h"
#include "runtime/core/Log.h"

ScriptProxy::~ScriptProxy() {
    // Dropping a reference need not destroy a handler that something else still holds, so each has
    // to be told to stop.
    releaseMembers();
}

rt::Node* ScriptProxy::getNode(const std::string& name) const {
    const auto found = members.find(name);
    return found == members.end() ? nullptr : found->second.get();
}

std::string ScriptProxy::getMemberName(const rt::Node* node) const {
    // A node stored under several names is reported under the first of them in the map's sorted
    // order.
    for (const auto& [name, member] : members)
        if (member == node) return name;
    return {};
}

void ScriptProxy::releaseMembers() {
    // The list is emptied before the first handler is told, so a call back into the proxy cannot
    // change the sequence being walked.
    for (LuaEventHandler* handler : std::exchange(handlers, {})) handler->stopListening();
    members.clear();
}

void ScriptProxy::deliverChildren(rt::Node* from, rt::Node* to) {
    if (!from || !to) return;
    // Removing a child changes the list, hence the copy, whose references also keep the child
    // alive between its two parents.
    for (const rt::Ref<rt::Node>& child : std::vector(from->children())) {
        // Moving an ancestor of the target beneath it would close a loop in the tree.
        if (child->holds(to)) continue;
        child->remove();
        to->addChild(child);
    }
}

void ScriptProxy::handleButtonEvent(rt::ControlButton& control, const Function& function, int events) {
    // Buttons that are given the same function share one handler, so removing the function lets go
    // of it for all of them.
    LuaEventHandler* known = findHandler(function);
    (known ? *known : addHandler(function))
        .handleControlEvent(control, events != 0 ? events : rt::Control::Released);
}

void ScriptProxy::handleMenuEvent(rt::Node* item, const Function& function) {
    // The function is copied into the item itself. It never enters the list of handlers, so
    // removeFunction does not find it there.
    if (auto* menuItem = dynamic_cast<rt::MenuItem*>(item))
        menuItem->scriptHandler = [function](rt::MenuItem& sender) { function(sender.tag(), sender); };
}

void ScriptProxy::handleKeypad(const Function& function) {
    addHandler(function).handleKeypad();
}

void ScriptProxy::handleAnimationComplate(rt::SceneAnimator& manager, const Function& function) {
    addHandler(function).handleAnimationComplate(manager);
}

void ScriptProxy::removeHandler(LuaEventHandler* handler) {
    // Keeps the handler alive for stopListening after the list has dropped its reference. A null
    // handler, or one that is not in the list, is left alone.
    const rt::Ref<LuaEventHandler> held = handler;
    if (std::erase(handlers, handler) > 0) handler->stopListening();
}

void ScriptProxy::removeFunction(const Function& function) {
    removeHandler(findHandler(function));
}

void ScriptProxy::handleSelector(const Function& function) {
    setSelectorHandler(LuaEventHandler::create(function));
}

void ScriptProxy::setSelectorHandler(LuaEventHandler* handler) {
    selectorHandler = handler;
}

template <class... Args>
void ScriptProxy::runSelector(const Args&... args) {
    // The local reference keeps the handler alive should its function set another one while it
    // runs.
    if (const rt::Ref<LuaEventHandler> handler = selectorHandler; handler && handler->getFunction())
        handler->runLuaFunction(args...);
}

// A second node of the same name takes the place of the first.
void ScriptProxy::onAssignMemberVariable(const std::string& name, rt::Node* node) {
    if (name.empty() || !node)
        rt::log("ScriptProxy.onAssignMemberVariable() node (%s:%p) didn't saved.\n", name.c_str(),
                static_cast<void*>(node));
    else
        members[name] = node;
}

void ScriptProxy::connectMenuItem(rt::MenuItem& item, const std::string&) {
    // The item may outlive the proxy, so the callback is tied to the proxy's life. The selector's
    // name is not passed on; the function can tell items apart by the sender.
    item.onActivate = rt::whileAlive(this, [this](rt::MenuItem& sender) { runSelector(sender); });
}

void ScriptProxy::connectButton(rt::ControlButton& button, const std::string&, int events) {
    button.listen(this, events, [this](rt::ControlButton& sender, int event) { runSelector(sender, event); });
}

LuaEventHandler* ScriptProxy::findHandler(const Function& function) const {
    for (LuaEventHandler* handler : handlers)
        if (handler->getFunction() == function) return handler;
    return nullptr;
}

LuaEventHandler& ScriptProxy::addHandler(const Function& function) {
    return *handlers.emplace_back(LuaEventHandler::create(function));
}
