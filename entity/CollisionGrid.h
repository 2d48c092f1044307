#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class Entity;

// A uniform grid over the world for the entities a scene files under one tag, so that a
// collision query looks only at those whose masks' bounds share a cell with the asker's,
// not at every one: a sea of 10,000 reefs costs a ship what the reefs around it cost.
// Short lists are not gridded; a query on one gets the whole list. The grid is brought up
// to date at the first query of each scene update: filed afresh when the tag's list
// changed, and entity by entity for those that moved since they were filed (a mask resized
// in place counts from its entity's next move; fixtures never move). Entities whose masks it cannot
// bound (a polygon) are always candidates.
class CollisionGrid
{
public:
    // Lists shorter than this are walked whole.
    static constexpr std::size_t kShortestGridded = 64;
    // The side of a cell, in world pixels.
    static constexpr float kCellSize = 256.0f;

    // The cells a thing covers, both ends included, and where its entity stood then.
    struct Filing
    {
        bool bounded = false;
        long left = 0, top = 0, right = 0, bottom = 0;
        float x = 0.0f, y = 0.0f;
    };

    // The entities of list (the scene's list for the tag) that may collide with asker, in
    // list order. changes is the scene's count of changes to the list, which tells when to
    // file it afresh; update is the scene's update count, which tells when to look for moves.
    const std::vector<Entity*>& Candidates(const std::vector<Entity*>& list, unsigned long changes,
                                           const Entity& asker, unsigned long update);
    // The cells the masks of entity cover; false when it has a mask that cannot be bounded.
    static bool CellsOf(const Entity& entity, Filing& filing);
    // The cells of the world rectangle, widened as masks are; false when it cannot be bounded
    // (beyond the numbers, or wider than a grid files).
    static bool CellsOfRect(float left, float top, float right, float bottom, Filing& filing);
    // The key of the cell at (x, y) in a grid's table.
    static long long CellKey(long x, long y);

private:
    // Files every entity of list afresh.
    void Rebuild(const std::vector<Entity*>& list);
    // Files again the entities that moved since they were filed; fixtures never move.
    void RefreshMoved(const std::vector<Entity*>& list);
    // Puts entity number index into the cells of its bounds, or among the unbounded.
    void File(const Entity& entity, std::size_t index);
    // Takes entity number index out of the cells it was filed in.
    void Unfile(std::size_t index);

    // The entities filed, by their place in the list, that are not fixtures.
    std::vector<std::size_t> movers;
    std::vector<Filing> filings;
    std::unordered_map<long long, std::vector<std::size_t>> cells;
    std::vector<std::size_t> unbounded;
    unsigned long refreshedAt = 0;
    unsigned long filedChanges = 0;
    bool built = false;
    // Per query: which entities were already gathered, and what was.
    std::vector<unsigned> seenAt;
    unsigned query = 0;
    std::vector<std::size_t> gathered;
    std::vector<Entity*> candidates;
};
