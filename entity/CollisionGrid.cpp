/*
 * Narrows a collision query to the entities whose bounds share a grid cell with the asker's.
 * Candidates is the way in: it rebuilds the table when the list's change count differs, refiles
 * moved entities once per update, then gathers indices from the cells in reach. Indices into the
 * list tie filings, cells, movers and seenAt together, so they hold only until the list changes.
 * Whatever cannot be bounded sits in a separate list that joins each gridded answer.
 */
#include "entity/CollisionGrid.h"

#include "entity/CollisionMask.h"
#include "entity/Entity.h"

#include <algorithm>
#include <cmath>

namespace
{
// Bounds are widened by this on every side, so that shapes that only touch still meet.
constexpr float kMargin = 1.0f;
// An entity spanning more cells than this is kept among the unbounded instead.
constexpr long kMostCells = 16384;

// The cell a world coordinate lies in.
long CellOf(float coordinate)
{
    // Floor, not truncation, keeps cells equally wide across zero: -100 lies in cell -1 and 100 in
    // cell 0, where truncating would put both in 0.
    return static_cast<long>(std::floor(coordinate / CollisionGrid::kCellSize));
}
} // namespace

long long CollisionGrid::CellKey(long x, long y)
{
    // The x cell fills the upper 32 bits and y the lower. Going through unsigned stops a negative
    // y from sign-extending over the x half, so (1, -1) and (-2, -1) keep different keys.
    return (static_cast<long long>(x) << 32) ^ static_cast<long long>(static_cast<unsigned>(y));
}

bool CollisionGrid::CellsOfRect(float left, float top, float right, float bottom, Filing& filing)
{
    filing.bounded = false;
    // An infinite or NaN edge makes the sum non-finite too, so one test covers all four before
    // they are converted to integers.
    if (!std::isfinite(left + right + top + bottom))
    {
        return false;
    }
    // With the margin, a box from 0 to 256 reaches from -1 to 257 and so covers cells -1 to 1.
    filing.left = CellOf(left - kMargin);
    filing.right = CellOf(right + kMargin);
    filing.top = CellOf(top - kMargin);
    filing.bottom = CellOf(bottom + kMargin);
    filing.bounded =
        (filing.right - filing.left + 1) * (filing.bottom - filing.top + 1) <= kMostCells;
    return filing.bounded;
}

bool CollisionGrid::CellsOf(const Entity& entity, Filing& filing)
{
    filing.x = entity.position.x;
    filing.y = entity.position.y;
    filing.bounded = false;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool any = false;
    for (CollisionMask* mask : entity.masks)
    {
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
        switch (mask->GetType())
        {
        case MASK_TYPE_AABB:
            halfWidth = 0.5f * std::fabs(mask->GetWidth());
            halfHeight = 0.5f * std::fabs(mask->GetHeight());
            break;
        case MASK_TYPE_CIRCLE:
            halfWidth = halfHeight = std::fabs(mask->GetRadius());
            break;
        case MASK_TYPE_POINT:
            break;
        default:
            // One mask of another kind makes the whole entity unbounded, whatever its other masks
            // are.
            return false;
        }
        const float x = mask->CenterX();
        const float y = mask->CenterY();
        left = any ? std::min(left, x - halfWidth) : x - halfWidth;
        right = any ? std::max(right, x + halfWidth) : x + halfWidth;
        top = any ? std::min(top, y - halfHeight) : y - halfHeight;
        bottom = any ? std::max(bottom, y + halfHeight) : y + halfHeight;
        any = true;
    }
    // No mask never collides; a place beyond the numbers is filed with the unbounded.
    return any ? CellsOfRect(left, top, right, bottom, filing) : true;
}

void CollisionGrid::File(const Entity& entity, std::size_t index)
{
    Filing& filing = filings[index];
    const bool boundable = CellsOf(entity, filing);
    if (!boundable)
    {
        unbounded.push_back(index);
        return;
    }
    // An entity without masks arrives here with bounded still false and enters no cell.
    for (long x = filing.left; filing.bounded && x <= filing.right; ++x)
    {
        for (long y = filing.top; y <= filing.bottom; ++y)
        {
            cells[CellKey(x, y)].push_back(index);
        }
    }
}

void CollisionGrid::Unfile(std::size_t index)
{
    const Filing& filing = filings[index];
    if (!filing.bounded)
    {
        unbounded.erase(std::remove(unbounded.begin(), unbounded.end(), index), unbounded.end());
        return;
    }
    for (long x = filing.left; x <= filing.right; ++x)
    {
        for (long y = filing.top; y <= filing.bottom; ++y)
        {
            std::vector<std::size_t>& cell = cells[CellKey(x, y)];
            cell.erase(std::remove(cell.begin(), cell.end(), index), cell.end());
        }
    }
}

void CollisionGrid::Rebuild(const std::vector<Entity*>& list)
{
    filings.assign(list.size(), Filing{});
    cells.clear();
    unbounded.clear();
    movers.clear();
    seenAt.assign(list.size(), 0);
    query = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        File(*list[i], i);
        if (!list[i]->fixture)
        {
            movers.push_back(i);
        }
    }
    built = true;
}

void CollisionGrid::RefreshMoved(const std::vector<Entity*>& list)
{
    for (std::size_t i : movers)
    {
        const Entity& entity = *list[i];
        if (entity.position.x != filings[i].x || entity.position.y != filings[i].y)
        {
            // Unfile must run first: it finds the old cells through the filing that File
            // overwrites.
            Unfile(i);
            File(entity, i);
        }
    }
}

const std::vector<Entity*>& CollisionGrid::Candidates(const std::vector<Entity*>& list,
                                                      unsigned long changes, const Entity& asker,
                                                      unsigned long update)
{
    Filing reach;
    // When the asker itself cannot be bounded, no set of cells is sure to hold all it might hit,
    // so it gets the whole list.
    if (list.size() < kShortestGridded || asker.masks.empty() || !CellsOf(asker, reach))
    {
        return list;
    }
    if (!built || changes != filedChanges)
    {
        Rebuild(list);
        filedChanges = changes;
        refreshedAt = update;
    }
    else if (update != refreshedAt)
    {
        RefreshMoved(list);
        refreshedAt = update;
    }
    // A new query number makes all earlier stamps stale without clearing them. When the counter
    // wraps to 0, the stamps are reset, or old ones could match again and hide entities.
    if (++query == 0)
    {
        std::fill(seenAt.begin(), seenAt.end(), 0u);
        query = 1;
    }
    // These need no stamp, since an index filed here is in no cell. An entity spanning several
    // cells does, or it would be gathered once for each.
    gathered = unbounded;
    for (long x = reach.left; x <= reach.right; ++x)
    {
        for (long y = reach.top; y <= reach.bottom; ++y)
        {
            const auto cell = cells.find(CellKey(x, y));
            if (cell == cells.end())
            {
                continue;
            }
            for (std::size_t index : cell->second)
            {
                if (seenAt[index] != query)
                {
                    seenAt[index] = query;
                    gathered.push_back(index);
                }
            }
        }
    }
    // In list order, so that the first entity hit is the one a walk of the list would hit.
    std::sort(gathered.begin(), gathered.end());
    candidates.clear();
    for (std::size_t index : gathered)
    {
        candidates.push_back(list[index]);
    }
    return candidates;
}
