#pragma once

#include <string>

// TODO(unbuilt)
class FirstGifts final {
public:
static void applyGift(const std::string&) {}
};
