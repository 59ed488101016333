#pragma once

#include "runtime/scene/Layer.h"

// TODO(unbuilt)
class Setting final : public rt::Layer {
public:
static Setting* createTitleSetting() { return rt::make<Setting>(); }
void setCommunityState(bool) {}
void playEnterAction() {}
};
