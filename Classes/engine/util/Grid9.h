#pragma once

#include "runtime/core/Geometry.h"

#include <array>
#include <vector>

namespace rt {
class Sprite;
class SpriteFrame;
class Texture;
} // namespace rt

/// Cuts pictures into pieces and lays pieces out. The sources must be stored upright and untrimmed.
///
/// Rectangles within a picture count down from its top left corner. The x and y of a target on the screen are
/// its top left corner too, with y growing upward as everywhere else.
namespace EngineUtil {

/// The order of all lists of nine.
enum Grid9Piece { TL, TC, TR, ML, C, MR, BL, BC, BR };
using Grid9Frames = std::array<rt::SpriteFrame*, 9>;

/// The widths of the outer columns and the heights of the outer rows.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Halves and quarters keep their place: sprites of them, put at one point by their top left corners, show
/// the whole again.
rt::SpriteFrame* extractTopBottom(const rt::SpriteFrame* frame, bool top);
rt::SpriteFrame* extractLeftRight(const rt::SpriteFrame* frame, bool left);
/// The chosen quarters, in the order of the arguments.
std::vector<rt::SpriteFrame*> extract4SpriteFrame(const rt::SpriteFrame* frame, bool tl, bool tr, bool bl,
                                                  bool br);

/// Cuts `source` around `inner`, which is relative to it.
Grid9Frames extractGrid9(rt::Texture* texture, rt::Rect source, rt::Rect inner);
Grid9Frames extractGrid9(const rt::SpriteFrame* frame, rt::Rect inner);

/// Nine sprites without a parent that fill `target`. The middle one covers `layout`, which counts right and
/// down from the target's top left corner.
std::vector<rt::Sprite*> grid9ScaleSprite(const Grid9Frames& frames, rt::Rect layout, rt::Rect target);
std::vector<rt::Sprite*> grid9ScaleSprite(rt::Texture* texture, rt::Rect source, rt::Rect inner,
                                          rt::Rect layout, rt::Rect target);
/// The same with the corners at their own size.
std::vector<rt::Sprite*> grid9ScaleSprite(rt::Texture* texture, rt::Rect source, rt::Rect inner,
                                          rt::Rect target);
std::vector<rt::Sprite*> grid9ScaleSprite(const rt::SpriteFrame* frame, Border border, rt::Rect target);

/// A sprite whose top left corner lies at the point.
rt::Sprite* hangSprite(rt::SpriteFrame* frame, rt::Vec2 topLeft);

} // namespace EngineUtil
