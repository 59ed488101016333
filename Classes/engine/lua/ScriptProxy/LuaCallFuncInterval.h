#pragma once

#include "runtime/scene/Action.h"
#include "runtime/scene/Node.h"
#include "runtime/script/Function.h"

/// Calls a script function with "start" and the node, and then in every frame with the progress and the node.
class LuaCallFuncInterval final : public rt::Action {
public:
    LuaCallFuncInterval(float seconds, rt::script::Function callback)
        : Action(seconds), function(std::move(callback)) {}

    Action* clone() const override { return rt::make<LuaCallFuncInterval>(duration(), function); }
    void begin(rt::Node& node) override { function("start", node); }
    void apply(rt::Node& node, float progress) override { function(progress, node); }

private:
    rt::script::Function function;
};
