#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/records/unit_records.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"

namespace game {

/// One step of a path.
using PathCoord = MatrixData;
/// The steps still to take, the next one in front.
using PathQueue = std::deque<PathCoord>;

/// A cell that a search has reached.
struct PathNode {
    MatrixData Cell() const { return {ROW, COL}; }
    MatrixData Parent() const { return {PARENT_ROW, PARENT_COL}; }

    int ROW = 0;
    int COL = 0;
    int PARENT_ROW = -1;
    int PARENT_COL = -1;
    int F = 0;  // G + H
    int G = 0;  // steps from the start
    int H = 0;  // distance still to go
};

/// The battle grid: which cells are free, where they lie on the screen, and how to get from one to another. Row 0 is at
/// the top and column 0 at the left. A cell outside the grid is never free, and marking it does nothing.
class PathFinder final : public Kelvarine::SingletonObject<PathFinder> {
public:
    /// A new grid with every cell free.
    void Initialization(int matrixRow, int matrixCol, float matrixSize);
    /// With an even number of rows, the grid's middle comes to lie one cell above `centerPosition`.
    void InitializationMatrixPos(engine::Vec2 centerPosition);
    int MaxRow() const { return m_MaxRow; }
    int MaxCol() const { return m_MaxCol; }
    float MatrixSize() const { return m_MatrixSize; }

    /// Frees every cell, whoever stands on it.
    void Clear();
    void SetMoveAble(MatrixData cell, bool isMovable);
    void SetMoveAble(int row, int col, bool isMovable) { SetMoveAble({row, col}, isMovable); }
    bool IsMoveAble(MatrixData cell) const { return IsInside(cell) && m_MapList[GetMatrixIndex(cell)]; }
    bool IsMoveAble(int row, int col) const { return IsMoveAble({row, col}); }

    /// The centre of cell (0, 0).
    engine::Vec2 GetStartPosition() const { return m_StartPosition; }
    engine::Vec2 GetPosition(MatrixData cell) const;
    engine::Vec2 GetMatrixPosition(PathCoord coord) const { return GetPosition(coord); }
    /// The cell under a position. A point above or left of the grid is mirrored into it.
    std::optional<MatrixData> GetMatrix(float x, float y) const;
    /// Counts the cells in reading order.
    int GetMatrixIndex(MatrixData cell) const { return cell.COL + m_MaxCol * cell.ROW; }

    /// The steps to the end cell, which may be occupied. Empty when there is no way, and between neighbours.
    PathQueue FindPath(int sRow, int sCol, int eRow, int eCol);
    /// Whether a unit on `src` stands next to `dst`, or can get there.
    bool IsPath(MatrixData src, MatrixData dst);
    /// That cell if it is free, or else the first free one around it, looking east first and then clockwise.
    std::optional<MatrixData> FindEmptyTile(MatrixData cell);
    std::optional<MatrixData> GetRandomEmptyMatrix();

    /// In steps, none of them diagonal.
    static int GetDistance(MatrixData from, MatrixData to);

private:
    bool IsInside(MatrixData cell) const;
    void InitList();
    void Close(const PathNode& node);
    /// For a cell inside the grid.
    bool IsClosed(MatrixData cell) const { return m_IsClosed[GetMatrixIndex(cell)]; }
    /// Leaves the way in the closed list, the end last.
    bool SearchPath(MatrixData start, MatrixData end);
    void MakeChild(const PathNode& current, MatrixData cell, MatrixData end);
    /// Takes the best node off the open list.
    std::optional<PathNode> SelectedNode();
    static PathNode* SearchNode(std::vector<PathNode>& list, MatrixData cell);

    int m_MaxRow = 0;
    int m_MaxCol = 0;
    float m_MatrixSize = 0;
    engine::Vec2 m_StartPosition{0};
    std::vector<bool> m_MapList;  // true where a cell is free
    std::vector<PathNode> m_OpenList;
    std::vector<PathNode> m_CloseList;
    std::vector<bool> m_IsClosed;  // by cell: a search asks far too often to look through the list
};

}  // namespace game
