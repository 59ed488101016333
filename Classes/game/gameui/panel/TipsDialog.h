#pragma once

#include "game/components/panel/LayoutView.h"
#include "runtime/scene/Layer.h"

/// A speech bubble that grows around a title and a text. Any touch takes it away, and goes on to its target.
class TipsDialog final : public rt::Layer, private LayoutView {
public:
    static TipsDialog* create() { return rt::create<TipsDialog>(); }
    static TipsDialog* createTipsDialog(int touchPriority, const std::string& title, const std::string& text,
                                        rt::Vec2 anchor, int arrowKind, float labelWidth);

    bool init();
    void set(const std::string& title, const std::string& text, rt::Vec2 anchor, int touchPriority,
             int arrowKind, float labelWidth);

    bool onTouchBegan(const rt::Touch& touch) override;

private:
    void fitAround(rt::Size title, rt::Size text);
    void keepInWindow();

    rt::ui::Widget* titleLabel = nullptr;
    rt::ui::Widget* textLabel = nullptr;
    rt::ui::Widget* background = nullptr;
    rt::ui::Widget* arrow = nullptr;
};
