#pragma once

#include "engine/util/CellOutline.h"
#include "runtime/core/Object.h"

#include <array>
#include <vector>

namespace rt {
class Sprite;
class SpriteFrame;
} // namespace rt

/// Makes the sprites that fill the set cells of a grid and draw the outer half of a border around them.
/// The frame picture is the border of one cell, and the background picture has the size of a cell.
class DrawFrameHelper final {
public:
    /// Rows from the top.
    using Cells = std::vector<std::vector<bool>>;

    DrawFrameHelper(rt::Size frameSize, rt::Size backgroundSize);
    void init(const rt::SpriteFrame* frame, rt::SpriteFrame* background);

    /// Returns all sprites made so far, borders before backgrounds; (0, 0) is the drawing's lower left
    /// corner. Unless `whole`, the grid's outer ring is only context: it gets no background and no outward
    /// border.
    std::vector<rt::Sprite*> refresh(const Cells& cells, bool whole);

private:
    using Frame = rt::Ref<rt::SpriteFrame>;

    void drawBorder(const CellOutline& outline, CellOutline::Cell cell, bool whole);
    void drawEdgeLine(const CellOutline::Edge& edge);
    void drawOutsideAngle(CellOutline::Turn turn);
    void drawInnerAngle(CellOutline::Turn turn);
    void drawCellsBackground(const CellOutline& outline, bool whole);
    rt::Sprite* addPiece(rt::SpriteFrame* frame, rt::Vec2 topDown);

    BorderLayout layout;
    std::array<std::vector<Frame>, 4> outsideCornerFrames;
    std::array<Frame, 4> insideCornerFrames;
    std::array<Frame, 4> edgeFrames;
    Frame backgroundFrame;
    float totalHeight = 0;
    std::vector<rt::Sprite*> sprites;
};

namespace EngineUtil {

/// The sprites of a `DrawFrameHelper`, without a parent.
std::vector<rt::Sprite*> createDrawFrame(const DrawFrameHelper::Cells& cells, const rt::SpriteFrame* frame,
                                         rt::SpriteFrame* background, bool whole);
/// Also reports the area inside the outer ring or, with `whole`, only the size of the entire drawing.
std::vector<rt::Sprite*> createDrawFrame(rt::Rect& area, const DrawFrameHelper::Cells& cells,
                                         const rt::SpriteFrame* frame, rt::SpriteFrame* background,
                                         bool whole);

} // namespace EngineUtil
