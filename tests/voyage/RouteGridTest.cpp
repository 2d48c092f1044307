/*
 * Each test builds its own field, marks shapes on it with Block, AddCost or Unblock, and then asks
 * FindRoute for a way across. The marks must come before the search, since a returned route is a
 * plain list of points that later marks do not change. The checks look at what a route must
 * satisfy, such as its leg count, end point or passage, not at an exact path.
 */
#include "voyage/RouteGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A 400 x 400 field of 10-pixel cells.
RouteGrid Field()
{
    return RouteGrid(0.0f, 0.0f, 400.0f, 400.0f, 10.0f);
}

RouteGrid::Shape Box(float x, float y, float halfWidth, float halfHeight)
{
    return {false, {x, y}, halfWidth, halfHeight, 0.0f};
}

// True when no straight leg of the route, from start on, passes a blocked point.
bool RouteStaysFree(const RouteGrid& grid, NEVec2 start, const std::vector<NEVec2>& route)
{
    // An empty route passes, so callers must check the size first. A leg has 101 samples, both
    // ends included: even a 566-pixel diagonal is probed every 6 pixels, less than a cell.
    NEVec2 from = start;
    for (NEVec2 to : route)
    {
        for (int i = 0; i <= 100; ++i)
        {
            const float t = i / 100.0f;
            if (grid.Blocked({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}))
            {
                return false;
            }
        }
        from = to;
    }
    return true;
}
} // namespace

TEST(RouteGridTest, OpenFieldIsOneStraightLeg)
{
    RouteGrid grid = Field();
    const std::vector<NEVec2> route = grid.FindRoute({20, 20}, {380, 380}, 15.0f);
    // The start is not among the waypoints, so one leg means one point.
    ASSERT_EQ(route.size(), 1u);
    EXPECT_LE(std::hypot(route[0].x - 380.0f, route[0].y - 380.0f), 15.0f);
}

TEST(RouteGridTest, WallWithAGapIsPassedThroughTheGap)
{
    RouteGrid grid = Field();
    // A wall across the middle with a gap at x 300..340.
    grid.Block(Box(150.0f, 200.0f, 150.0f, 10.0f), 0.0f);
    // The boxes cover x 0..300 and 340..400, leaving four free columns.
    grid.Block(Box(370.0f, 200.0f, 30.0f, 10.0f), 0.0f);
    const NEVec2 start = {50, 50};
    const std::vector<NEVec2> route = grid.FindRoute(start, {50, 350}, 10.0f);
    // Start and goal share x = 50 with the wall between them, so a single leg would have to cross
    // it.
    ASSERT_GE(route.size(), 2u);
    EXPECT_TRUE(RouteStaysFree(grid, start, route));
    bool throughGap = false;
    for (NEVec2 point : route)
    {
        throughGap = throughGap || (point.x > 295.0f && point.x < 345.0f);
    }
    EXPECT_TRUE(throughGap);
}

TEST(RouteGridTest, ClearanceClosesAGapTooNarrowForTheTraveller)
{
    RouteGrid grid = Field();
    grid.Block(Box(150.0f, 200.0f, 150.0f, 10.0f), 20.0f);
    // Clearance moves both edges to x = 320 (300 + 20 and 340 - 20), which closes the gap.
    grid.Block(Box(370.0f, 200.0f, 30.0f, 10.0f), 20.0f);
    EXPECT_TRUE(grid.FindRoute({50, 50}, {50, 350}, 10.0f).empty());
}

TEST(RouteGridTest, CostlyWaterIsAvoidedWhenThereIsAWayRound)
{
    RouteGrid grid = Field();
    grid.AddCost(Box(200.0f, 200.0f, 60.0f, 200.0f), 0.0f, 5.0f);
    grid.Block(Box(200.0f, 10.0f, 200.0f, 10.0f), 0.0f);
    const std::vector<NEVec2> direct = grid.FindRoute({50, 200}, {350, 200}, 10.0f);
    ASSERT_FALSE(direct.empty());
    // The costly band spans the whole height: the route must cross it, but straight.
    EXPECT_LE(direct.size(), 3u);

    RouteGrid detour = Field();
    // This band ends at y = 300, leaving a strip without extra cost.
    detour.AddCost(Box(200.0f, 150.0f, 60.0f, 150.0f), 0.0f, 5.0f);
    const std::vector<NEVec2> round = detour.FindRoute({50, 150}, {350, 150}, 10.0f);
    ASSERT_FALSE(round.empty());
    bool belowTheBand = false;
    for (NEVec2 point : round)
    {
        // Both ends lie at y = 150, so a waypoint past 300 proves the detour.
        belowTheBand = belowTheBand || point.y > 300.0f;
    }
    EXPECT_TRUE(belowTheBand);
}

TEST(RouteGridTest, AGoalInsideAnIslandIsReachedAtItsShore)
{
    RouteGrid grid = Field();
    grid.Block({true, {200, 200}, 0, 0, 60.0f}, 0.0f);
    // The goal is blocked, so the reach must exceed the radius: 90 against 60 leaves a ring to
    // stop in.
    const std::vector<NEVec2> route = grid.FindRoute({20, 20}, {200, 200}, 90.0f);
    ASSERT_FALSE(route.empty());
    const NEVec2 end = route.back();
    EXPECT_FALSE(grid.Blocked(end));
    EXPECT_LE(std::hypot(end.x - 200.0f, end.y - 200.0f), 90.0f);
}

TEST(RouteGridTest, AnOpenedDoorLetsTheRouteThrough)
{
    RouteGrid grid = Field();
    grid.Block(Box(200.0f, 200.0f, 200.0f, 10.0f), 0.0f);
    EXPECT_TRUE(grid.FindRoute({50, 50}, {50, 350}, 10.0f).empty());
    // The opening spans x 70..130 and the wall's full thickness.
    grid.Unblock(Box(100.0f, 200.0f, 30.0f, 10.0f));
    EXPECT_FALSE(grid.FindRoute({50, 50}, {50, 350}, 10.0f).empty());
}

TEST(RouteGridTest, AGoalBetweenCellCentresIsReachedWhateverTheReach)
{
    RouteGrid grid = Field();
    // (205, 205) is a cell corner: every centre is more than 7 pixels away.
    const std::vector<NEVec2> route = grid.FindRoute({20, 20}, {205, 205}, 0.0f);
    ASSERT_FALSE(route.empty());
    // The tolerance is one cell side, though the reach asked for is zero.
    EXPECT_LE(std::hypot(route.back().x - 205.0f, route.back().y - 205.0f), 10.0f);
}
