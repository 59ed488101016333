#pragma once

#include "runtime/scene/Layer.h"

// TODO(unbuilt)
class Setting final : public rt::Layer {
public:
    static Setting* createTitleSetting() { return rt::make<Setting>(); }
    void setCommunityState(bool) {}
    void playEnterAction() {}
    static Setting* createMissionSetting() { return rt::make<Setting>(); }
    void playExitAction() {}
    static Setting* createMapSetting() { return rt::make<Setting>(); }
    void setShowCallback(std::function<void()>) {}
    void setHideCallback(std::function<void()>) {}
    rt::Rect getRect() const { return {}; }
};
