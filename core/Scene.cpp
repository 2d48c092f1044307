#include "core/Scene.h"

#include "core/GameApp.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "core/GameState.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "entity/CollisionGrid.h"
#include "entity/Entity.h"
#include "entity/Graphics.h"
#include "entity/Sprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>

Sprite cursorSprite;

namespace
{
// Removes the last occurrence of entity from list; the others keep their order. The search
// starts at the back: scenes empty their lists from the back, and what leaves during play
// (a floating text) joined late, so a removal seldom walks the whole list.
void EraseLast(std::vector<Entity*>& list, Entity* entity)
{
    auto found = std::find(list.rbegin(), list.rend(), entity);
    if (found != list.rend())
    {
        list.erase(std::next(found).base());
    }
}
} // namespace

Scene::Scene()
{
    NEInputGetCursorPosition(&cursorX, &cursorY);
}

Scene::~Scene() = default;

void Scene::Initialize() {}

void Scene::Free() {}

void Scene::Load() {}

void Scene::Unload() {}

void Scene::Enter()
{
    NEInputShowCursor(false);
}

void Scene::Exit() {}

void Scene::Update()
{
    ++updateCount;
    PlaceCursorSprite();
    ApplyPendingAdds();
    ApplyPendingRemoves();
    DestroyExpiredEntities();

    // The raw cursor divided by the screen scales, truncated: reference-window pixels.
    NEInputGetCursorPosition(&cursorX, &cursorY);

    // Entities added during the loop are updated in the same loop.
    for (size_t i = 0; i < entities.size(); ++i)
    {
        Entity* entity = entities[i];
        entity->UpdateGraphics();
        entity->Update();
    }
}

void Scene::UpdateMotion()
{
    for (size_t i = 0; i < entities.size(); ++i)
    {
        entities[i]->UpdateMotion();
    }
}

void Scene::Draw()
{
    for (int layerNumber = topLayer; layerNumber >= 0; --layerNumber)
    {
        auto found = layers.find(static_cast<unsigned>(layerNumber));
        if (found == layers.end())
        {
            continue;
        }
        // An entity's Draw may move entities between layers: walk by index.
        std::vector<Entity*>& list = found->second;
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (IsInView(list[i]))
            {
                list[i]->Draw();
            }
        }
    }
    if (showCursor)
    {
        cursorSprite.Draw();
    }
}

bool Scene::IsInView(const Entity* entity) const
{
    if (!entity->visible)
    {
        return false;
    }
    const Graphics* graphics = entity->graphics;
    if (graphics == nullptr || graphics->ignoreCulling)
    {
        return true;
    }
    NEVec2 centre = graphics->offset;
    if (graphics->ownerPosition != nullptr)
    {
        centre.x += graphics->ownerPosition->x;
        centre.y += graphics->ownerPosition->y;
    }
    // The engine camera stands at the camera times the scene's zoom, and the graphic is
    // drawn at its place times its own zoom: in world pixels the view is centred there and
    // spans the view divided by the graphic's zoom. The graphic spans its size about its
    // centre, turned any way when it is rotated.
    const NEVec2 zoom = graphics->Zoom();
    const float viewCentreX = kViewCentreX + gGameApp->zoomX * cameraX / zoom.x;
    const float viewCentreY = kViewCentreY + gGameApp->zoomY * cameraY / zoom.y;
    const float viewHalfWidth = kViewCentreX / zoom.x;
    const float viewHalfHeight = kViewCentreY / zoom.y;
    const float halfDiagonal = 0.5f * std::hypot(graphics->width, graphics->height);
    const bool turned = graphics->angle != 0.0f;
    const float halfWidth = turned ? halfDiagonal : 0.5f * std::fabs(graphics->width);
    const float halfHeight = turned ? halfDiagonal : 0.5f * std::fabs(graphics->height);
    // Only what lies wholly outside the view is dropped.
    return std::fabs(centre.x - viewCentreX) < viewHalfWidth + halfWidth &&
           std::fabs(centre.y - viewCentreY) < viewHalfHeight + halfHeight;
}

void Scene::SetCamera(float x, float y)
{
    NEGfxSetCamPosition(gGameApp->zoomX * x, -(gGameApp->zoomY * y));
    cameraX = x;
    cameraY = y;
    PlaceCursorSprite();
}

void Scene::AddEntity(Entity* entity)
{
    pendingAdds.push_back(entity);
}

void Scene::RemoveEntity(Entity* entity)
{
    pendingRemoves.push_back(entity);
}

void Scene::ApplyPendingAdds()
{
    // The length is re-read every step: an entity's Enter may queue its children.
    for (size_t i = 0; i < pendingAdds.size(); ++i)
    {
        AddEntityNow(pendingAdds[i]);
    }
    pendingAdds.clear();
}

void Scene::ApplyPendingRemoves()
{
    for (size_t i = 0; i < pendingRemoves.size(); ++i)
    {
        RemoveEntityNow(pendingRemoves[i]);
    }
    pendingRemoves.clear();
}

void Scene::AddEntityNow(Entity* entity)
{
    if (entity == nullptr)
    {
        return;
    }
    entity->Initialize();
    entity->scene = this;
    // Filed before Enter: a tag the entity adds from now on is filed by AddTag itself.
    for (const std::string& tag : entity->tags)
    {
        tagIndex[tag].push_back(entity);
    }
    entity->Enter();
    entities.push_back(entity);
    std::vector<Entity*>& layerList = layers[entity->layer];
    layerList.push_back(entity);
    entity->layerList = &layerList;
}

void Scene::RemoveEntityNow(Entity* entity)
{
    if (entity == nullptr)
    {
        return;
    }
    EraseLast(entities, entity);
    auto layerList = layers.find(entity->layer);
    if (layerList != layers.end())
    {
        EraseLast(layerList->second, entity);
    }
    for (const std::string& tag : entity->tags)
    {
        auto tagged = tagIndex.find(tag);
        if (tagged != tagIndex.end())
        {
            EraseLast(tagged->second, entity);
        }
    }
    entity->scene = nullptr;
    entity->layerList = nullptr;
    entity->expired = false;
    entity->Exit();
}

void Scene::DestroyEntity(Entity* entity)
{
    if (std::find(entities.begin(), entities.end(), entity) != entities.end())
    {
        RemoveEntityNow(entity);
    }
    std::erase(pendingAdds, entity);
    std::erase(pendingRemoves, entity);
    std::erase_if(ownedEntities,
                  [entity](const std::unique_ptr<Entity>& owned) { return owned.get() == entity; });
}

void Scene::DestroyExpiredEntities()
{
    std::vector<Entity*> expired;
    std::copy_if(entities.begin(), entities.end(), std::back_inserter(expired),
                 [](const Entity* entity) { return entity->expired; });
    for (Entity* entity : expired)
    {
        DestroyEntity(entity);
    }
}

void Scene::RemoveAllEntities()
{
    while (!entities.empty())
    {
        RemoveEntityNow(entities.back());
    }
}

void Scene::ClearEntities()
{
    // An entity's Exit may queue its children's removal, and in turn an addition: repeat
    // until nothing is left anywhere.
    while (!pendingAdds.empty() || !entities.empty())
    {
        ApplyPendingAdds();
        RemoveAllEntities();
    }
    // Whatever was queued to leave has left with the rest.
    pendingRemoves.clear();
    ownedEntities.clear();
}

void Scene::MoveCamera(float dx, float dy)
{
    // The delta is zoomed, the old camera is not.
    NEGfxSetCamPosition(cameraX + gGameApp->zoomX * dx, -(cameraY + gGameApp->zoomY * dy));
    cameraX += dx;
    cameraY += dy;
    PlaceCursorSprite();
}

void Scene::FollowCamera(float x, float y, float step)
{
    const float newX = static_cast<float>(Approach(cameraX, x, step));
    const float newY = static_cast<float>(Approach(cameraY, y, step));
    SetCamera(newX, newY);
}

bool Scene::TickHunger()
{
    // The hunger clock works on the play state, so it lives with the game state code.
    return AdvanceHungerClock(hungerTick, hungerSeconds, GameFrameTime());
}

void Scene::PlaceCursorSprite()
{
    cursorSprite.offset.x = cursorSprite.width * 0.5f + static_cast<float>(cursorX) + cameraX;
    cursorSprite.offset.y = cursorSprite.height * 0.5f + static_cast<float>(cursorY) + cameraY;
}
