#pragma once

#include "runtime/ui/Canvas.h"
#include "tests/support/Finger.h"

#include <gmock/gmock.h>

/// A running canvas, and a diary of what its widgets are told.
class Stage : public testing::Test {
protected:
    Stage() { scene->addChild(canvas); }

    /// A touchable widget that writes its presses, releases and cancels into the diary.
    rt::ui::Widget* addBox(rt::Node& parent, const std::string& name, rt::Rect box, int z = 0) {
        auto* widget = rt::make<rt::ui::Widget>();
        widget->setSize(box.size());
        widget->setPosition(box.centre());
        widget->setTouchable(true);
        widget->onPress = [=, this] { diary.push_back(name + " press"); };
        widget->onRelease = [=, this] { diary.push_back(name + " release"); };
        widget->onCancel = [=, this] { diary.push_back(name + " cancel"); };
        parent.addChild(widget, z);
        return widget;
    }

    /// The entries since the last call, joined by commas.
    std::string told() {
        std::string joined;
        for (const std::string& entry : std::exchange(diary, {}))
            joined += (joined.empty() ? "" : ", ") + entry;
        return joined;
    }

    rt::Node* scene = test::startScene();
    rt::Ref<rt::ui::Canvas> canvas = rt::make<rt::ui::Canvas>();
    std::vector<std::string> diary;
};
