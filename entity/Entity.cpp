/*
 * Moves an entity, passes its drawing on to the attached graphic and answers its collision
 * queries. UpdateMotion takes the step first and then checks each tag; CheckCollisionWithTag
 * fetches the scene's list for the tag, Candidates narrows it, and CollidesWith tries the mask
 * pairs until one hits. Masks and graphic read the position through a pointer into the entity, so
 * it must stay at one address while they are attached.
 */
#include "entity/Entity.h"

#include "core/GameClock.h"
#include "entity/CollisionGrid.h"
#include "entity/CollisionMask.h"
#include "entity/EntityHost.h"
#include "entity/Graphics.h"

#include <algorithm>

Entity::Entity() = default;

// Defined here because destroying the owned graphic and masks needs their full types, which the
// header only declares.
Entity::~Entity() = default;

void Entity::Initialize() {}

void Entity::Load() {}

void Entity::Unload() {}

void Entity::Enter() {}

void Entity::Exit() {}

void Entity::Update() {}

void Entity::UpdateMotion()
{
    const float dt = GameFrameTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    if (!collidable)
    {
        return;
    }
    // A hit replaces the velocity with the push-out vector; this frame's step stays.
    for (const std::string& tag : collideWithTags)
    {
        CheckCollisionWithTag(tag, &velocity, nullptr);
    }
}

void Entity::UpdateGraphics()
{
    if (graphics != nullptr)
    {
        graphics->Update();
    }
}

void Entity::Draw()
{
    if (visible && graphics != nullptr)
    {
        graphics->Draw();
    }
}

void Entity::DrawMasks()
{
    for (CollisionMask* mask : masks)
    {
        mask->Draw(scene->cameraX, scene->cameraY);
    }
}

bool Entity::AtRest() const
{
    const bool still = velocity.x == 0.0f && velocity.y == 0.0f;
    const bool stillGraphic = graphics == nullptr || !graphics->StepsEachFrame();
    return !expired && still && (collideWithTags.empty() || !collidable) && stillGraphic;
}

float Entity::GetHeight()
{
    return 0.0f;
}

void Entity::SetGraphics(Graphics* g)
{
    graphics = g;
    graphics->ownerPosition = &position;
}

void Entity::SetGraphics(std::unique_ptr<Graphics> g)
{
    // The new graphic is attached before the old owned one is destroyed, so the pointer does not
    // dangle in between.
    SetGraphics(g.get());
    ownedGraphics = std::move(g);
}

void Entity::AddMask(CollisionMask* mask)
{
    mask->ownerPosition = &position;
    masks.push_back(mask);
}

CollisionMask* Entity::AddMask(std::unique_ptr<CollisionMask> mask)
{
    AddMask(mask.get());
    ownedMasks.push_back(std::move(mask));
    // The parameter is empty after the move, so the pointer comes from the list.
    return masks.back();
}

void Entity::AddTag(const std::string& tag)
{
    tags.push_back(tag);
    if (scene != nullptr)
    {
        scene->FileTag(tag, this);
    }
}

bool Entity::HasTag(const std::string& tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Entity::SetLayer(unsigned newLayer)
{
    if (scene != nullptr)
    {
        // During this call the layer field still holds the old number.
        scene->MoveToLayer(this, newLayer);
    }
    layer = newLayer;
}

bool Entity::CheckCollisionWithTag(const std::string& tag, NEVec2* pushOut, Entity** hitEntity)
{
    if (scene == nullptr || !collidable)
    {
        return false;
    }
    // Only the entities filed under the tag near this one are looked at, so a query costs
    // what carries the tag around it, not what the whole scene holds.
    const auto tagged = scene->tagIndex.find(tag);
    // Looked up with find, so asking for an unused tag adds no entry to the index.
    if (tagged == scene->tagIndex.end())
    {
        return false;
    }
    for (Entity* other : Candidates(tagged->first, tagged->second))
    {
        // An entity may carry the tag it tests against, so it has to skip itself.
        if (other != this && CollidesWith(other, pushOut))
        {
            if (hitEntity != nullptr)
            {
                *hitEntity = other;
            }
            return true;
        }
    }
    return false;
}

const std::vector<Entity*>& Entity::Candidates(const std::string& tag,
                                               const std::vector<Entity*>& tagged)
{
    // Checked here as well as in the grid, so that short lists never get a grid made.
    if (tagged.size() < CollisionGrid::kShortestGridded)
    {
        return tagged;
    }
    std::unique_ptr<CollisionGrid>& grid = scene->tagGrids[tag];
    if (grid == nullptr)
    {
        grid = std::make_unique<CollisionGrid>();
    }
    return grid->Candidates(tagged, scene->tagChanges[tag], *this, scene->updateCount);
}

bool Entity::CollidesWith(Entity* other, NEVec2* pushOut)
{
    for (CollisionMask* own : masks)
    {
        for (CollisionMask* theirs : other->masks)
        {
            if (!own->Collide(theirs))
            {
                continue;
            }
            if (pushOut != nullptr)
            {
                // The push comes from this entity's own mask, where Collide left its result. With
                // depth -40, normal (1, 0) toward the other and a frame of 0.5 seconds, the vector
                // is (-20, 0), away from it.
                const float push = own->depth * GameFrameTime();
                pushOut->x = own->normal.x * push;
                pushOut->y = own->normal.y * push;
            }
            return true;
        }
    }
    return false;
}

bool Entity::ContainsPoint(float x, float y)
{
    if (scene == nullptr || !collidable)
    {
        return false;
    }
    for (CollisionMask* mask : masks)
    {
        // Stops at the first mask containing the point; later ones keep their earlier hit flag.
        if (mask->ContainsPoint(x, y))
        {
            return true;
        }
    }
    return false;
}
