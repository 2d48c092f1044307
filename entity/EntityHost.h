#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class CollisionGrid;
class Entity;

// What entities and widgets see of the scene they are in: its entity list and the queues of
// additions and removals, the tag index the collision queries read, its camera and its
// cursor. Code that only adds entities to a scene, queries its tags or reads its camera
// includes this instead of the whole scene (entity/Scene.h), so that a change to a scene
// does not reach it.
class EntityHost
{
public:
    // Highest draw layer a scene draws unless it lowers it.
    static constexpr int kDefaultTopLayer = 100;

    // Cursor in reference-window pixels, refreshed by the scene's Update.
    int cursorX = 0;
    int cursorY = 0;
    // Every entity in the scene, in the order added.
    std::vector<Entity*> entities;
    // Entities queued by AddEntity and RemoveEntity.
    std::vector<Entity*> pendingAdds;
    std::vector<Entity*> pendingRemoves;
    // The entities the scene owns, in or out of the lists, in the order handed over.
    std::vector<std::unique_ptr<Entity>> ownedEntities;
    // World position of the view's top-left corner.
    float cameraX = 0.0f;
    float cameraY = 0.0f;
    // Entities filed under each of their tags when added; keys are never erased.
    std::map<std::string, std::vector<Entity*>> tagIndex;
    // How many times each tag's list changed; tells the tag's collision grid to file afresh.
    std::map<std::string, unsigned long, std::less<>> tagChanges;
    // Collision grids of the tags queried so far, made at the first query of each.
    std::map<std::string, std::unique_ptr<CollisionGrid>, std::less<>> tagGrids;
    // Updates run so far; tells the grids when positions may have changed.
    unsigned long updateCount = 0;

    // Destroys the entities still owned.
    virtual ~EntityHost();

    // Called by scenes and entities to place the camera's top-left corner at (x, y).
    virtual void SetCamera(float x, float y) = 0;
    // Moves an entity of the scene to the back of another draw layer (Entity::SetLayer).
    virtual void MoveToLayer(Entity* entity, unsigned newLayer) = 0;
    // Registers an entity at once (null is ignored).
    virtual void AddEntityNow(Entity* entity) = 0;

    // Files an entity of the scene under a tag (Entity::AddTag).
    void FileTag(const std::string& tag, Entity* entity);
    // Queues an entity to join at the start of the next Update; its holder keeps it.
    void AddEntity(Entity* entity);
    // Keeps an entity without adding it (a loader adds its objects in order later); returns it.
    template <typename T> T* Adopt(std::unique_ptr<T> entity)
    {
        T* kept = entity.get();
        ownedEntities.push_back(std::move(entity));
        return kept;
    }
    // Keeps an entity and queues it to join; returns it.
    template <typename T> T* AddEntity(std::unique_ptr<T> entity)
    {
        T* kept = Adopt(std::move(entity));
        AddEntity(kept);
        return kept;
    }
    // Queues an entity to leave at the start of the next Update.
    void RemoveEntity(Entity* entity);
    // Moves the camera toward (x, y) by at most step on each axis.
    void FollowCamera(float x, float y, float step);
};
