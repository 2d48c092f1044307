#pragma once

#include "entity/EntityHost.h"
#include "entity/FixtureGrid.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CollisionGrid;
class Entity;
class Sprite;

// Base of every screen of the game. It holds the scene's entities in insertion order and in
// per-layer lists, applies additions and removals queued during a frame at the start of its
// next update, runs the update and motion passes, draws layer by layer with view culling,
// draws the pointer sprite on top, and turns its camera into the engine camera.
// An entity handed over by owning pointer belongs to the scene until ClearEntities, also
// while out of the lists (a sunk pirate stays for the scene's own lists to read); one that
// sets its expired flag is destroyed at the start of the next update. An entity added by
// plain pointer (a member of the scene or of another entity) belongs to its holder.
// Fixtures (see Entity::fixture) are kept out of the frame's walks: each frame runs the
// others and, at their place in joining order, the fixtures that are not at rest or that an
// entity of their wake tag touches; it draws those of them that may show in the view.
class Scene : public EntityHost
{
public:
    // Timer of the hunger clock: fraction of the current second and whole seconds counted.
    float hungerTick = 0.0f;
    float hungerSeconds = 0.0f;
    // Draw the pointer sprite after the entities.
    bool showCursor = true;
    // The entities that are not fixtures, in the order added, and by draw layer: what each
    // frame walks.
    std::vector<Entity*> runners;
    std::map<unsigned, std::vector<Entity*>> runnerLayers;
    // Entities by draw layer; lists are created on first use and never erased.
    std::map<unsigned, std::vector<Entity*>> layers;
    // Layers are drawn from this one down to 0.
    int topLayer = kDefaultTopLayer;

    // Starts with the cursor at its current position.
    Scene();
    // Called at exit, when the owner is destroyed.
    ~Scene() override;
    // Called by the owner to set the scene up (menus at start-up, the editor on first use).
    virtual void Initialize();
    // Called by the owner before Unload at exit: releases what Initialize made.
    virtual void Free();
    // Called by the owner to create and load the scene's entities.
    virtual void Load();
    // Called by the owner to delete what Load made.
    virtual void Unload();
    // Called by the main loop when the scene becomes current; hides the system pointer.
    virtual void Enter();
    // Called by the main loop when another scene becomes current.
    virtual void Exit();
    // Called by the main loop every frame while current: queues, cursor, entity updates.
    virtual void Update();
    // Called by the main loop after Update: every entity's motion step.
    virtual void UpdateMotion();
    // Called by the main loop after UpdateMotion: entities by layer, then the pointer.
    virtual void Draw();
    // Places the camera's top-left corner at (x, y) and turns it into the engine camera.
    void SetCamera(float x, float y) override;
    // Moves an entity of the scene to the back of another draw layer.
    void MoveToLayer(Entity* entity, unsigned newLayer) override;
    // Registers an entity at once (null is ignored): its Initialize, tags, Enter and walks.
    void AddEntityNow(Entity* entity) override;

    // Takes an entity out at once (with its Exit when it is in) and out of the queues, and
    // unloads and destroys it when the scene owns it.
    void DestroyEntity(Entity* entity);
    // Adds every queued entity, including ones queued while applying, then empties the queue.
    void ApplyPendingAdds();
    // Removes every queued entity, including ones queued while applying, then empties the queue.
    void ApplyPendingRemoves();
    // Unregisters one occurrence of an entity (the last one) at once; does not delete it.
    void RemoveEntityNow(Entity* entity);
    // Removes entities from the back of the list until none is left.
    void RemoveAllEntities();
    // Called by a scene's unloading code: every queued entity joins, then every entity
    // leaves, until both the list and the queues are empty, so each one gets its Exit; then
    // every entity the scene owns is unloaded and destroyed.
    void ClearEntities();
    // Moves the camera by a delta; the delta is zoomed for the engine camera.
    void MoveCamera(float dx, float dy);
    // The hunger clock of the play scenes, run from their Update; true when hunger damage
    // has made the whole party fall, and the caller then ends the game.
    bool TickHunger();

protected:
    // Says which entities a draw pass draws.
    using DrawFilter = std::function<bool(const Entity&)>;
    // Draws the entities in view for which drawn holds, layer by layer from topLayer down
    // to 0 (the last drawn, on top).
    void DrawLayers(const DrawFilter& drawn);

private:
    // The cells an entity of a wake tag covered when the fixtures it touches were queued.
    struct Toucher
    {
        Entity* entity;
        CollisionGrid::Filing cells;
        // What CellsOf said: false for a mask that cannot be bounded.
        bool boundable;
    };

    // Destroys, or takes out when not owned, every entity walked whose expired flag is set.
    void DestroyExpiredEntities();
    // Calls step on every runner and every fixture queued in dueFixtures, in joining order;
    // runners are walked by index, as a step may add or take out entities.
    template <typename Step> void WalkInJoinOrder(Step step);
    // One entity's update: its graphic, then its own; a fixture not at rest stays awake.
    void UpdateOne(Entity* entity);
    // Queues the fixtures that are awake or touched for this frame's update.
    void QueueFixturesToUpdate();
    // Queues the fixtures the entities of the wake tags touch now, when any of those moved
    // to other cells since they were last looked at; only fixtures not yet passed are queued.
    void QueueTouchedIfMoved();
    // True when the entities of the wake tags cover other cells than the touchers noted.
    bool TouchersMoved() const;
    // Queues a fixture that joins after lastJoinOrder, once.
    void QueueFixture(Entity* fixture);
    // Registers and unregisters an entity in the walks and the fixture grid.
    void AddToWalks(Entity* entity);
    void RemoveFromWalks(Entity* entity);
    // The fixtures that may show in the view, sorted for drawing: layer by layer from the
    // top, in draw order within a layer.
    void CollectFixturesInView();
    // Draws the fixtures of visibleFixtures from index next that lie in layer and come
    // before drawOrder; returns the index after them.
    std::size_t DrawFixturesBefore(std::size_t next, unsigned layer, unsigned long drawOrder,
                                   const DrawFilter& drawn);
    // Draws an entity when it is in view and drawn holds for it.
    void DrawIfInView(Entity* entity, const DrawFilter& drawn);
    // Puts the pointer sprite's top-left corner at the cursor in world pixels.
    void PlaceCursorSprite();
    // True when the entity is drawn at all: visible and not wholly outside the view.
    bool IsInView(const Entity* entity) const;

    // The fixtures on a grid, the count of fixtures per wake tag, and those whose last frame
    // left them not at rest (by joining order).
    FixtureGrid fixtureGrid;
    std::map<std::string, unsigned, std::less<>> wakeTags;
    std::vector<Entity*> awakeFixtures;
    // The fixtures the pass under way runs, by joining order (null once taken out), the next
    // one, and the joining order of the last entity the pass ran.
    std::vector<Entity*> dueFixtures;
    std::size_t nextDue = 0;
    unsigned long lastJoinOrder = 0;
    std::vector<Toucher> touchers;
    // The fixtures of this frame's draw, and the stamp of the last join or layer move.
    std::vector<Entity*> visibleFixtures;
    unsigned long stamps = 0;
};

// The mouse-pointer image, set up at start-up, placed by the scenes and drawn on top of
// everything.
extern Sprite cursorSprite;
