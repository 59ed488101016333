#pragma once

#include "runtime/ui/Canvas.h"

/// A canvas that lets the touches on its widgets through to other handlers, unless told otherwise.
class UILayerEx final : public rt::ui::Canvas {
public:
    UILayerEx() { setTouchSwallowed(false); }

    void setTouchSwallowed(bool swallowed) { setSwallowsTouches(swallowed); }
};
