#include "AppDelegate.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/DataManager.h"
#include "engine/util/MUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/main/MainApplication.h"
#include "game/sdk/Tracker.h"
#include "runtime/assets/Files.h"
#include "runtime/audio/Audio.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"

AppDelegate::~AppDelegate() {
    MUtil::release();
    MainApplication::destroyApp();
}

void AppDelegate::setUpRuntime() {
    using Fit = rt::Director::Fit;
    rt::Director::shared().setDesignSize(Config::designSize,
                                         Config::isDesignRateGreater() ? Fit::FixedWidth : Fit::FixedHeight);
    rt::files::setSearchPaths({Config::ResourceDir});
    // The fonts and the title are asked for in a burst and drawn at once; until the title is ready, their
    // pictures are decoded side by side while the rest is built. The user interface turns this off once its
    // resources are in.
    rt::TextureCache::shared().setDecodesAhead(true);
}

bool AppDelegate::onLaunch() {
    setUpRuntime();
    MainApplication::sharedApp()->start(MainApplication::StartEvent::FirstStart);
    return true;
}

void AppDelegate::onBackground() {
    rt::Director::shared().stopAnimation();
    rt::Audio::shared().pauseMusic();
    AppEvent::fire(AppEvent(AppEvent::Background));
}

void AppDelegate::onForeground() {
    rt::Director::shared().startAnimation();
    if (MainApplication::isInited()) {
        if (MainApplication::sharedApp()->getDataManager()->getPlayMusic())
            SoundHelper::getInstance()->resumeBGM(true);
        Tracker::onAccess();
    }
    AppEvent::fire(AppEvent(AppEvent::Foreground));
}
