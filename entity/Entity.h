#pragma once

#include "engine/NEVec2.h"

#include <memory>
#include <string>
#include <vector>

class CollisionMask;
class Graphics;
class EntityHost;

// Base of every object that lives in a scene. It carries a world position and velocity
// (pixels, y grows downwards), tags, collision masks and at most one drawable. The scene
// drives it through the virtual operations below each frame. A graphic or mask handed over
// as an owning pointer belongs to the entity and dies with it; one attached by plain pointer
// (a widget's member image) belongs to whoever holds it and must outlive the attachment.
class Entity
{
public:
    // World position in pixels; the graphic and the masks read it through a pointer.
    NEVec2 position = {0.0f, 0.0f};
    // Pixels per second, applied by UpdateMotion.
    NEVec2 velocity = {0.0f, 0.0f};
    // Receives the push-out vector of a blocking hit when a derived class asks for it.
    NEVec2 pushVector = {0.0f, 0.0f};
    // The scene holding this entity, or null.
    EntityHost* scene = nullptr;
    // Kind name as written by the level loaders ("Corals", "SeaMark", ...).
    std::string name;
    // Drawn only while set.
    bool visible = true;
    // While clear, this entity's own collision queries report no hit.
    bool collidable = true;
    // Draw layer; the scene draws from its highest layer down to 0, so 0 is on top.
    unsigned layer = 0;
    // The scene layer list currently holding this entity (null outside a scene).
    std::vector<Entity*>* layerList = nullptr;
    // The entity's own tags, in the order added; duplicates are allowed.
    std::vector<std::string> tags;
    // Attached collision shapes, in attachment order, owned or not.
    std::vector<CollisionMask*> masks;
    // The single attached drawable, owned or not.
    Graphics* graphics = nullptr;
    // Set by an entity that is done: at the start of its next update the scene takes it out
    // and, when the scene owns it, destroys it.
    bool expired = false;
    // Tags this entity tests against in UpdateMotion.
    std::vector<std::string> collideWithTags;
    // Set before joining a scene by the loader of a thing that stays where it is put and
    // whose frame does nothing until an entity of wakeTag touches it (a reef): the scene
    // runs its frame only while it is not at rest or is touched, draws it only when it may
    // show in the view, and collision grids never look for its moves. Its place, masks and
    // graphic do not change while it is in a scene.
    bool fixture = false;
    // The tag of the entities whose touch a fixture at rest reacts to.
    std::string wakeTag;
    // Stamped by the scene when the entity joins it and when it enters a draw layer: the
    // order of the frame passes and of drawing within a layer.
    unsigned long joinOrder = 0;
    unsigned long drawOrder = 0;

    // An entity at the origin with nothing attached.
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    // Called by the owner when the entity is destroyed: destroys the owned graphic and masks.
    virtual ~Entity();
    // Called by the scene's AddEntityNow first, before scene is set.
    virtual void Initialize();
    // Called by the owning scene's loading code: load textures and sounds, make graphic and masks.
    virtual void Load();
    // Called by the scene that owns the entity right before destroying it, or by its owner:
    // releases what Load made that the entity does not own (sounds, registrations).
    virtual void Unload();
    // Called by the scene's AddEntityNow after scene is set: attach graphic, add children.
    virtual void Enter();
    // Called by the scene's RemoveEntityNow after scene is cleared: remove children.
    virtual void Exit();
    // Called by the scene every frame, right after this entity's UpdateGraphics.
    virtual void Update();
    // Called by the scene's motion pass every frame: straight-line motion and tag checks.
    virtual void UpdateMotion();
    // Called by the scene every frame before Update: steps the attached graphic.
    virtual void UpdateGraphics();
    // Called by the scene's draw pass, layer by layer, for entities inside the view.
    virtual void Draw();
    // Called only when debugging: draws every mask outline with the scene camera.
    virtual void DrawMasks();
    // Called by the scene after a fixture's frame: true when its next frame would change
    // nothing unless an entity of wakeTag touches it. The base's: not expired, not moving,
    // no tags to collide with, and a graphic that does not step.
    virtual bool AtRest() const;
    // Called by layout code that stacks widgets; the base has no height.
    virtual float GetHeight();
    // Called by widgets swapping their member images: attaches g, which must not be null and
    // stays its holder's. A graphic the entity owns stays owned while another is shown.
    void SetGraphics(Graphics* g);
    // Attaches g, which must not be null, and keeps it; the graphic owned before is destroyed.
    void SetGraphics(std::unique_ptr<Graphics> g);

    // Points the mask, which stays its holder's, at this entity's position and appends it.
    void AddMask(CollisionMask* mask);
    // As AddMask, and keeps the mask; returns it.
    CollisionMask* AddMask(std::unique_ptr<CollisionMask> mask);
    // Appends a tag, and files it in the scene's tag index when the entity is in a scene.
    void AddTag(const std::string& tag);
    // True when some tag equals the given one exactly.
    bool HasTag(const std::string& tag) const;
    // Moves the entity to another draw layer, also inside the scene's layer table.
    void SetLayer(unsigned newLayer);
    // True for the first other entity of the scene with the tag that this one collides with;
    // fills the optional push-out vector and hit entity.
    bool CheckCollisionWithTag(const std::string& tag, NEVec2* pushOut, Entity** hitEntity);
    // True when some mask of this entity hits some mask of other (not null); the first
    // hitting pair gives the optional push-out vector.
    bool CollidesWith(Entity* other, NEVec2* pushOut);
    // True when the entity is in a scene, collidable, and some mask contains the world point.
    bool ContainsPoint(float x, float y);

private:
    // The entities of the scene's list for tag that may collide with this one: the whole
    // list when it is short, else those the tag's collision grid finds near.
    const std::vector<Entity*>& Candidates(const std::string& tag,
                                           const std::vector<Entity*>& tagged);
    // What was handed over by owning pointer.
    std::unique_ptr<Graphics> ownedGraphics;
    std::vector<std::unique_ptr<CollisionMask>> ownedMasks;
};
