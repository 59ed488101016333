#pragma once

#include "runtime/script/Function.h"

/// Brings images into the texture cache in the background, one after another. It holds itself meanwhile.
class LuaAsyncImageLoader final : public rt::Object {
public:
    void add(const std::string& path);
    /// The function is given "start" and the first path, and then "loaded" and each path in turn.
    void start(rt::script::Function callback);

private:
    void loadNext();

    std::vector<std::string> paths;
    std::size_t position = 0;
    rt::script::Function function;
    bool loading = false;
};
