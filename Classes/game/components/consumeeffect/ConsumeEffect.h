#pragma once

#include "runtime/core/Geometry.h"

// TODO(unbuilt)
class ConsumeEffect final {
public:
static void showCash(int, rt::Vec2) {}
};
