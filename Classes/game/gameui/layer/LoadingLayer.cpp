/*
 * Plays a looping animation above a half-transparent shade that covers the window, and still puts
 * up the shade when the animation can't be had.
 */
#include "game/gameui/layer/LoadingLayer.h"

#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/Director.h"

namespace {

// Keeps the animation above the shade, which is added after it with the default order.
constexpr int armatureZ = 5;
constexpr int shadeOpacity = 128;

} // namespace

bool LoadingLayer::init() {
    PanelBase::init();
    closeOnBack = false;
    setLayoutOffset({0, 0});
    const rt::Size window = rt::windowSize();

    AnimationHelper::loadArmatureInfo("uianimation/startloading/loading.ExportJson");
    if (rt::Armature* armature = AnimationHelper::getArmature("loading")) {
        armature->animation().play(0, {.loop = rt::Playback::looped});
        armature->setPosition(window.centre());
        addChild(armature, armatureZ);
    }

    // Twice the window and moved back by half of it, so a window 640 wide is covered from -320 to
    // 960.
    auto* shade = rt::make<rt::ColorLayer>(rt::black, shadeOpacity, window * 2);
    shade->setPosition(-window.centre());
    shade->setTouchEnabled(true);
    addChild(shade);
    return true;
}
