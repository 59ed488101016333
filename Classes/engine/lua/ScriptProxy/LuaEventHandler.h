#pragma once

#include "runtime/controls/ListView.h"
#include "runtime/script/Function.h"

namespace rt {
class ControlButton;
class SceneAnimator;
struct HttpRequest;
} // namespace rt

enum LuaEvent {
    kLuaEventKeyBack = 1,
    kLuaEventKeyMenu = 2,
    kLuaEventAppEnterBackground = 4,
    kLuaEventAppEnterForeground = 8
};

/// Passes the events of buttons, keys, scene animations, list views, requests and image loads to one script
/// function. A list view's events begin with their name; docs/toolkit.md lists them.
class LuaEventHandler final : public rt::Layer, public rt::ListView::Source {
public:
    static LuaEventHandler* create(rt::script::Function function = {});
    /// The application's one handler, with this function from now on.
    static LuaEventHandler* createAppHandler(rt::script::Function function);

    const rt::script::Function& getFunction() const { return function; }
    /// A missing function keeps the present one.
    void handle(rt::script::Function replacement);

    void handleControlEvent(rt::ControlButton& control, int events);
    void handleKeypad();
    void handleAnimationComplate(rt::SceneAnimator& manager);
    /// Ends what the three above have begun.
    void stopListening();

    /// Each holds the handler until it has answered.
    void handleHttpRequest(const rt::HttpRequest& request);
    void handleAddImageAsync(const std::string& path);

    /// Calls the function under the scripts' error handler, and leaves the stack as it was. Gives its result
    /// as an integer: a boolean is 0 or 1, any other value 1, and a failure 0.
    template <class... Args>
    int runLuaFunction(const Args&... args) const {
        const rt::script::StackGuard guard(rt::script::state());
        return call(args...) ? integerResult() : 0;
    }
    void sendCellEvent(const char* name, rt::ListView& list, rt::ListCell& cell,
                       const rt::Touch* touch) const;

    void onKey(rt::Key key) override;
    int cellCount(rt::ListView& list) override;
    rt::Size cellSize(rt::ListView& list, int index) override;
    rt::ListCell* cellFor(rt::ListView& list, int index) override;
    void onCellEvent(rt::ListView& list, rt::ListView::CellEvent event, rt::ListCell& cell) override;
    void onListScrolled(rt::ListView& list) override;
    void onListZoomed(rt::ListView& list) override;

private:
    /// Leaves the result on the stack.
    template <class... Args>
    bool call(const Args&... args) const {
        (rt::script::push(rt::script::state(), args), ...);
        return callWithPushed(sizeof...(Args));
    }
    bool callWithPushed(int arguments) const;
    static int integerResult();

    rt::script::Function function;
    std::vector<rt::Weak<rt::ControlButton>> controls;
    rt::Weak<rt::SceneAnimator> animationManager;
};
