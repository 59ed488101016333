/*
 * Pictures its colour with an armature whose movements are named by colour number, either held on
 * the first frame or played through.
 */
#include "game/grid/Jellyfish.h"

#include "engine/util/ActionFactory.h"
#include "runtime/armature/Armature.h"

Jellyfish::Jellyfish(GridType type, rt::Armature* armature)
    : ItemGrid(type, armature), colour(GridCode::units(type)) {
    play2RestMotion();
}

// The movement is started first, because the frame to hold belongs to it.
void Jellyfish::play2RestMotion() {
    play3SelectMotion();
    getItem()->animation().goToFrame(0, false);
}

void Jellyfish::play3SelectMotion() {
    playOnce(std::to_string(colour));
}

void Jellyfish::play4ClearMotion() {
    playVanish();
}

void Jellyfish::play5DropMotion() {
    playSquash(ActionFactory::getFullDropEndAction);
}

void Jellyfish::playDropOn() {
    playSquash(ActionFactory::getFullDropBeginAction);
}
