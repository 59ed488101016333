#pragma once

#include "runtime/controls/PanView.h"

class CustomedScrollView;

using CustomedScrollViewDirection = rt::PanView::Direction;

class CustomedScrollViewDelegate {
public:
    virtual ~CustomedScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(CustomedScrollView* view) = 0;
    virtual void scrollViewDidZoom(CustomedScrollView* view) = 0;
};

/// A scroll view whose fling has a top speed and slows down and bounces back on each axis apart. The outer
/// `margin` points of its content lie beyond the limits: they show only while it is pulled that far.
class CustomedScrollView : public rt::PanView {
public:
    static CustomedScrollView* create();
    static CustomedScrollView* create(rt::Size viewSize, int margin = 0);
    bool init() { return initWithViewSize({200, 200}, 0); }
    bool initWithViewSize(rt::Size viewSize, int edgeMargin);

    /// Not held; may be null.
    void setDelegate(CustomedScrollViewDelegate* value) { delegate = value; }

    rt::Node* getContainer() const { return container(); }
    void setViewSize(rt::Size viewSize) { setSize(viewSize); }
    rt::Rect getViewRect() const { return viewRect(); }
    bool isNodeVisible(const rt::Node* node) const { return shows(*node); }

    /// With the margins.
    rt::Size getContentSize() const { return contentSize; }
    void setContentSize(rt::Size size);
    rt::Vec2 minContainerOffset() const { return minOffset(); }
    rt::Vec2 maxContainerOffset() const { return {0, 0}; }
    void updateInset();

    rt::Vec2 getContentOffset() const { return offset(); }
    /// At once it goes at most a margin beyond the limits. Animated, it moves only a view that bounces.
    void setContentOffset(rt::Vec2 target, bool animated = false);
    void setContentOffsetInDuration(rt::Vec2 target, float seconds);
    void setOffset(rt::Vec2 target) override { moveWithin(target, static_cast<float>(margin)); }

    float getZoomScale() const { return zoom(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds) { zoomOver(seconds, scale); }

    /// The fastest fling on each axis, in points a frame; 0 is no limit.
    rt::Size getMaxSlideDistance() const { return maxSlideDistance; }
    void setMaxSlideDistance(rt::Size distance) { maxSlideDistance = distance; }

    /// Children scroll with the content and are placed by their lower left corner.
    void addChild(rt::Node* node);
    void addChild(rt::Node* node, int z);
    void addChild(rt::Node* node, int z, int tag);
    /// Places the node from the limits' corner, not the margin's.
    void addChildToContainer(rt::Node* node, int z);
    void removeChild(rt::Node* node, bool cleanup = true);
    /// These would take the container away, so they do nothing.
    void removeChildWithTag(int) {}
    void removeChildren() {}

    /// Holds the actions and timers of the content and of its children.
    void pause() { setContentPaused(true); }
    void resume() { setContentPaused(false); }

    /// 0 when there is none.
    int getScriptHandler(int kind) const;
    void registerScriptHandler(int handler, int kind) { scriptHandlers[kind] = handler; }
    void unregisterScriptHandler(int kind) { scriptHandlers.erase(kind); }

protected:
    /// Moves at once, to at most `slack` beyond the limits.
    void moveWithin(rt::Vec2 target, float slack);

private:
    enum Axis { X = 0, Y = 1 };
    enum class RelocateCmd { Horizontal = 0, Vertical = 1, Finished = 2 };
    enum class RelocateState { Horizontal = 0, Vertical = 1, Both = 2, OneFinished = 3, Idle = 4 };

    void onScrolled() override;
    void onZoomed() override;
    void fling(rt::Vec2 velocity) override;
    void decelerate(Axis axis);
    void relocateContainer(Axis axis);
    void changeRelocateState(RelocateCmd command);
    void onAnimatedScrollEnded();
    void setContentPaused(bool paused);

    CustomedScrollViewDelegate* delegate = nullptr;
    rt::Ref<rt::Node> innerNode;
    rt::Size contentSize;
    rt::Size maxSlideDistance;
    rt::Vec2 minInset{0, 0};
    rt::Vec2 scrollDistance{0, 0};
    std::map<int, int> scriptHandlers;
    int margin = 0;
    RelocateState relocateState = RelocateState::Idle;
};
