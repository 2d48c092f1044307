#pragma once

#include "entity/CollisionGrid.h"

#include <unordered_map>
#include <vector>

class Entity;

// The fixtures of a scene on a uniform grid, filed by the cells of their masks and of their
// graphic, so that the scene finds the fixtures an entity touches and those that may show in
// the view by looking at the cells about them, not at every fixture. A fixture never moves
// while it is in the grid, so it is filed once. One whose masks or graphic cannot be bounded
// (a polygon, a graphic drawn regardless of the view) is always found.
class FixtureGrid
{
public:
    // True when no fixture is filed.
    bool Empty() const;
    // Files a fixture by the cells of its masks and of its graphic.
    void Add(Entity& fixture);
    // Takes a fixture out of every cell it was filed in.
    void Remove(Entity& fixture);
    // Appends the fixtures whose masks may touch those of toucher (each once or more).
    void AppendTouching(const Entity& toucher, std::vector<Entity*>& out) const;
    // Appends the fixtures whose graphic may reach into the world rectangle, and those
    // without a graphic (each once or more).
    void AppendInRect(float left, float top, float right, float bottom,
                      std::vector<Entity*>& out) const;

private:
    using Filing = CollisionGrid::Filing;
    using Cells = std::unordered_map<long long, std::vector<Entity*>>;

    // One way of filing: the cells, and the fixtures always found.
    struct Layer
    {
        Cells cells;
        std::vector<Entity*> unbounded;

        // Files fixture in the cells of filing, or among the unbounded when it cannot be.
        void File(Entity& fixture, const Filing& filing, bool bounded);
        // Takes fixture out of where File put it.
        void Unfile(const Entity& fixture, const Filing& filing);
        // Appends the unbounded and whatever is filed in the cells of reach.
        void Gather(const Filing& reach, std::vector<Entity*>& out) const;
    };
    // Where a fixture was filed by its masks and by its graphic.
    struct Filed
    {
        Filing masks;
        Filing graphic;
    };

    // The cells the graphic of entity may be drawn over; false when it is drawn wherever the
    // view is (it has none, or it ignores culling) or cannot be bounded.
    static bool GraphicCells(const Entity& entity, Filing& filing);
    // Appends every fixture filed.
    void AppendAll(std::vector<Entity*>& out) const;

    Layer byMasks;
    Layer byGraphic;
    std::unordered_map<Entity*, Filed> filed;
};
