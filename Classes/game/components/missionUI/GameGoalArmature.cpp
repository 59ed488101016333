/*
 * Lends out flash armatures and takes them back, loading a new one only when none is idle. The
 * pool is shared by all counters, and the count kept by use() and unUse() decides when the idle
 * ones are dropped.
 */
#include "game/components/missionUI/GameGoalArmature.h"

#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"

namespace {

constexpr rt::Vec2 flashPosition{-1, -2};
constexpr float flashScale = 1.1f;

auto& idleFlashes = *new std::vector<rt::Ref<rt::Armature>>;
int counters = 0;

} // namespace

void GameGoalArmature::use() {
    ++counters;
}

void GameGoalArmature::unUse() {
    if (--counters <= 0) idleFlashes.clear();
}

rt::Armature* GameGoalArmature::getCollectArmature() {
    if (idleFlashes.empty()) {
        rt::Armature* flash =
            AnimationHelper::loadArmature("uianimation/collectanimation/collectanimation.ExportJson");
        flash->setPosition(flashPosition);
        flash->setScale(flashScale);
        return flash;
    }
    rt::Armature* flash = idleFlashes.back();
    // Popping gives up the pool's reference, so the flash is held first, until the caller has
    // given it a parent.
    flash->holdForFrame();
    idleFlashes.pop_back();
    flash->setVisible(true);
    return flash;
}

void GameGoalArmature::returnCollectArmature(rt::Armature* flash) {
    flash->setVisible(false);
    idleFlashes.emplace_back(flash);
}
