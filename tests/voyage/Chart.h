#pragma once

#include "voyage/RouteGrid.h"

#include <string>
#include <vector>

class CollisionMask;
class Entity;

// Charts of a live scene for the voyage's planner: what blocks a traveller and what costs,
// read from the masks of the entities the game built from the level file.

// A traveller's size: the half extents of the box around all its masks.
struct TravellerSize
{
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
};

// The size of an entity from its masks.
TravellerSize SizeOf(Entity& entity);
// The grid shape of a box or circle mask where it lies now; false for other kinds.
bool ShapeOf(CollisionMask& mask, RouteGrid::Shape& shape);
// Blocks, for a traveller of that size plus margin, every mask of every entity that
// carries the tag.
void BlockTagged(RouteGrid& grid, const std::vector<Entity*>& entities, const std::string& tag,
                 TravellerSize traveller, float margin);
// Adds cost where a traveller of that size plus margin would touch the entity's masks.
void AddCostOf(RouteGrid& grid, Entity& entity, TravellerSize traveller, float margin, float cost);
