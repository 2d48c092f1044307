#pragma once

#include "engine/NEVec2.h"

#include <cstdint>
#include <vector>

// A grid over a rectangle of the world that marks where a walker or a ship of a given
// size may not go, and finds short routes through what is left: A* over the eight
// neighbours of a cell, then the route is pulled straight where nothing lies between
// its points. Cells may also carry an extra cost, so that a route goes round harmful
// water when it can and through it only when it must.
class RouteGrid
{
public:
    // The shapes that block or cost: an axis-aligned box by its centre and half sizes,
    // or a disc by its centre and radius.
    struct Shape
    {
        bool disc = false;
        NEVec2 centre = {0.0f, 0.0f};
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
        float radius = 0.0f;
    };

    // Cells of size cell (world pixels) over [minX, maxX] x [minY, maxY], all free.
    RouteGrid(float minX, float minY, float maxX, float maxY, float cell);

    // Blocks every cell whose centre lies within clearance of the shape.
    void Block(const Shape& shape, float clearance);
    // Adds cost to every free cell whose centre lies within clearance of the shape.
    void AddCost(const Shape& shape, float clearance, float cost);
    // Frees every cell whose centre lies within the shape (a door that opened).
    void Unblock(const Shape& shape);

    // True when the point is outside the grid or in a blocked cell.
    bool Blocked(NEVec2 point) const;
    // The cheapest route from start to any free point within reach of goal, as waypoints
    // after start (the last one is the reached point); empty when there is none. A start
    // in a blocked cell leaves from the nearest free cell.
    std::vector<NEVec2> FindRoute(NEVec2 start, NEVec2 goal, float reach) const;

private:
    struct Cell
    {
        int x = 0;
        int y = 0;
    };

    float minX_;
    float minY_;
    float cell_;
    int columns_;
    int rows_;
    std::vector<std::uint8_t> blocked_;
    std::vector<float> cost_;

    // The cell of a point, clamped to the grid.
    Cell CellOf(NEVec2 point) const;
    // The centre of a cell in world pixels.
    NEVec2 CentreOf(Cell cell) const;
    // The index of a cell in the arrays; -1 outside the grid.
    int IndexOf(Cell cell) const;
    // Calls visit(index) for every cell whose centre is within clearance of the shape.
    template <typename Visit> void ForCellsNear(const Shape& shape, float clearance, Visit visit);
    // The free cell nearest to a cell (itself when free), searched ring by ring.
    Cell NearestFree(Cell cell) const;
    // The extra cost of the cells a straight segment crosses; infinite when it crosses a
    // blocked one.
    float LineCost(NEVec2 from, NEVec2 to) const;
    // Drops the waypoints a straight line can skip.
    std::vector<NEVec2> PullStraight(NEVec2 start, const std::vector<NEVec2>& route) const;
};
