#pragma once

#include "runtime/scene/Node.h"

struct FtueItem;

/// What a tutorial step says: its speech bubble, the mascot beside it, and its arrow.
class FtueDialog final : public rt::Node {
public:
    static FtueDialog* createFtueDialog(const FtueItem& step);

    bool init();
    void set(const FtueItem& step);

private:
    /// The boxes are those that the step asks for, y up.
    void addBubble(const rt::Rect& box, const std::string& text);
    void addMascot(const rt::Rect& box, int kind);
    void addArrow(rt::Vec2 position, int kind);
};
