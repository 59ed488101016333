#pragma once

#include "engine/extensions/MSlider.h"
#include "runtime/ui/ScrollView.h"

/// Keeps a vertical list and a slider in step, both ways. The scheduler holds it until `destroy`.
class ListSlider final : public rt::Object {
public:
    ListSlider();

    void setListSlider(rt::ui::ScrollView* newList, MSlider* newSlider);
    void destroy();

private:
    void update();
    void onSliderChanged();

    rt::Weak<rt::ui::ScrollView> list;
    rt::Ref<MSlider> slider;
    bool busy = false; ///< One side is moving the other, which must not answer.
};
