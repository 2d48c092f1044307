/*
 * Keeps two separate cell indexes of the fixtures, one by masks for touch queries and one by
 * graphic for view queries. Add works out both cell ranges and stores them, Remove uses the stored
 * ranges to find the same cells again, and the queries collect whatever lies in the cells they
 * overlap. A fixture spanning several cells can come back several times from one query. A query
 * area that cannot be bounded returns all the fixtures filed.
 */
#include "entity/FixtureGrid.h"

#include "entity/Entity.h"
#include "entity/Graphics.h"

#include <algorithm>

void FixtureGrid::Layer::File(Entity& fixture, const Filing& filing, bool bounded)
{
    if (!bounded)
    {
        unbounded.push_back(&fixture);
        return;
    }
    // The two flags differ: bounded true with filing.bounded false means there are no cells to
    // file in, so the loop does not run. A range of 2 to 3 across and 5 to 6 down files the
    // fixture in four cells.
    for (long x = filing.left; filing.bounded && x <= filing.right; ++x)
    {
        for (long y = filing.top; y <= filing.bottom; ++y)
        {
            cells[CollisionGrid::CellKey(x, y)].push_back(&fixture);
        }
    }
}

void FixtureGrid::Layer::Unfile(const Entity& fixture, const Filing& filing)
{
    if (!filing.bounded)
    {
        // A fixture that was filed nowhere also comes here, and the erase then changes nothing.
        std::erase(unbounded, &fixture);
        return;
    }
    for (long x = filing.left; x <= filing.right; ++x)
    {
        for (long y = filing.top; y <= filing.bottom; ++y)
        {
            auto cell = cells.find(CollisionGrid::CellKey(x, y));
            if (cell != cells.end())
            {
                std::erase(cell->second, &fixture);
            }
        }
    }
}

void FixtureGrid::Layer::Gather(const Filing& reach, std::vector<Entity*>& out) const
{
    out.insert(out.end(), unbounded.begin(), unbounded.end());
    for (long x = reach.left; x <= reach.right; ++x)
    {
        for (long y = reach.top; y <= reach.bottom; ++y)
        {
            const auto cell = cells.find(CollisionGrid::CellKey(x, y));
            if (cell != cells.end())
            {
                out.insert(out.end(), cell->second.begin(), cell->second.end());
            }
        }
    }
}

bool FixtureGrid::GraphicCells(const Entity& entity, Filing& filing)
{
    const Graphics* graphic = entity.graphics;
    // Cleared before the early return, which skips CellsOfRect, because Unfile reads this flag to
    // know where to look.
    filing.bounded = false;
    if (graphic == nullptr || graphic->ignoreCulling)
    {
        return false;
    }
    NEVec2 centre;
    NEVec2 half;
    graphic->Reach(centre, half);
    return CollisionGrid::CellsOfRect(centre.x - half.x, centre.y - half.y, centre.x + half.x,
                                      centre.y + half.y, filing);
}

bool FixtureGrid::Empty() const
{
    return filed.empty();
}

void FixtureGrid::Add(Entity& fixture)
{
    // The ranges are written straight into the stored record, so Remove does not depend on
    // recomputing them.
    Filed& filing = filed[&fixture];
    // A fixture without masks touches nothing: it is filed nowhere by its masks.
    const bool masksBounded = CollisionGrid::CellsOf(fixture, filing.masks);
    byMasks.File(fixture, filing.masks, masksBounded);
    byGraphic.File(fixture, filing.graphic, GraphicCells(fixture, filing.graphic));
}

void FixtureGrid::Remove(Entity& fixture)
{
    auto found = filed.find(&fixture);
    if (found == filed.end())
    {
        return;
    }
    byMasks.Unfile(fixture, found->second.masks);
    byGraphic.Unfile(fixture, found->second.graphic);
    filed.erase(found);
}

void FixtureGrid::AppendTouching(const Entity& toucher, std::vector<Entity*>& out) const
{
    Filing reach;
    if (!CollisionGrid::CellsOf(toucher, reach))
    {
        AppendAll(out);
        return;
    }
    // A toucher without masks touches nothing.
    if (reach.bounded)
    {
        byMasks.Gather(reach, out);
    }
}

void FixtureGrid::AppendInRect(float left, float top, float right, float bottom,
                               std::vector<Entity*>& out) const
{
    Filing reach;
    if (!CollisionGrid::CellsOfRect(left, top, right, bottom, reach))
    {
        AppendAll(out);
        return;
    }
    byGraphic.Gather(reach, out);
}

void FixtureGrid::AppendAll(std::vector<Entity*>& out) const
{
    // Reads the records, not the cells, so each fixture comes once, in no fixed order, even one
    // without masks.
    for (const auto& [fixture, filing] : filed)
    {
        out.push_back(fixture);
    }
}
