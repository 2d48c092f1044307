/*
 * Plans routes for a point across a grid of square cells, each with a blocked flag and an extra
 * cost for entering it. Block, AddCost and Unblock mark the cells whose centres lie close enough
 * to a shape. FindRoute then runs an A* search from cell to cell and hands the result to
 * PullStraight, which uses LineCost to replace zigzags with straight lines that are free and cost
 * no more. Searching changes nothing in the grid, so the marks must be in place before it.
 */
#include "voyage/RouteGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace
{
// Step costs between neighbouring cells, in cells.
constexpr float kStraightStep = 1.0f;
constexpr float kDiagonalStep = 1.41421356f;
// How far NearestFree looks for a free cell, in rings of cells.
constexpr int kNearestFreeRings = 64;
// The least reach of a route, in cells.
constexpr float kLeastReach = 0.75f;
// A straight line may cost this much more than the grid stretch it replaces.
constexpr float kCostSlack = 1e-3f;

// The squared distance from a point to the shape's edge (0 inside it).
float SquaredDistanceTo(const RouteGrid::Shape& shape, NEVec2 point)
{
    const float dx = point.x - shape.centre.x;
    const float dy = point.y - shape.centre.y;
    if (shape.disc)
    {
        const float outside = std::max(0.0f, std::sqrt(dx * dx + dy * dy) - shape.radius);
        return outside * outside;
    }
    // The overhang on each axis, 0 while the point is within the box's extent there. For half
    // extents 10 and 5, a point 13 across and 9 down from the centre overhangs by 3 and 4, giving
    // 25.
    const float ox = std::max(0.0f, std::fabs(dx) - shape.halfWidth);
    const float oy = std::max(0.0f, std::fabs(dy) - shape.halfHeight);
    return ox * ox + oy * oy;
}
} // namespace

// Sizes are rounded up so that the last cells cover the far edges: a width of 100 with cells of 30
// gives 4 columns, reaching 120. There is at least one cell, which CellOf's clamping relies on.
// The cell size must be above zero.
RouteGrid::RouteGrid(float minX, float minY, float maxX, float maxY, float cell)
    : minX_(minX), minY_(minY), cell_(cell),
      columns_(std::max(1, static_cast<int>(std::ceil((maxX - minX) / cell)))),
      rows_(std::max(1, static_cast<int>(std::ceil((maxY - minY) / cell)))),
      blocked_(static_cast<std::size_t>(columns_) * rows_, 0),
      cost_(static_cast<std::size_t>(columns_) * rows_, 0.0f)
{
}

template <typename Visit>
void RouteGrid::ForCellsNear(const Shape& shape, float clearance, Visit visit)
{
    const float reachX = (shape.disc ? shape.radius : shape.halfWidth) + clearance;
    const float reachY = (shape.disc ? shape.radius : shape.halfHeight) + clearance;
    // CellOf clamps both corners into the grid, so a shape lying wholly outside still visits edge
    // cells. The distance test below turns those away.
    const Cell low = CellOf({shape.centre.x - reachX, shape.centre.y - reachY});
    const Cell high = CellOf({shape.centre.x + reachX, shape.centre.y + reachY});
    for (int y = low.y; y <= high.y; ++y)
    {
        for (int x = low.x; x <= high.x; ++x)
        {
            // The cell's centre decides, not its area. With clearance 0 only centres inside the
            // shape or on its edge count, so a shape that falls between centres marks nothing.
            if (SquaredDistanceTo(shape, CentreOf({x, y})) <= clearance * clearance)
            {
                visit(IndexOf({x, y}));
            }
        }
    }
}

void RouteGrid::Block(const Shape& shape, float clearance)
{
    ForCellsNear(shape, clearance, [this](int index) { blocked_[index] = 1; });
}

void RouteGrid::AddCost(const Shape& shape, float clearance, float cost)
{
    ForCellsNear(shape, clearance, [this, cost](int index) { cost_[index] += cost; });
}

void RouteGrid::Unblock(const Shape& shape)
{
    // Clears the flag however many shapes had blocked the cell, so it has to come after the Block
    // calls it is meant to open up. Costs stay.
    ForCellsNear(shape, 0.0f, [this](int index) { blocked_[index] = 0; });
}

bool RouteGrid::Blocked(NEVec2 point) const
{
    const float fx = (point.x - minX_) / cell_;
    const float fy = (point.y - minY_) / cell_;
    // Everything outside the grid counts as blocked. The test must come before CellOf, which would
    // move the point into an edge cell and answer for that one.
    if (fx < 0.0f || fy < 0.0f || fx >= columns_ || fy >= rows_)
    {
        return true;
    }
    return blocked_[IndexOf(CellOf(point))] != 0;
}

RouteGrid::Cell RouteGrid::CellOf(NEVec2 point) const
{
    const int x = static_cast<int>(std::floor((point.x - minX_) / cell_));
    const int y = static_cast<int>(std::floor((point.y - minY_) / cell_));
    return {std::clamp(x, 0, columns_ - 1), std::clamp(y, 0, rows_ - 1)};
}

NEVec2 RouteGrid::CentreOf(Cell cell) const
{
    return {minX_ + (cell.x + 0.5f) * cell_, minY_ + (cell.y + 0.5f) * cell_};
}

// The cell's place in the row-by-row arrays, or -1 outside the grid. Callers that step to
// neighbours must check for -1 before using it.
int RouteGrid::IndexOf(Cell cell) const
{
    if (cell.x < 0 || cell.y < 0 || cell.x >= columns_ || cell.y >= rows_)
    {
        return -1;
    }
    return cell.y * columns_ + cell.x;
}

RouteGrid::Cell RouteGrid::NearestFree(Cell cell) const
{
    for (int ring = 0; ring <= kNearestFreeRings; ++ring)
    {
        for (int dy = -ring; dy <= ring; ++dy)
        {
            for (int dx = -ring; dx <= ring; ++dx)
            {
                // Only the border of the square is new, as earlier rings covered its inside.
                // Nearness is thus counted in rings, and within a ring the first free cell in scan
                // order wins.
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                {
                    continue;
                }
                const int index = IndexOf({cell.x + dx, cell.y + dy});
                if (index >= 0 && blocked_[index] == 0)
                {
                    return {cell.x + dx, cell.y + dy};
                }
            }
        }
    }
    // Nothing free was found, so the caller gets back its own blocked cell.
    return cell;
}

std::vector<NEVec2> RouteGrid::FindRoute(NEVec2 start, NEVec2 goal, float reach) const
{
    // Some cell centre always lies within three quarters of a cell of the goal.
    reach = std::max(reach, cell_ * kLeastReach);
    const Cell from = NearestFree(CellOf(start));
    const std::size_t count = blocked_.size();
    std::vector<float> best(count, std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(count, -1);
    using Entry = std::pair<float, int>; // estimated total, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;

    // The fewest cells still to cross before coming within reach. Steps cost at least their length
    // in cells and added costs are expected not to be negative, so this never exceeds the true
    // remainder. That is what makes the first cell taken within reach the cheapest one.
    const auto estimate = [&](Cell cell)
    {
        const NEVec2 centre = CentreOf(cell);
        const float distance = std::hypot(centre.x - goal.x, centre.y - goal.y);
        return std::max(0.0f, distance - reach) / cell_;
    };
    const int fromIndex = IndexOf(from);
    best[fromIndex] = 0.0f;
    open.push({estimate(from), fromIndex});

    int reached = -1;
    while (!open.empty())
    {
        const auto [total, index] = open.top();
        open.pop();
        const Cell cell = {index % columns_, index / columns_};
        // Subtracting the estimate gives back the cost the entry was pushed with. Rounding can
        // shift it slightly, and without the tolerance a current entry could be dropped as stale.
        if (total - estimate(cell) > best[index] + 1e-3f)
        {
            continue; // a stale entry: the cell was reached more cheaply since
        }
        const NEVec2 centre = CentreOf(cell);
        if (std::hypot(centre.x - goal.x, centre.y - goal.y) <= reach)
        {
            reached = index;
            break;
        }
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                const Cell next = {cell.x + dx, cell.y + dy};
                const int nextIndex = IndexOf(next);
                // The -1 test comes first, as it protects the array access. The side cells of a
                // diagonal step need no such test, because they lie in the grid whenever the
                // diagonal cell does.
                if ((dx == 0 && dy == 0) || nextIndex < 0 || blocked_[nextIndex] != 0)
                {
                    continue;
                }
                // No corner cutting: a diagonal step needs both side cells free.
                if (dx != 0 && dy != 0 &&
                    (blocked_[IndexOf({cell.x + dx, cell.y})] != 0 ||
                     blocked_[IndexOf({cell.x, cell.y + dy})] != 0))
                {
                    continue;
                }
                const float step = (dx != 0 && dy != 0) ? kDiagonalStep : kStraightStep;
                // Extra cost is paid on entering a cell and is counted in cells: a diagonal step
                // into a cell of cost 3 adds about 4.41. The starting cell's own cost is never
                // charged.
                const float cost = best[index] + step + cost_[nextIndex];
                if (cost < best[nextIndex])
                {
                    best[nextIndex] = cost;
                    cameFrom[nextIndex] = index;
                    open.push({cost + estimate(next), nextIndex});
                }
            }
        }
    }
    // Every cell that can be reached was tried and none lies within reach. An empty route means
    // just this.
    if (reached < 0)
    {
        return {};
    }
    std::vector<NEVec2> route;
    for (int index = reached; index != fromIndex; index = cameFrom[index])
    {
        route.push_back(CentreOf({index % columns_, index / columns_}));
    }
    std::reverse(route.begin(), route.end());
    // The walk back leaves out the starting cell, so a start already within reach would give an
    // empty list and look like a failure. Its cell's centre is returned instead.
    if (route.empty())
    {
        route.push_back(CentreOf(from));
    }
    return PullStraight(start, route);
}

float RouteGrid::LineCost(NEVec2 from, NEVec2 to) const
{
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Samples at most a quarter of a cell apart: with cells of 20, a line of 50 takes 10 steps and
    // 11 points. Each cell's cost is added once on entering it, and one blocked sample makes the
    // line infinitely dear.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (cell_ * 0.25f))));
    float cost = 0.0f;
    int lastIndex = -1;
    for (int i = 0; i <= steps; ++i)
    {
        const float t = static_cast<float>(i) / steps;
        const NEVec2 point = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        if (Blocked(point))
        {
            return std::numeric_limits<float>::infinity();
        }
        const int index = IndexOf(CellOf(point));
        if (index != lastIndex)
        {
            cost += cost_[index];
            lastIndex = index;
        }
    }
    return cost;
}

std::vector<NEVec2> RouteGrid::PullStraight(NEVec2 start, const std::vector<NEVec2>& route) const
{
    // The extra cost the grid route has paid up to each waypoint: a straight line may
    // replace a stretch of it when it costs no more than that stretch.
    std::vector<float> paid(route.size() + 1, 0.0f);
    for (std::size_t i = 0; i < route.size(); ++i)
    {
        // A running sum with a leading 0, so that a stretch's cost is a difference of two entries.
        // Costs of 0, 2 and 3 give 0, 0, 2, 5, and going from the first waypoint to the third
        // costs 5 - 0 = 5.
        paid[i + 1] = paid[i] + cost_[IndexOf(CellOf(route[i]))];
    }
    std::vector<NEVec2> pulled;
    NEVec2 anchor = start;
    std::size_t anchorPaid = 0;
    std::size_t next = 0;
    while (next < route.size())
    {
        // The farthest waypoint the anchor reaches in a straight line (at least the next).
        std::size_t farthest = next;
        // Tried from the far end, so the first line that passes is the longest. If none does, the
        // next waypoint is taken unchecked, which keeps the loop moving even when the start lies
        // in a blocked cell.
        for (std::size_t i = route.size() - 1; i > next; --i)
        {
            if (LineCost(anchor, route[i]) <= paid[i + 1] - paid[anchorPaid] + kCostSlack)
            {
                farthest = i;
                break;
            }
        }
        pulled.push_back(route[farthest]);
        anchor = route[farthest];
        // The sum's entry for a waypoint lies one place after the waypoint itself, entry 0 being
        // the start.
        anchorPaid = farthest + 1;
        next = farthest + 1;
    }
    return pulled;
}
