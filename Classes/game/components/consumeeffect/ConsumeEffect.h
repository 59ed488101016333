#pragma once

#include "runtime/core/Geometry.h"

#include <string>

/// Floats an amount up from the place where it was spent.
class ConsumeEffect final {
public:
    static ConsumeEffect* getInstance();

    static void showCash(int amount, rt::Vec2 worldPoint);
    static void showCoin(int amount, rt::Vec2 worldPoint);
    static void showStringFlyEffect(const std::string& text, rt::Vec2 worldPoint);
};
