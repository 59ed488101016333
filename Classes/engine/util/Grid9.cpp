/*
 * Cuts frames into halves, quarters or nine pieces, and builds sprites that stretch nine pieces
 * over a target. The shorter forms of `grid9ScaleSprite` lead into the longer ones: a border
 * becomes an inner rectangle, that gives a layout, `extractGrid9` makes the frames, and the form
 * that takes frames places them. Pieces are numbered row by row from the top left.
 */
#include "engine/util/Grid9.h"

#include "runtime/render/SpriteFrame.h"
#include "runtime/scene/Sprite.h"

#include <cmath>

namespace EngineUtil {
namespace {

/// The four lines that divide a length into three.
using Cuts = std::array<float, 4>;

rt::Rect truncated(rt::Rect rect) {
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

// Piece 5 has column 5 % 3 = 2 and row 5 / 3 = 1: the right end of the middle row.
rt::Rect pieceOf(const Cuts& columns, const Cuts& rows, int piece) {
    const int col = piece % 3;
    const int row = piece / 3;
    return {columns[col], rows[row], columns[col + 1] - columns[col], rows[row + 1] - rows[row]};
}

/// One cell of the frame's division into equal columns and rows.
rt::SpriteFrame* extractPart(const rt::SpriteFrame* frame, int cols, int rows, int col, int row) {
    const rt::Rect whole = frame->rect();
    // Whole-number division, so a remainder belongs to no cell: 101 pixels in two columns give 50
    // each.
    const rt::Size size{static_cast<int>(whole.width) / cols, static_cast<int>(whole.height) / rows};
    const rt::Vec2 shift = size.extent() * rt::Vec2(col, row);
    return rt::make<rt::SpriteFrame>(frame->texture(), rt::Rect{whole.origin() + shift, size},
                                     rt::Vec2{shift.x, -shift.y}, size);
}

} // namespace

rt::SpriteFrame* extractTopBottom(const rt::SpriteFrame* frame, bool top) {
    return extractPart(frame, 1, 2, 0, top ? 0 : 1);
}

rt::SpriteFrame* extractLeftRight(const rt::SpriteFrame* frame, bool left) {
    return extractPart(frame, 2, 1, left ? 0 : 1, 0);
}

std::vector<rt::SpriteFrame*> extract4SpriteFrame(const rt::SpriteFrame* frame, bool tl, bool tr, bool bl,
                                                  bool br) {
    const bool wanted[] = {tl, tr, bl, br};
    std::vector<rt::SpriteFrame*> quarters;
    // Only the wanted quarters are stored, so an index in the result depends on the flags: with
    // just `tr` and `br`, the first entry is the top right.
    for (int i = 0; i < 4; ++i)
        if (wanted[i]) quarters.push_back(extractPart(frame, 2, 2, i % 2, i / 2));
    return quarters;
}

Grid9Frames extractGrid9(rt::Texture* texture, rt::Rect source, rt::Rect inner) {
    // The inner edges count from the source's own corner. With start 10, length 30 and an inner
    // part from 8 to 22.5, the cuts are 10, 18, 33 and 40: both outer parts are whole, and the
    // middle takes up the fraction.
    const auto cut = [](float start, float length, float innerStart, float innerEnd) {
        return Cuts{start, start + std::trunc(innerStart), start + length - std::trunc(length - innerEnd),
                    start + length};
    };
    const Cuts columns = cut(source.x, source.width, inner.x, inner.maxX());
    const Cuts rows = cut(source.y, source.height, inner.y, inner.maxY());

    Grid9Frames frames;
    for (int piece = TL; piece <= BR; ++piece)
        frames[piece] = rt::make<rt::SpriteFrame>(texture, pieceOf(columns, rows, piece));
    return frames;
}

Grid9Frames extractGrid9(const rt::SpriteFrame* frame, rt::Rect inner) {
    return extractGrid9(frame->texture(), frame->rect(), inner);
}

std::vector<rt::Sprite*> grid9ScaleSprite(const Grid9Frames& frames, rt::Rect layout, rt::Rect target) {
    layout = truncated(layout);
    target = truncated(target);
    // `layout` is the middle cell, measured from the target's top left corner; the outer cells get
    // what is left up to the target's edges.
    const Cuts columns{0, layout.x, layout.maxX(), target.width};
    const Cuts rows{0, layout.y, layout.maxY(), target.height};

    std::vector<rt::Sprite*> sprites;
    for (int piece = TL; piece <= BR; ++piece) {
        const rt::Rect area = pieceOf(columns, rows, piece);
        // Rows count downwards while positions grow upwards, so `target.y` is the top edge and the
        // row's offset is subtracted.
        rt::Sprite* sprite = hangSprite(frames[piece], {target.x + area.x, target.y - area.y});
        sprite->setScale(area.size().extent() / frames[piece]->rect().size().extent());
        sprites.push_back(sprite);
    }
    return sprites;
}

std::vector<rt::Sprite*> grid9ScaleSprite(rt::Texture* texture, rt::Rect source, rt::Rect inner,
                                          rt::Rect layout, rt::Rect target) {
    return grid9ScaleSprite(extractGrid9(texture, source, inner), layout, target);
}

std::vector<rt::Sprite*> grid9ScaleSprite(rt::Texture* texture, rt::Rect source, rt::Rect inner,
                                          rt::Rect target) {
    // The outer parts keep their source size and the middle takes the whole difference. For a
    // source 30 wide, an inner part of 10 at 10 and a target of 100, the middle becomes 80 wide,
    // which leaves 10 on the right.
    const rt::Rect layout{inner.x, inner.y, inner.width + target.width - source.width,
                          inner.height + target.height - source.height};
    return grid9ScaleSprite(texture, source, inner, layout, target);
}

std::vector<rt::Sprite*> grid9ScaleSprite(const rt::SpriteFrame* frame, Border border, rt::Rect target) {
    const rt::Rect source = frame->rect();
    const rt::Rect inner{border.left, border.top, source.width - border.left - border.right,
                         source.height - border.top - border.bottom};
    return grid9ScaleSprite(frame->texture(), source, inner, target);
}

rt::Sprite* hangSprite(rt::SpriteFrame* frame, rt::Vec2 topLeft) {
    rt::Sprite* sprite = rt::Sprite::fromFrame(frame);
    // This anchor makes the position mean the sprite's top left corner, so scaling it later
    // extends it to the right and down.
    sprite->setAnchor({0, 1});
    sprite->setPosition(topLeft);
    return sprite;
}

} // namespace EngineUtil
