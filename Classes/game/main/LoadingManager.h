#pragma once

#include "engine/app/RootLayer.h"

#include <functional>

class LoadingLayer;

/// Shows the loading screen, and loads the groups of resources that the screens need.
class LoadingManager final : public RootLayer {
public:
    using Callback = std::function<void()>;

    static LoadingManager* shared();

    void showOnStartLoadLayer();
    void hideOnStartLoadLayer();

    /// What every screen needs, and then the current language's.
    void loadUIResource(Callback done);
    void loadGamemainSceneResource(int mission, Callback done);
    void loadLanguageResources(Callback done);

private:
    LoadingManager() = default;

    void onInit() override;

    rt::Weak<LoadingLayer> loadingLayer;
};
