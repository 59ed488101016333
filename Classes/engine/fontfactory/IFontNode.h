#pragma once

#include "runtime/scene/Node.h"

/// A node that shows a text.
class IFontNode : public rt::Node {
public:
    virtual void setText(const char* text) = 0;
};
