#pragma once

#include "runtime/ui/Panel.h"

namespace rt::ui {

/// A row of pages of its own size, one in view, turned by dragging more than half its width. It starts
/// touchable and clipping. A drag may begin on a widget inside, whose press it then cancels.
class PageView : public Panel {
public:
    PageView();

    /// The view has come to rest on another page.
    std::function<void()> onPageTurned;

    /// Appends a page, which gets the view's size and is anchored at its lower left corner.
    void addPage(Widget* page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Null when there is no such page.
    Widget* page(int index) const;

    /// The page in view, or the one that the view is sliding to.
    int currentPage() const { return current_; }
    /// Slides there. An index out of range does nothing.
    void scrollToPage(int index);
    /// Shows the page at once, without `onPageTurned`.
    void jumpToPage(int index);

    void update(float dt) override;
    void onEnter() override;

protected:
    /// How far to the right of its resting place the current page lies.
    float pageShift() const { return shift_; }
    /// Moves the pages by `delta`, but the first and last no further than `extension` past their resting
    /// places. Returns false when that stopped them.
    bool movePagesWithin(float delta, float extension);

    /// A step of a drag; false when the pages have reached an end.
    virtual bool scrollPages(float delta) { return movePagesWithin(delta, 0); }
    virtual void onPagePressed(Vec2 /*worldPoint*/) {}
    /// Chooses the page to rest on.
    virtual void onPageReleased(Vec2 worldPoint);

    void followTouch(TouchPhase phase, const Touch& touch, Widget& target) override;
    void onResized() override;
    void onChildRemoved(Node& child) override;
    Widget* copyKind() const override;
    void cloneChildrenInto(Widget& copy) const override;

private:
    void placePages();

    std::vector<Widget*> pages_;
    int current_ = 0;
    int reported_ = 0; ///< The page on which the view last rested.
    float shift_ = 0;
    bool dragging_ = false;
};

} // namespace rt::ui
