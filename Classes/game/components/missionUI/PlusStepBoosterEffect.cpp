/*
 * Pops up the booster's picture while an armature plays the flying stars, and turns that
 * armature's frame events into star numbers for a callback. The constructor loads both parts
 * hidden and play starts them together. The callback is looked up at each event, so it must be set
 * before the first star lands.
 */
#include "game/components/missionUI/PlusStepBoosterEffect.h"

#include "engine/util/AnimationHelper.h"
#include "game/grid/ItemFactroy.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/Sprite.h"

namespace act = rt::act;

namespace {

constexpr rt::Vec2 source{29, -109};
constexpr float pictureScale = 1.5f;
constexpr float overshoot = 1.07f;
constexpr std::pair<std::string_view, int> starEvents[] = {{"star1", 1}, {"star2", 2}, {"star3", 3}};

} // namespace

PlusStepBoosterEffect::PlusStepBoosterEffect() {
    stars = AnimationHelper::loadArmature("uianimation/missionUI/plusStepBoosterStar.ExportJson");
    stars->setRotation(90);
    picture = rt::Sprite::fromFrameName(ItemFactroy::getItemPicName(GridCode::preGameAddStep));

    // The list type is spelled out because the two pointers differ in type and none could be
    // deduced.
    for (rt::Node* part : std::initializer_list<rt::Node*>{stars, picture}) {
        part->setPosition(source);
        part->setVisible(false);
        addChild(part);
    }
}

void PlusStepBoosterEffect::play() {
    AnimationHelper::playAnimation(
        {.armature = stars,
         .hideUntilStart = true,
         .index = 0,
         .onFrameEvent = [this](rt::Bone*, const std::string& event, int, int) { frameEvent(event); }});

    picture->setScale(0);
    picture->setVisible(true);
    // Grows to 1.07 * 1.5 = 1.605, settles at 1.5, waits and fades: about 1.4 s in all.
    picture->run(
        act::sequence({act::scaleTo(0.5f, overshoot * pictureScale), act::scaleTo(0.5f, pictureScale),
                       act::delay(0.2133333f), act::fadeOut(0.2f), act::hide()}));
}

void PlusStepBoosterEffect::frameEvent(const std::string& event) {
    for (const auto& [name, star] : starEvents)
        if (event == name && starCallback) starCallback(star);
}
