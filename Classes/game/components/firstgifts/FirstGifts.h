#pragma once

#include <string>

struct lua_State;

// TODO(unbuilt)
class FirstGifts final {
public:
    static void registerFirstGift(lua_State*) {}
    static void applyGift(const std::string&) {}
};
