/*
 * Copies the list's offset to the slider as a percentage each frame, and a drag of the slider back
 * to the list.
 */
#include "engine/extensions/ListSlider.h"

namespace {

/// After the list has moved in this frame.
constexpr int updatePriority = 1;

} // namespace

ListSlider::ListSlider() {
    rt::Scheduler::shared().everyFrame(
        this, "update", [this](float) { update(); }, updatePriority);
}

void ListSlider::setListSlider(rt::ui::ScrollView* newList, MSlider* newSlider) {
    list = newList;
    slider = newSlider;
    if (slider) slider->setMovingListener(rt::whileAlive(this, [this] { onSliderChanged(); }));
}

void ListSlider::destroy() {
    rt::Scheduler::shared().cancelAll(this);
}

void ListSlider::update() {
    if (!list || !slider || busy) return;
    // The lowest offset is 0 percent and offset 0 is 100: with a range of -400, an offset of -100
    // gives 75.
    const float range = list->minOffset().y;
    slider->setPercent(range == 0 ? 0 : 100 - list->offset().y / range * 100);
}

void ListSlider::onSliderChanged() {
    if (!list || !slider || std::exchange(busy, true)) return;
    // The inverse of update: 75 percent of a range of -400 gives -100 again. The horizontal offset
    // is kept.
    list->setOffset({list->offset().x, list->minOffset().y * (1 - slider->getPercent() / 100)});
    busy = false;
}
