/*
 * Turns a cell mask into corner lists in three passes: sides are merged into straight lines, each
 * line is linked to the one that follows it, and the rings of links are walked. The passes must
 * run in this order, since linking looks up lines by side and walking needs every link. A bar of
 * three cells gives four lines and a list of five points.
 */
#include "game/grid/SurroundAnime.h"

#include "runtime/core/Log.h"

namespace {

std::string keyOf(CellOutline::Cell cell, CellOutline::Side side) {
    return rt::format("%d_%d_%d", cell.col, cell.row, side);
}

} // namespace

std::vector<SurroundAnime::Orbit> SurroundAnime::generateOrbit(const std::vector<std::vector<int>>& mask) {
    const CellOutline outline(mask);
    SurroundAnime tracer;
    for (const CellOutline::Cell cell : outline.cells())
        for (const CellOutline::Edge& edge : outline.edges(cell)) tracer.drawEdgeLine(edge);
    for (const CellOutline::Cell cell : outline.cells()) tracer.linkBorder(outline, cell);
    return tracer.walk();
}

void SurroundAnime::drawEdgeLine(const CellOutline::Edge& edge) {
    const std::string key = keyOf(edge.cell, edge.side);
    const auto previous =
        CellOutline::beyond(edge.cell, edge.isHorizontal() ? CellOutline::Left : CellOutline::Top);
    // A side that continues a run joins its neighbour's line, so that neighbour must have been
    // drawn already; otherwise the lookup throws. Pointers into the map stay valid as it grows.
    Line& line = edge.startRunsOn ? lineAt(previous, edge.side) : lines[key];
    lineOfSide[key] = &line;

    // Bottom and left runs are walked against the order in which their sides arrive.
    if (!edge.startRunsOn || edge.side == CellOutline::Bottom || edge.side == CellOutline::Left) {
        const CellOutline::Cell start = CellOutline::pointOf({edge.cell, CellOutline::Corner(edge.side)});
        line.start = {start.col, start.row};
    }
}

void SurroundAnime::linkBorder(const CellOutline& outline, CellOutline::Cell cell) {
    for (const auto [at, corner] : outline.outsideCorners(cell))
        lineAt(at, CellOutline::sideBefore(corner)).next = &lineAt(at, CellOutline::sideAfter(corner));

    // Here the two lines belong to different neighbours. At a top right inner corner, the right
    // side of the cell above leads to the top side of the cell to the right.
    for (const auto [at, corner] : outline.innerCorners(cell)) {
        const CellOutline::Side before = CellOutline::sideBefore(corner);
        const CellOutline::Side after = CellOutline::sideAfter(corner);
        lineAt(CellOutline::beyond(at, before), after).next = &lineAt(CellOutline::beyond(at, after), before);
    }
}

SurroundAnime::Line& SurroundAnime::lineAt(CellOutline::Cell cell, CellOutline::Side side) {
    return *lineOfSide.at(keyOf(cell, side));
}

std::vector<SurroundAnime::Orbit> SurroundAnime::walk() {
    std::vector<Orbit> orbits;
    for (auto& [key, first] : lines) {
        if (first.visited) continue;
        Orbit& orbit = orbits.emplace_back();
        // Links form closed rings, so the walk stops on returning to its first line.
        for (Line* line = &first; !line->visited; line = line->next) {
            line->visited = true;
            orbit.push_back(line->start);
        }
        orbit.push_back(first.start);
    }
    return orbits;
}
