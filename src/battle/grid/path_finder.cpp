/*
 * Keeps the map of free cells, converts between cells and world positions, and searches the grid
 * best-first. Initialization must come before InitializationMatrixPos, which reads the sizes.
 * SelectedNode takes a cell off the open list, Close makes it final, and its neighbours are opened
 * in turn. All searches share these lists and InitList empties them, so a result must be read
 * before the next search begins.
 */
#include "battle/grid/path_finder.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {
namespace {

// The order of the neighbours decides between equally good ways, and so the look of every fight.
constexpr MatrixData kSIDES[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr MatrixData kAROUND[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

MatrixData Beside(MatrixData cell, MatrixData offset) {
    return {cell.ROW + offset.ROW, cell.COL + offset.COL};
}

PathNode ChildOf(const PathNode& parent, MatrixData cell, MatrixData goal) {
    const int steps = parent.G + 1;
    const int distance = PathFinder::GetDistance(cell, goal);
    // With a parent 2 steps from the start and a goal 3 cells away, G is 3, H is 3 and F is 6.
    return {cell.ROW, cell.COL, parent.ROW, parent.COL, steps + distance, steps, distance};
}

}  // namespace

void PathFinder::Initialization(int matrixRow, int matrixCol, float matrixSize) {
    m_MaxRow = matrixRow;
    m_MaxCol = matrixCol;
    m_MatrixSize = matrixSize;
    Clear();
}

void PathFinder::InitializationMatrixPos(engine::Vec2 centerPosition) {
    const auto half = [](int count) { return static_cast<float>(count / 2); };
    const auto shift = [](int count) { return count % 2 == 0 ? 0.5f : 0.f; };
    // Gives the centre of cell (0, 0), in cells from the middle. Five columns give 0 - 2 = -2, and
    // six give 0.5 - 3 = -2.5, so the columns lie evenly about the centre. Six rows give 0.5 + 3 =
    // 3.5 upward.
    const engine::Vec2 cells{shift(m_MaxCol) - half(m_MaxCol), shift(m_MaxRow) + half(m_MaxRow)};
    m_StartPosition = centerPosition + cells * m_MatrixSize;
}

void PathFinder::Clear() {
    m_MapList.assign(m_MaxRow * m_MaxCol, true);
}

void PathFinder::SetMoveAble(MatrixData cell, bool isMovable) {
    if (IsInside(cell)) m_MapList[GetMatrixIndex(cell)] = isMovable;
}

bool PathFinder::IsInside(MatrixData cell) const {
    return cell.ROW >= 0 && cell.ROW < m_MaxRow && cell.COL >= 0 && cell.COL < m_MaxCol;
}

engine::Vec2 PathFinder::GetPosition(MatrixData cell) const {
    // Rows count downward while y grows upward, hence the minus.
    return m_StartPosition + engine::Vec2(cell.COL, -cell.ROW) * m_MatrixSize;
}

std::optional<MatrixData> PathFinder::GetMatrix(float x, float y) const {
    // The outer corner of cell (0, 0), half a cell up and left of its centre. Measured from here,
    // the centre of column 2 lies 2.5 cells away.
    const engine::Vec2 corner = m_StartPosition + engine::Vec2{-0.5f, 0.5f} * m_MatrixSize;
    const MatrixData cell{engine::ToInt(std::abs(y - corner.y) / m_MatrixSize),
                          engine::ToInt(std::abs(x - corner.x) / m_MatrixSize)};
    return IsInside(cell) ? std::optional(cell) : std::nullopt;
}

int PathFinder::GetDistance(MatrixData from, MatrixData to) {
    return std::abs(from.ROW - to.ROW) + std::abs(from.COL - to.COL);
}

PathQueue PathFinder::FindPath(int sRow, int sCol, int eRow, int eCol) {
    const MatrixData start{sRow, sCol}, end{eRow, eCol};
    PathQueue path;
    if (GetDistance(start, end) <= 1 || !SearchPath(start, end)) return path;

    // Walks back from the end by parents. A parent is closed before its children are made, so
    // SearchNode finds each one. The start is left out: from (0, 0) to (0, 2) on a free grid the
    // path is (0, 1), (0, 2).
    for (MatrixData cell = end; cell != start; cell = SearchNode(m_CloseList, cell)->Parent()) path.push_front(cell);
    return path;
}

bool PathFinder::IsPath(MatrixData src, MatrixData dst) {
    if (GetDistance(src, dst) == 1) return true;
    const auto isOpen = [&](MatrixData side) { return IsMoveAble(Beside(dst, side)); };
    // From further off, the last step must come from a free cell beside the target. When there is
    // none, the costly search is skipped. A cell has no path to itself.
    return src != dst && std::ranges::any_of(kSIDES, isOpen) && SearchPath(src, dst);
}

bool PathFinder::SearchPath(MatrixData start, MatrixData end) {
    InitList();
    for (std::optional current = PathNode{start.ROW, start.COL}; current; current = SelectedNode()) {
        // Closed before the test, so that the end is in the closed list when FindPath starts from
        // it.
        Close(*current);
        if (current->Cell() == end) return true;
        for (const MatrixData side : kSIDES) MakeChild(*current, Beside(current->Cell(), side), end);
    }
    return false;
}

void PathFinder::MakeChild(const PathNode& current, MatrixData cell, MatrixData end) {
    // The end may be occupied, since a target usually stands on it, but it must lie on the grid.
    // That also keeps the index in IsClosed within range.
    const bool isOpen = cell == end ? IsInside(cell) : IsMoveAble(cell);
    if (!isOpen || IsClosed(cell)) return;

    const PathNode child = ChildOf(current, cell, end);
    PathNode* known = SearchNode(m_OpenList, cell);
    if (!known) return m_OpenList.push_back(child);
    // Unlike the textbook search, the later route wins unless it is shorter. The units' ways are tuned to that.
    if (child.F >= known->F) *known = child;
}

std::optional<MatrixData> PathFinder::FindEmptyTile(MatrixData cell) {
    if (IsMoveAble(cell)) return cell;

    // Spreads through the occupied cells until it meets a free one.
    InitList();
    for (std::optional current = PathNode{cell.ROW, cell.COL}; current; current = SelectedNode()) {
        Close(*current);
        for (const MatrixData offset : kAROUND) {
            const MatrixData next = Beside(current->Cell(), offset);
            if (!IsInside(next) || IsClosed(next) || SearchNode(m_OpenList, next)) continue;
            if (IsMoveAble(next)) return next;
            // Here H is the distance from the cell asked for, so the search spreads outward: a
            // straight neighbour gets 1 + 1 = 2 and a diagonal one 1 + 2 = 3.
            m_OpenList.push_back(ChildOf(*current, next, cell));
        }
    }
    return std::nullopt;
}

std::optional<MatrixData> PathFinder::GetRandomEmptyMatrix() {
    // A draw that hits an occupied cell moves on to a free one, so null means that the whole grid
    // is full.
    return FindEmptyTile({engine::Random::Int(0, m_MaxRow - 1), engine::Random::Int(0, m_MaxCol - 1)});
}

void PathFinder::InitList() {
    m_OpenList.clear();
    m_CloseList.clear();
    m_IsClosed.assign(m_MapList.size(), false);
}

void PathFinder::Close(const PathNode& node) {
    m_CloseList.push_back(node);
    // A search may start off the grid, where a cell has no index to mark.
    if (IsInside(node.Cell())) m_IsClosed[GetMatrixIndex(node.Cell())] = true;
}

std::optional<PathNode> PathFinder::SelectedNode() {
    if (m_OpenList.empty()) return std::nullopt;
    // Searched from the back, since of equals the newest wins.
    const auto best = std::ranges::min_element(m_OpenList.rbegin(), m_OpenList.rend(), {}, &PathNode::F);
    // Copied, because the erase below destroys the element.
    const PathNode node = *best;
    // A reverse iterator's base is one element further on, so stepping once more makes it point at
    // the chosen node.
    m_OpenList.erase(std::next(best).base());
    return node;
}

PathNode* PathFinder::SearchNode(std::vector<PathNode>& list, MatrixData cell) {
    const auto node = std::ranges::find_if(list, [cell](const PathNode& known) { return known.Cell() == cell; });
    return node == list.end() ? nullptr : &*node;
}

}  // namespace game
