#pragma once

#include "game/components/panel/LayoutView.h"

/// A row of a `PersonList`: a card with somebody's photo. It takes no touches itself; the list tells it of
/// them.
class PersonCell : public rt::Node, protected LayoutView {
public:
    virtual void onPushDown();
    virtual void onRelease();
    virtual void onCancel();

    void setTouchCallback(std::function<void()> callback) { touchCallback = std::move(callback); }
    void touchEvent() const;

protected:
    /// `card` names the widget that looks pressed. Null when the layout or that widget is missing.
    DecorateButton* initWithLayout(const std::string& file, std::string_view card);
    /// In place of the one before.
    void showPhoto(std::string_view frame, const std::string& personId) const;

private:
    rt::ui::Widget* background = nullptr;
    std::function<void()> touchCallback;
};
