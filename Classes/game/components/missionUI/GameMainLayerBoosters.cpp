// The spotlight on the board while a booster waits for its cell.

#include "game/components/missionUI/GameMainLayer.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/util/AnimationHelper.h"
#include "game/components/missionUI/BlackClipLayer.h"
#include "game/components/missionUI/BoosterBar.h"
#include "game/main/GameManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"

namespace act = rt::act;

namespace {

constexpr int targetedUseCount = 2;
constexpr float raisedScale = 0.7f;
constexpr float loweredScale = 0.45f;
constexpr float raiseSeconds = 0.3f;
constexpr float lowerSeconds = 0.2f;

} // namespace

void GameMainLayer::addBoosterSpotlight() {
    rt::Node* holder = widget("effect_img");
    // The spotlight, the glow and the picture are made together or not at all, so
    // onSelectBooster() needs to test only `spotlight`. Their depths of 1, 2 and 3 put the glow
    // over the darkness and the picture over both.
    if (!holder) return;
    holder->addChild(spotlight = BlackClipLayer::create(), 1);

    chosenGlow = AnimationHelper::loadArmature("uianimation/plusFive/bugsteptwo.ExportJson");
    chosenGlow->setVisible(false);
    holder->addChild(chosenGlow, 2);
    holder->addChild(chosenBooster = rt::Sprite::fromFrameName("graphResources/empty.png"), 3);
}

void GameMainLayer::onSelectBooster(bool selected, GridType booster) {
    if (!spotlight) return;
    if (!selected) {
        // Harmless when no booster is raised, which hideBottom() relies on, as it comes here
        // without asking.
        GameManager::shared()->removeSelectBoosterAction();
        spotlight->hideBlack();
        // Ends a raise that may still be under way, which would pull the scale the other way.
        chosenBooster->stopActions();
        chosenBooster->run(act::sequence({act::scaleTo(lowerSeconds, loweredScale), act::hide()}));
        chosenGlow->setVisible(false);
        chosenGlow->animation().stop();
        return;
    }
    // Only goods with a use count of 2 get the spotlight; for others the call ends here and
    // changes nothing.
    if (Application::shared()->getLanguage()->getGoods(booster).useCount != targetedUseCount) return;

    // Starts the board's own action and takes from it the rectangle to leave clear, so it must run
    // before the darkness is shown. removeSelectBoosterAction() above is its counterpart.
    spotlight->setClipRect(GameManager::shared()->playSelectBoosterAction());
    spotlight->showBlack();

    // The bar answers in world points. The picture and the glow share the spotlight's parent, so
    // one converted point serves both.
    const rt::Vec2 place = spotlight->parent()->worldToLocal(boosterBar->getBoosterPosition(booster));
    chosenBooster->setPosition(place);
    // The booster's number picks the picture: 7 gives "graphResources/bigBooster/7.png".
    chosenBooster->setFrameName(rt::format("graphResources/bigBooster/%d.png", booster));
    chosenBooster->stopActions();
    chosenBooster->run(act::sequence({act::show(), act::scaleTo(raiseSeconds, raisedScale)}));
    chosenGlow->setPosition(place);
    chosenGlow->setVisible(true);
    chosenGlow->animation().play(0, {.loop = rt::Playback::looped});
}

void GameMainLayer::unSelectBooster(GridType booster) {
    // The board's spotlight and the bar's button are separate, and both have to be released.
    onSelectBooster(false, booster);
    boosterBar->unSelectBooster(booster);
}

void GameMainLayer::forbidPayItem(GridType booster) {
    boosterBar->forbidPayItem(booster);
}

void GameMainLayer::activePayItem(GridType booster) {
    boosterBar->activePayItem(booster);
}
