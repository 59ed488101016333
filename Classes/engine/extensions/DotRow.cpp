/*
 * Grows or shrinks a list of child sprites and spaces them about the node's origin; resizing alone
 * places nothing.
 */
#include "engine/extensions/DotRow.h"

void DotRow::setDotCount(int count) {
    while (dotCount() < count) addChild(dots.emplace_back(rt::make<rt::Sprite>()));
    while (dotCount() > count && !dots.empty()) {
        dots.front()->remove();
        dots.erase(dots.begin());
    }
}

// Three dots at a spacing of 50 land at -50, 0 and 50.
void DotRow::placeDots() {
    for (int i = 0; i < dotCount(); ++i)
        dots[i]->setX(static_cast<float>(2 * i + 1 - dotCount()) * spacing / 2);
}
