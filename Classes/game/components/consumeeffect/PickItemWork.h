#pragma once

#include "runtime/ui/Canvas.h"

namespace rt::ui {
class Image;
}

/// One reward on its way: the image drops to the middle of the window, waits for a touch or for two seconds,
/// and flies to the target. The work then removes itself.
class PickItemWork final : public rt::ui::Canvas {
public:
    /// `onArrive` runs once, also when the work is removed before the image has arrived.
    bool init(rt::Node* target, rt::ui::Image* image, std::string text, std::function<void()> onArrive);
    void onExit() override;

private:
    rt::Action* getDropAction();
    rt::Action* getFlyAction();
    void showText();
    void fly();
    void arrive();

    rt::Ref<rt::Node> target;
    rt::ui::Image* image = nullptr;
    std::string text;
    std::function<void()> onArrive;
};
