// The animal that was matched last, and how many moves in a row have matched it.

#include "game/components/missionUI/GameMainLayer.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "game/components/missionUI/ComboLayer.h"
#include "game/data/Mission.h"
#include "game/grid/ItemFactroy.h"
#include "game/grid/ItemGrid.h"
#include "runtime/armature/Armature.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Label.h"

namespace {

constexpr const char* noPicture = "graphResources/empty.png";
constexpr float panelScale = 0.9f;
constexpr float captionScale = 0.8f;
constexpr float captionY = -3;
constexpr float animalScale = 0.7f;
constexpr int sparksZ = 10;
constexpr unsigned shortestCombo = 2;

} // namespace

void GameMainLayer::addComboPanel() {
    rt::Node* holder = widget("comboAnimal_img");
    // `comboPanel` then stays null, and that one pointer stands for the sparks and the combo layer
    // too, which are made further down.
    if (!holder) return;
    setImage("comboAnimal_img", noPicture);

    comboPanel = AnimationHelper::loadArmature("uianimation/missionUI/comboPanel.ExportJson");
    comboPanel->setScale(panelScale);
    holder->addChild(comboPanel);

    auto* caption = rt::make<rt::ui::Label>();
    caption->setScale(captionScale);
    caption->setY(captionY);
    Font::createWithLanguageKey(caption, FontType::FONT_OUTLINE_BLUE, "MissionUI_last");
    // The caption takes the place of the bone's own display, and so follows the bone when the
    // panel plays.
    ImageUtil::changeDisplay(comboPanel->bone("2"), 0, caption, false);

    comboSparks = rt::ParticleSystem::fromFile("partical/combo_1.plist");
    // Kept silent until a combo calls restart().
    comboSparks->stop();
    holder->addChild(comboSparks, sparksZ);
    holder->addChild(comboLayer = ComboLayer::create());
}

void GameMainLayer::onCombeAnimalChanged() {
    if (!comboPanel) return;
    // The picture follows each change, even when no combo results. A count of 1 only swaps the
    // animal, while a count of 3 also plays the panel and the sparks and floats up "x3".
    showComboAnimal(mission().getComboGridType());

    const unsigned count = mission().getComboCount();
    if (count < shortestCombo) return;
    comboPanel->animation().play(0);
    comboSparks->restart();
    comboLayer->play(static_cast<int>(count));
}

void GameMainLayer::showComboAnimal(GridType animal) {
    if (animal == GridCode::none) return setImage("comboAnimal_img", noPicture);
    ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(animal);
    // When no item can be made, the previous animal stays in place and `comboAnimal` still refers
    // to it.
    if (!item) return;
    item->setScale(animalScale);
    ImageUtil::changeDisplay(comboPanel->bone("1"), 0, item, false);
    // A weak reference, so the layer doesn't prolong the item's life. randPlayComboAnimalAction()
    // tests it first and does nothing if the item has gone or none was ever shown.
    comboAnimal = item;
}

void GameMainLayer::randPlayComboAnimalAction() {
    if (comboAnimal) comboAnimal->play3SelectMotion();
}
