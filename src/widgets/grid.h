#pragma once

#include "engine/scene/component.h"

namespace widgets {

/// Lays its active children out in rows, left to right and top to bottom: once at its start, and whenever asked.
class Grid final : public engine::Component {
public:
    void Reposition();

    /// From one child's centre to the next one's.
    engine::Vec2 cell{100};
    /// Children to a row; 0 puts them all in one.
    int columns = 0;
    /// The point of the block of cells that lies on the grid's node: (0, 1) is the centre of the top left cell,
    /// (1, 0) that of the bottom right one.
    engine::Vec2 pivot{0.5f};
    bool sortByName = false;

private:
    void OnStart() override { Reposition(); }

    BOOST_DESCRIBE_CLASS(Grid, (engine::Component), (cell, columns, pivot, sortByName), (), ())
};

}  // namespace widgets
