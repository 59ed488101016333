#pragma once

#include "runtime/scene/Layer.h"

// TODO(unbuilt)
class TestLayer final : public rt::Layer {
public:
static TestLayer* create() { return rt::make<TestLayer>(); }
};
