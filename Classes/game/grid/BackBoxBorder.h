#pragma once

#include "engine/util/CellOutline.h"
#include "runtime/scene/Node.h"

#include <array>
#include <string>
#include <vector>

namespace rt {
class SpriteFrame;
}

/// The frame that follows the outline of the board's cells, and the chequered background under them. All
/// pieces come from one sheet, so they draw as one batch.
class BackBoxBorder final : public rt::Node {
public:
    /// Rows from the top; not 0 where a cell exists.
    using Mask = std::vector<std::vector<int>>;
    using Contours = std::vector<std::vector<rt::Vec2>>;

    /// The image size is that of "outside.png" and "inside.png" in the sheet `folder`/`sheet`.plist, which
    /// each frame one cell. `cellsAbove` draws the backgrounds over the frame. Null when a picture is
    /// missing.
    static BackBoxBorder* create(int imageWidth, int imageHeight, int cellWidth, int cellHeight,
                                 const std::string& folder, const std::string& sheet, unsigned capacity,
                                 bool cellsAbove);
    bool init(rt::Size image, rt::Size cell, const std::string& folder, const std::string& sheet, bool above);

    /// Adds the pieces for a mask to those that are there.
    void refresh(const Mask& mask);
    void clear();

    /// From the node's corner to the corner of the cells.
    int getOffsetX() const { return static_cast<int>(layout.border.width / 2); }
    int getOffsetY() const { return static_cast<int>(layout.border.height / 2); }

    void runFadeAction(float duration, bool fadeIn);

    /// The closed outlines of the current mission's board, in world space.
    const Contours& getContourPoint(bool recompute);
    /// From cell corners, counted from the top left.
    rt::Vec2 convertToUICoordina(float x, float y) const;

private:
    using Frames = std::array<rt::Ref<rt::SpriteFrame>, 4>;

    void drawBorder(const CellOutline& outline, CellOutline::Cell cell);
    void drawCellsBackground(const CellOutline& outline);
    rt::Node* addPiece(rt::SpriteFrame* frame, rt::Vec2 topDown);
    void calculateContourPoint();

    Frames sideFrames;
    Frames outsideAngleFrames;
    Frames innerAngleFrames;
    std::array<rt::Ref<rt::SpriteFrame>, 2> brickFrames;
    BorderLayout layout;
    bool cellsAbove = false;
    int rows = 0;
    Contours contourPoints;
};
