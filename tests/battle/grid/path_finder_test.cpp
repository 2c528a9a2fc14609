/*
 * Checks the battle grid on its own, without a battle: turning cells into positions and back,
 * finding paths, and finding a free cell. The fixture builds ten by ten cells of size 60, all of
 * them free, and Occupy marks some as taken. Cells are written as row and column, with row 0 at
 * the top.
 */
#include "battle/grid/path_finder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class PathFinderTest : public testing::Test {
protected:
    PathFinderTest() {
        m_Grid.Initialization(10, 10, 60);
        m_Grid.InitializationMatrixPos({0, 0});
    }

    void Occupy(std::initializer_list<MatrixData> cells) {
        for (const MatrixData cell : cells) m_Grid.SetMoveAble(cell, false);
    }

    PathFinder m_Grid;
};

TEST_F(PathFinderTest, PlacesTheCellsAndFindsThemAgain) {
    EXPECT_EQ(m_Grid.GetStartPosition(), engine::Vec2(-270, 330));
    // Nine cells of 60 from the start: -270 + 540 = 270 across and 330 - 540 = -210 down.
    EXPECT_EQ(m_Grid.GetPosition({9, 9}), engine::Vec2(270, -210));
    EXPECT_EQ(m_Grid.GetMatrix(-270, 330), (MatrixData{0, 0}));
    EXPECT_EQ(m_Grid.GetMatrix(-360, 330), (MatrixData{0, 1})) << "mirrored across the left edge";
    // The last column is centred on 270 and reaches half a cell further, to 300. In the same way
    // the bottom edge lies at -240.
    EXPECT_FALSE(m_Grid.GetMatrix(301, 0));
    EXPECT_FALSE(m_Grid.GetMatrix(0, -241));

    // Row 0, column 10 would share the flat index 10 with row 1, column 0 if the column were not
    // checked.
    m_Grid.SetMoveAble(0, 10, false);
    EXPECT_TRUE(m_Grid.IsMoveAble(1, 0)) << "a cell off the edge is not the next row's first";
    EXPECT_FALSE(m_Grid.IsMoveAble(-1, -1));
}

TEST_F(PathFinderTest, LeadsOntoTheTargetsCellAndLeavesTheMarksAlone) {
    Occupy({{7, 4}, {5, 4}});
    // Both ends are occupied, as they are when one unit walks towards another. The path leaves out
    // the start and includes the target.
    EXPECT_EQ(m_Grid.FindPath(7, 4, 5, 4), (PathQueue{{6, 4}, {5, 4}}));
    EXPECT_FALSE(m_Grid.IsMoveAble(7, 4));
    EXPECT_FALSE(m_Grid.IsMoveAble(5, 4));

    // An empty path therefore does not prove that the target is out of reach; IsPath answers that.
    EXPECT_TRUE(m_Grid.FindPath(7, 4, 6, 4).empty()) << "neighbours";
    EXPECT_TRUE(m_Grid.FindPath(7, 4, 7, 4).empty());
}

TEST_F(PathFinderTest, OfEqualWaysTakesTheOneFoundLast) {
    EXPECT_EQ(m_Grid.FindPath(7, 4, 5, 6), (PathQueue{{7, 5}, {7, 6}, {6, 6}, {5, 6}}));
    EXPECT_EQ(m_Grid.FindPath(2, 4, 4, 6), (PathQueue{{3, 4}, {4, 4}, {4, 5}, {4, 6}}));
    Occupy({{6, 4}});
    // Passing on the east side takes four steps too, so this pins the choice of west.
    EXPECT_EQ(m_Grid.FindPath(7, 4, 5, 4), (PathQueue{{7, 3}, {6, 3}, {5, 3}, {5, 4}}));
}

TEST_F(PathFinderTest, ReachesAWalledInCellOnlyFromNextToIt) {
    Occupy({{3, 4}, {4, 5}, {5, 4}, {4, 3}});
    EXPECT_FALSE(m_Grid.IsPath({8, 8}, {4, 4}));
    EXPECT_FALSE(m_Grid.IsPath({4, 4}, {8, 8}));
    EXPECT_TRUE(m_Grid.FindPath(8, 8, 4, 4).empty());
    // The starting cell is itself part of the wall, but being occupied does not stop it from being
    // a start.
    EXPECT_TRUE(m_Grid.IsPath({5, 4}, {4, 4}));
    EXPECT_TRUE(m_Grid.IsPath({8, 8}, {3, 4}));
}

TEST_F(PathFinderTest, LooksForAFreeCellEastFirstAndThenEverFurther) {
    EXPECT_EQ(m_Grid.FindEmptyTile({4, 4}), (MatrixData{4, 4}));
    Occupy({{4, 4}});
    EXPECT_EQ(m_Grid.FindEmptyTile({4, 4}), (MatrixData{4, 5}));
    Occupy({{4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}, {3, 3}});
    // Of the eight cells around, (3, 4) and (3, 5) are still free, and the search reaches (3, 4)
    // first.
    EXPECT_EQ(m_Grid.FindEmptyTile({4, 4}), (MatrixData{3, 4}));

    // Fills the cells from (0, 0) to (9, 8), so the only free one left is in the corner furthest
    // from the start.
    for (int cell = 0; cell < 99; ++cell) Occupy({{cell / 10, cell % 10}});
    EXPECT_EQ(m_Grid.FindEmptyTile({0, 0}), (MatrixData{9, 9}));
    Occupy({{9, 9}});
    EXPECT_FALSE(m_Grid.FindEmptyTile({0, 0}));
}

}  // namespace
}  // namespace game
