/*
 * Keeps the board as six matrices of one size and answers questions about it by scanning the list
 * of its places. Access by cell goes through the helpers `read` and `write`, which deal with
 * places outside the board. The size must be set before `initFillMatrix`, and that must run before
 * the first cell is written: until then reads give their outside value and writes are dropped.
 */
#include "game/data/Mission.h"

#include "engine/util/MUtil.h"
#include "game/data/StatusLogic.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace {

template <class List>
bool hasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

bool covers(const Mission::Matrix& matrix, Coordina cell) {
    // The row is tested first, because the second test already indexes the matrix with it.
    return hasIndex(matrix, cell.row) && hasIndex(matrix[cell.row], cell.col);
}

template <class T>
T read(const Mission::Matrix& matrix, Coordina cell, T outside) {
    // The caller chooses what lies outside, so a missing place can be a hole in one matrix and a
    // lifted status in another.
    return covers(matrix, cell) ? static_cast<T>(matrix[cell.row][cell.col].toValue()) : outside;
}

// Outside the board `read` hands back `value` itself, so the comparison finds no difference and
// nothing is written. That is the only bounds check here.
template <class T>
void write(Mission::Matrix& matrix, Coordina cell, T value) {
    // Writing a masked value allocates, and most writes of a whole-board pass change nothing.
    if (read(matrix, cell, value) != value) matrix[cell.row][cell.col] = static_cast<int>(value);
}

Mission::PlainMatrix unmask(const Mission::Matrix& matrix) {
    Mission::PlainMatrix plain;
    for (const auto& row : matrix) plain.emplace_back(row.begin(), row.end());
    return plain;
}

/// Both ends of the draw count, so the first entry has one chance more than its weight.
GridType draw(const std::vector<RandomItem>& table, int weightSum) {
    // With weights 250 and 750 the draw runs from 0 to 1000: 0 to 250 gives the first entry, 251
    // to 1000 the second.
    const int drawn = MUtil::random(0, weightSum);
    int reached = 0;
    for (const RandomItem& entry : table) {
        reached += entry.weight;
        if (reached >= drawn) return entry.type;
    }
    // Reached when the table is empty or the given sum is larger than its weights add up to.
    return GridCode::empty;
}

} // namespace

// Both lists get their full length here, because `setStarScore` and `setBooster` by index ignore a
// slot that does not exist.
Mission::Mission() : starScore(starCount), boosterList(boosterSlots) {}

Mission::~Mission() = default;

void Mission::setStarScore(int index, int value) {
    if (hasIndex(starScore, index)) starScore[index] = value;
}

void Mission::setBooster(int index, GridType code) {
    if (hasIndex(boosterList, index)) boosterList[index] = code;
}

// The result points into the map, so changes through it change the goal itself. It must not be
// kept across `setCollectItemMap`, which replaces the entries.
CollectItem* Mission::findCollectItem(GridType code) {
    const auto found = collectItemMap.find(code);
    return found == collectItemMap.end() ? nullptr : &found->second;
}

GridType Mission::randomAddData() const {
    if (!RT_ASSERT(!addDataList.empty(), "randomAddData ERROR!")) return GridCode::empty;
    return draw(addDataList, addDataRandomSum);
}

GridType Mission::randomBossAddData() const {
    // Only a boss of type 0 with a filled table has anything to draw from.
    if (!boss || boss->addType != 0 || boss->addData.empty()) return GridCode::empty;
    return draw(boss->addData, boss->addDataRandomSum);
}

// Zero is a usable start in each matrix: an empty code, an idle status, no effect, no mark and a
// bare floor.
void Mission::initFillMatrix() {
    const int rows = maxRow;
    const int cols = maxCol;
    for (Matrix* matrix :
         {&bgMatrix, &missionMatrix, &referMatrix, &statusMatrix, &effectMatrix, &jellyfishMatrix})
        *matrix = Matrix(rows, Matrix::value_type(cols));

    // Without this a second call would list each place twice.
    allCells.clear();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) allCells.push_back({col, row});
}

bool Mission::contains(Coordina cell) const {
    return covers(missionMatrix, cell);
}

int Mission::getBgMatrix(Coordina cell) const {
    return read(bgMatrix, cell, 0);
}

void Mission::setBgMatrix(Coordina cell, int hp) {
    write(bgMatrix, cell, hp);
}

GridType Mission::getMissionMatrix(Coordina cell) const {
    return read(missionMatrix, cell, GridCode::none);
}

void Mission::setMissionMatrix(Coordina cell, GridType code) {
    write(missionMatrix, cell, code);
}

int Mission::getReferMatrix(Coordina cell) const {
    return read(referMatrix, cell, 0);
}

void Mission::setReferMatrix(Coordina cell, int colour) {
    write(referMatrix, cell, colour);
}

GridStatus Mission::getStatusMatrix(Coordina cell) const {
    // Since the outside is never idle, code that looks at neighbours can ask `isIdle` beyond the
    // edge without a check of its own.
    return read(statusMatrix, cell, GridStatus::Lifted);
}

void Mission::setStatusMatrix(Coordina cell, GridStatus status) {
    write(statusMatrix, cell, status);
}

EffectType Mission::getEffectMatrix(Coordina cell) const {
    return read(effectMatrix, cell, EffectType::None);
}

void Mission::setEffectMatrix(Coordina cell, EffectType effect) {
    write(effectMatrix, cell, effect);
}

bool Mission::getJellyfishMatrix(Coordina cell) const {
    return read(jellyfishMatrix, cell, false);
}

void Mission::setJellyfishMatrix(Coordina cell, bool hit) {
    write(jellyfishMatrix, cell, hit);
}

Mission::PlainMatrix Mission::getMissionMatrix() const {
    return unmask(missionMatrix);
}

Mission::PlainMatrix Mission::filterBackBoxBgMatrix() const {
    // A bare floor of 0 is still a cell, so a row of -1, 0, 2 becomes 0, 1, 1.
    PlainMatrix mask = unmask(bgMatrix);
    for (auto& row : mask)
        for (int& value : row) value = value >= 0;
    return mask;
}

void Mission::resetReferMatrix() {
    for (const Coordina cell : allCells) setReferMatrix(cell, 0);
}

void Mission::resetJellyfishMatrix() {
    for (const Coordina cell : allCells) setJellyfishMatrix(cell, false);
}

void Mission::traceArray(VectorType which, const std::string& name) const {
    const Matrix& matrix = which == VectorType::Mission ? missionMatrix
                           : which == VectorType::Refer ? referMatrix
                                                        : statusMatrix;
    rt::log("---------------------- %s --------------- ", name.c_str());
    for (const auto& row : matrix) {
        std::string line;
        for (const int value : row) line = rt::format("%s%d, ", line.c_str(), value);
        rt::log("%s", line.c_str());
    }
}

void Mission::changeMatrix(int col, int row, DIRECTION moverDirection) {
    const Coordina cell{col, row};
    // The direction is the one the mover took, so the step is subtracted: for a move right into
    // column 3 the origin is column 2 of the same row. `DIRECTION::None` has a zero step and makes
    // the origin the cell itself.
    const Coordina origin = cell - Towards::direction(moverDirection);
    if (contains(cell) && contains(origin))
        std::swap(missionMatrix[row][col], missionMatrix[origin.row][origin.col]);
}

bool Mission::isActive(Coordina cell) const {
    return isIdle(cell) && GridCode::isOccupied(getMissionMatrix(cell));
}

bool Mission::getStatusIsStatic() const {
    // Holes are in the list too, so a status left on one would keep this false.
    return std::ranges::all_of(allCells, [this](Coordina cell) { return isIdle(cell); });
}

bool Mission::isAtRest() const {
    return std::ranges::all_of(allCells, [this](Coordina cell) {
        return isIdle(cell) || getStatusMatrix(cell) == GridStatus::WaitingToOpen;
    });
}

bool Mission::checkHasFloor() const {
    // Holes (-1) and bare cells (0) both pass; one cell with floor left makes the answer false.
    return std::ranges::none_of(allCells, [this](Coordina cell) { return getBgMatrix(cell) > 0; });
}

// The test is a plain function pointer, so a lambda given here cannot capture anything.
bool Mission::holdsAny(bool (*wanted)(GridType)) const {
    return std::ranges::any_of(allCells, [&](Coordina cell) { return wanted(getMissionMatrix(cell)); });
}

bool Mission::hasLockGrid() const {
    return holdsAny(StatusLogic::isLockBrick);
}

bool Mission::hasIceGrid() const {
    return holdsAny(StatusLogic::isFrozenBrick);
}

bool Mission::hasMimosa() const {
    return holdsAny(StatusLogic::isMimosaBrick);
}

bool Mission::hasCrystalsGrid() const {
    return holdsAny(StatusLogic::isCrystalsBrick);
}

bool Mission::checkGreenLeaf() const {
    return holdsAny([](GridType code) { return code == GridCode::greenLeaf; });
}

void Mission::setBossStatus(GridStatus status) {
    // Boss cells are recognised by their codes, so this works only while those are still on the
    // board.
    for (const Coordina cell : allCells)
        if (isBoss(cell)) setStatusMatrix(cell, status);
}

void Mission::setBossStatusMatrixClearing() {
    // While boss cells have this status, neither `getStatusIsStatic` nor `isAtRest` is true.
    setBossStatus(GridStatus::Clearing);
}

void Mission::setBossStatusMatrixOpen() {
    setBossStatus(GridStatus::Idle);
}

void Mission::clearBossMatrix() {
    // The status must be set before the codes are emptied, for afterwards `isBoss` would find no
    // cell to open for the next drop check.
    setBossStatus(GridStatus::WaitingToOpen);
    for (const Coordina cell : allCells)
        if (isBoss(cell)) setMissionMatrix(cell, GridCode::empty);
}
