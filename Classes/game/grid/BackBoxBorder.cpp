/*
 * Builds the board's frame and floor out of sprites cut from one sheet. init cuts the pictures
 * into side and corner frames; refresh turns a mask into a CellOutline and hangs a piece for each
 * edge, corner and cell. The contour points take another path: they come from the current
 * mission's matrix, not from the mask, but use the row count that refresh stores.
 */
#include "game/grid/BackBoxBorder.h"

#include "Config.h"
#include "engine/util/Grid9.h"
#include "game/data/Mission.h"
#include "game/grid/SurroundAnime.h"
#include "game/main/MissionManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"

BackBoxBorder* BackBoxBorder::create(int imageWidth, int imageHeight, int cellWidth, int cellHeight,
                                     const std::string& folder, const std::string& sheet, unsigned,
                                     bool cellsAbove) {
    return rt::create<BackBoxBorder>(rt::Size{imageWidth, imageHeight}, rt::Size{cellWidth, cellHeight},
                                     folder, sheet, cellsAbove);
}

bool BackBoxBorder::init(rt::Size image, rt::Size cell, const std::string& folder, const std::string& sheet,
                         bool above) {
    // The border is what the picture has beyond its cell, both sides together: a picture 100 wide
    // with a cell of 70 gives 30, and getOffsetX then gives 15.
    layout = {cell, {image.width - cell.width, image.height - cell.height}};
    cellsAbove = above;

    auto& frames = rt::FrameCache::shared();
    if (!frames.addSheet(folder + "/" + sheet + ".plist")) return false;
    const rt::SpriteFrame* outsideImage = frames.require(folder + "/outside.png");
    const rt::SpriteFrame* insideImage = frames.require(folder + "/inside.png");
    brickFrames = {frames.require(folder + "/brick1.png"), frames.require(folder + "/brick2.png")};
    if (!outsideImage || !insideImage || !brickFrames[0] || !brickFrames[1]) return false;

    using namespace EngineUtil;
    const Grid9Frames outside = extractGrid9(outsideImage, layout.innerRect());
    const Grid9Frames inside = extractGrid9(insideImage, layout.innerRect());
    // drawBorder indexes these lists with the side and corner numbers of CellOutline, so they must
    // keep its order. They run clockwise, from the top and from the top left.
    sideFrames = {outside[TC], outside[MR], outside[BC], outside[ML]};
    outsideAngleFrames = {outside[TL], outside[TR], outside[BR], outside[BL]};
    // The inside image frames a hole, whose top left corner is the bottom right one of the cell there.
    innerAngleFrames = {inside[BR], inside[BL], inside[TL], inside[TR]};
    return true;
}

void BackBoxBorder::refresh(const Mask& mask) {
    const CellOutline outline(mask);
    // addPiece flips y with this count, so it has to be set before the first piece is added.
    rows = outline.rows();
    if (!cellsAbove) drawCellsBackground(outline);
    for (const CellOutline::Cell cell : outline.cells()) drawBorder(outline, cell);
    if (cellsAbove) drawCellsBackground(outline);
}

void BackBoxBorder::clear() {
    removeChildren();
}

void BackBoxBorder::drawBorder(const CellOutline& outline, CellOutline::Cell cell) {
    for (const CellOutline::Edge& edge : outline.edges(cell))
        addPiece(sideFrames[edge.side], layout.placeOf(edge))->setScale(layout.scaleOf(edge));
    for (const CellOutline::Turn turn : outline.outsideCorners(cell))
        addPiece(outsideAngleFrames[turn.corner], layout.placeOf(turn));
    for (const CellOutline::Turn turn : outline.innerCorners(cell))
        addPiece(innerAngleFrames[turn.corner], layout.placeOf(turn));
}

void BackBoxBorder::drawCellsBackground(const CellOutline& outline) {
    // The parity of row plus column makes the chequers: (0, 0) and (1, 1) get the first brick, (0,
    // 1) the second.
    for (const CellOutline::Cell cell : outline.cells())
        addPiece(brickFrames[(cell.row + cell.col) % 2], layout.placeOf(cell));
}

rt::Node* BackBoxBorder::addPiece(rt::SpriteFrame* frame, rt::Vec2 topDown) {
    rt::Sprite* piece = EngineUtil::hangSprite(frame, {topDown.x, layout.height(rows) - topDown.y});
    addChild(piece);
    return piece;
}

// Fades the pieces that are there now; one that a later refresh adds does not join in.
void BackBoxBorder::runFadeAction(float duration, bool fadeIn) {
    for (rt::Node* piece : children())
        piece->run(fadeIn ? rt::act::fadeIn(duration) : rt::act::fadeOut(duration));
}

// Without recompute the last result comes back, which is empty before the first computation and
// does not follow the node when it moves.
const BackBoxBorder::Contours& BackBoxBorder::getContourPoint(bool recompute) {
    if (recompute) calculateContourPoint();
    return contourPoints;
}

void BackBoxBorder::calculateContourPoint() {
    contourPoints.clear();
    const Mission* mission = MissionManager::sharedManager()->getMission();
    if (!mission) return;
    for (const SurroundAnime::Orbit& orbit : SurroundAnime::generateOrbit(mission->filterBackBoxBgMatrix())) {
        auto& points = contourPoints.emplace_back();
        for (const auto [x, y] : orbit)
            points.push_back(convertToUICoordina(static_cast<float>(x), static_cast<float>(y)));
    }
}

// Needs a refresh first, for the row count. With 9 rows of cells 70 by 70, x 2 and y 3 give 140
// and (9 - 3) * 70 = 420, before the rims and the node's place are added.
rt::Vec2 BackBoxBorder::convertToUICoordina(float x, float y) const {
    const auto rims = static_cast<float>(2 * Config::shared()->getGridCofig().RIM_H);
    const rt::Vec2 point{x * layout.cell.width, (static_cast<float>(rows) - y) * layout.cell.height + rims};
    return point + localToWorld(rt::Vec2(getOffsetX(), getOffsetY() / 2));
}
