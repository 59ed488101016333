#pragma once

#include "runtime/ui/PageView.h"

/// A page view whose first and last page can be dragged some way past their resting places.
class UIPageViewNoLoop : public rt::ui::PageView {
public:
    void setBoundaryExtension(float points) { boundaryExtension = points; }

protected:
    bool scrollPages(float delta) override { return movePagesWithin(delta, boundaryExtension); }

private:
    float boundaryExtension = 0;
};
