#include "EntryPoints.h"

#include "AppDelegate.h"
#include "runtime/core/Notifications.h"
#include "runtime/render/Gpu.h"
#include "runtime/scene/Director.h"

#include <utility>

namespace tidewyn {
namespace {

AppDelegate* delegate = nullptr;

} // namespace

void nativeInit(int width, int height) {
    if (delegate) {
        rt::gpu::contextCreated();
        rt::notifications::post("event_come_to_foreground");
        return;
    }
    rt::Director::shared().setFrameSize({width, height});
    delegate = new AppDelegate;
    delegate->onLaunch();
}

void enterBackground() {
    AppDelegate::onBackground();
}

void enterForeground() {
    AppDelegate::onForeground();
}

void shutDown() {
    // The screens go first, since they may look at the player's data as they leave.
    rt::Director::shared().shutDown();
    delete std::exchange(delegate, nullptr);
}

} // namespace tidewyn
