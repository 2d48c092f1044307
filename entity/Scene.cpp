#include "entity/Scene.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/WorldView.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "entity/CollisionGrid.h"
#include "entity/Entity.h"
#include "entity/GameState.h"
#include "entity/Graphics.h"
#include "entity/Sprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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

// Removes the first occurrence of entity from list; the others keep their order.
void EraseFirst(std::vector<Entity*>& list, Entity* entity)
{
    auto found = std::find(list.begin(), list.end(), entity);
    if (found != list.end())
    {
        list.erase(found);
    }
}

// Orders entities by when they joined the scene.
bool JoinedEarlier(const Entity* a, const Entity* b)
{
    return a->joinOrder < b->joinOrder;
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

    // Entities added during the walk are updated in the same walk.
    QueueFixturesToUpdate();
    WalkInJoinOrder([this](Entity* entity) { UpdateOne(entity); });
    std::erase_if(awakeFixtures, [](const Entity* fixture) { return fixture->AtRest(); });
}

void Scene::UpdateOne(Entity* entity)
{
    entity->UpdateGraphics();
    entity->Update();
    // Those at rest leave the awake list all at once at the end of the pass.
    if (entity->fixture && entity->scene == this && !entity->AtRest())
    {
        const auto place =
            std::lower_bound(awakeFixtures.begin(), awakeFixtures.end(), entity, JoinedEarlier);
        if (place == awakeFixtures.end() || *place != entity)
        {
            awakeFixtures.insert(place, entity);
        }
    }
    QueueTouchedIfMoved();
}

void Scene::UpdateMotion()
{
    // A fixture at rest does not move: only the awake ones take the step.
    dueFixtures = awakeFixtures;
    nextDue = 0;
    lastJoinOrder = 0;
    WalkInJoinOrder([](Entity* entity) { entity->UpdateMotion(); });
}

template <typename Step> void Scene::WalkInJoinOrder(Step step)
{
    auto stepDueBefore = [this, &step](unsigned long joinOrder)
    {
        while (nextDue < dueFixtures.size() && dueFixtures[nextDue]->joinOrder < joinOrder)
        {
            Entity* fixture = dueFixtures[nextDue++];
            lastJoinOrder = fixture->joinOrder;
            step(fixture);
        }
    };
    for (size_t i = 0; i < runners.size(); ++i)
    {
        stepDueBefore(runners[i]->joinOrder);
        if (i < runners.size())
        {
            lastJoinOrder = runners[i]->joinOrder;
            step(runners[i]);
        }
    }
    stepDueBefore(std::numeric_limits<unsigned long>::max());
    dueFixtures.clear();
    nextDue = 0;
}

void Scene::QueueFixturesToUpdate()
{
    dueFixtures = awakeFixtures;
    nextDue = 0;
    lastJoinOrder = 0;
    touchers.clear();
    QueueTouchedIfMoved();
}

void Scene::QueueTouchedIfMoved()
{
    if (wakeTags.empty() || !TouchersMoved())
    {
        return;
    }
    touchers.clear();
    std::vector<Entity*> touched;
    for (const auto& wakeTag : wakeTags)
    {
        // A plain reference: clang before 16 cannot capture a structured binding.
        const std::string& tag = wakeTag.first;
        const auto tagged = tagIndex.find(tag);
        if (tagged == tagIndex.end())
        {
            continue;
        }
        for (Entity* toucher : tagged->second)
        {
            Toucher& noted = touchers.emplace_back(Toucher{toucher, {}, false});
            noted.boundable = CollisionGrid::CellsOf(*toucher, noted.cells);
            const std::size_t first = touched.size();
            fixtureGrid.AppendTouching(*toucher, touched);
            touched.erase(
                std::remove_if(touched.begin() + static_cast<std::ptrdiff_t>(first), touched.end(),
                               [&tag](const Entity* fixture) { return fixture->wakeTag != tag; }),
                touched.end());
        }
    }
    for (Entity* fixture : touched)
    {
        QueueFixture(fixture);
    }
}

bool Scene::TouchersMoved() const
{
    std::size_t noted = 0;
    for (const auto& wakeTag : wakeTags)
    {
        // A plain reference: clang before 16 cannot capture a structured binding.
        const std::string& tag = wakeTag.first;
        const auto tagged = tagIndex.find(tag);
        if (tagged == tagIndex.end())
        {
            continue;
        }
        for (Entity* toucher : tagged->second)
        {
            if (noted >= touchers.size() || touchers[noted].entity != toucher)
            {
                return true;
            }
            CollisionGrid::Filing cells;
            const bool boundable = CollisionGrid::CellsOf(*toucher, cells);
            const CollisionGrid::Filing& was = touchers[noted].cells;
            if (boundable != touchers[noted].boundable || cells.bounded != was.bounded ||
                cells.left != was.left || cells.top != was.top || cells.right != was.right ||
                cells.bottom != was.bottom)
            {
                return true;
            }
            ++noted;
        }
    }
    return noted != touchers.size();
}

void Scene::QueueFixture(Entity* fixture)
{
    if (fixture->joinOrder <= lastJoinOrder)
    {
        return;
    }
    const auto first = dueFixtures.begin() + static_cast<std::ptrdiff_t>(nextDue);
    const auto place = std::lower_bound(first, dueFixtures.end(), fixture, JoinedEarlier);
    if (place == dueFixtures.end() || *place != fixture)
    {
        dueFixtures.insert(place, fixture);
    }
}

void Scene::Draw()
{
    DrawLayers([](const Entity&) { return true; });
    if (showCursor)
    {
        cursorSprite.Draw();
    }
}

void Scene::DrawLayers(const DrawFilter& drawn)
{
    CollectFixturesInView();
    std::size_t next = 0;
    for (int layerNumber = topLayer; layerNumber >= 0; --layerNumber)
    {
        const auto layer = static_cast<unsigned>(layerNumber);
        // Fixtures of layers above the top are never drawn.
        while (next < visibleFixtures.size() && visibleFixtures[next]->layer > layer)
        {
            ++next;
        }
        auto found = runnerLayers.find(layer);
        if (found != runnerLayers.end())
        {
            // An entity's Draw may move entities between layers: walk by index.
            std::vector<Entity*>& list = found->second;
            for (size_t i = 0; i < list.size(); ++i)
            {
                next = DrawFixturesBefore(next, layer, list[i]->drawOrder, drawn);
                DrawIfInView(list[i], drawn);
            }
        }
        next = DrawFixturesBefore(next, layer, std::numeric_limits<unsigned long>::max(), drawn);
    }
}

void Scene::CollectFixturesInView()
{
    visibleFixtures.clear();
    if (fixtureGrid.Empty())
    {
        return;
    }
    // The view in world pixels for graphics drawn with the zoom and for those without it
    // (as IsInView places them); the fixtures that may reach into either.
    const float zoomX = WorldZoomX();
    const float zoomY = WorldZoomY();
    const float zoomedHalfWidth = kViewCentreX / zoomX;
    const float zoomedHalfHeight = kViewCentreY / zoomY;
    const float left = std::min(kViewCentreX + cameraX - zoomedHalfWidth, zoomX * cameraX);
    const float right =
        std::max(kViewCentreX + cameraX + zoomedHalfWidth, 2.0f * kViewCentreX + zoomX * cameraX);
    const float top = std::min(kViewCentreY + cameraY - zoomedHalfHeight, zoomY * cameraY);
    const float bottom =
        std::max(kViewCentreY + cameraY + zoomedHalfHeight, 2.0f * kViewCentreY + zoomY * cameraY);
    fixtureGrid.AppendInRect(left, top, right, bottom, visibleFixtures);
    std::sort(visibleFixtures.begin(), visibleFixtures.end(),
              [](const Entity* a, const Entity* b)
              { return a->layer != b->layer ? a->layer > b->layer : a->drawOrder < b->drawOrder; });
    visibleFixtures.erase(std::unique(visibleFixtures.begin(), visibleFixtures.end()),
                          visibleFixtures.end());
}

std::size_t Scene::DrawFixturesBefore(std::size_t next, unsigned layer, unsigned long drawOrder,
                                      const DrawFilter& drawn)
{
    while (next < visibleFixtures.size() && visibleFixtures[next]->layer == layer &&
           visibleFixtures[next]->drawOrder < drawOrder)
    {
        DrawIfInView(visibleFixtures[next++], drawn);
    }
    return next;
}

void Scene::DrawIfInView(Entity* entity, const DrawFilter& drawn)
{
    if (IsInView(entity) && drawn(*entity))
    {
        entity->Draw();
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
    NEVec2 centre;
    NEVec2 half;
    graphics->Reach(centre, half);
    // The engine camera stands at the camera times the scene's zoom, and the graphic is
    // drawn at its place times its own zoom: in world pixels the view is centred there and
    // spans the view divided by the graphic's zoom. The graphic spans its size about its
    // centre, turned any way when it is rotated (Reach).
    const NEVec2 zoom = graphics->Zoom();
    const float viewCentreX = kViewCentreX + WorldZoomX() * cameraX / zoom.x;
    const float viewCentreY = kViewCentreY + WorldZoomY() * cameraY / zoom.y;
    const float viewHalfWidth = kViewCentreX / zoom.x;
    const float viewHalfHeight = kViewCentreY / zoom.y;
    // Only what lies wholly outside the view is dropped.
    return std::fabs(centre.x - viewCentreX) < viewHalfWidth + half.x &&
           std::fabs(centre.y - viewCentreY) < viewHalfHeight + half.y;
}

void Scene::SetCamera(float x, float y)
{
    NEGfxSetCamPosition(WorldZoomX() * x, -(WorldZoomY() * y));
    cameraX = x;
    cameraY = y;
    PlaceCursorSprite();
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
        FileTag(tag, entity);
    }
    entity->Enter();
    AddToWalks(entity);
}

void Scene::AddToWalks(Entity* entity)
{
    entity->joinOrder = ++stamps;
    entity->drawOrder = ++stamps;
    entities.push_back(entity);
    std::vector<Entity*>& layerList = layers[entity->layer];
    layerList.push_back(entity);
    entity->layerList = &layerList;
    if (!entity->fixture)
    {
        runners.push_back(entity);
        runnerLayers[entity->layer].push_back(entity);
        return;
    }
    fixtureGrid.Add(*entity);
    if (!entity->wakeTag.empty())
    {
        ++wakeTags[entity->wakeTag];
    }
    // A fixture that joins runs its first frame, in the walk under way too: it joined last.
    awakeFixtures.push_back(entity);
    dueFixtures.push_back(entity);
}

void Scene::RemoveEntityNow(Entity* entity)
{
    if (entity == nullptr)
    {
        return;
    }
    RemoveFromWalks(entity);
    for (const std::string& tag : entity->tags)
    {
        auto tagged = tagIndex.find(tag);
        if (tagged != tagIndex.end())
        {
            EraseLast(tagged->second, entity);
            ++tagChanges[tag];
        }
    }
    entity->scene = nullptr;
    entity->layerList = nullptr;
    entity->expired = false;
    entity->Exit();
}

void Scene::RemoveFromWalks(Entity* entity)
{
    EraseLast(entities, entity);
    auto layerList = layers.find(entity->layer);
    if (layerList != layers.end())
    {
        EraseLast(layerList->second, entity);
    }
    if (!entity->fixture)
    {
        EraseLast(runners, entity);
        EraseLast(runnerLayers[entity->layer], entity);
        return;
    }
    fixtureGrid.Remove(*entity);
    auto woken = wakeTags.find(entity->wakeTag);
    if (woken != wakeTags.end() && --woken->second == 0)
    {
        wakeTags.erase(woken);
    }
    std::erase(awakeFixtures, entity);
    auto due = std::find(dueFixtures.begin(), dueFixtures.end(), entity);
    if (due != dueFixtures.end())
    {
        if (static_cast<std::size_t>(due - dueFixtures.begin()) < nextDue)
        {
            --nextDue;
        }
        dueFixtures.erase(due);
    }
}

void Scene::MoveToLayer(Entity* entity, unsigned newLayer)
{
    // The first occurrence leaves the old layer, and the entity joins the back of the new.
    const bool wasFiled = entity->layerList != nullptr;
    if (wasFiled)
    {
        EraseFirst(*entity->layerList, entity);
    }
    entity->layerList = &layers[newLayer];
    entity->layerList->push_back(entity);
    entity->drawOrder = ++stamps;
    if (entity->fixture)
    {
        return;
    }
    if (wasFiled)
    {
        EraseFirst(runnerLayers[entity->layer], entity);
    }
    runnerLayers[newLayer].push_back(entity);
}

void Scene::DestroyEntity(Entity* entity)
{
    if (std::find(entities.begin(), entities.end(), entity) != entities.end())
    {
        RemoveEntityNow(entity);
    }
    std::erase(pendingAdds, entity);
    std::erase(pendingRemoves, entity);
    const auto owned = std::find_if(ownedEntities.begin(), ownedEntities.end(),
                                    [entity](const std::unique_ptr<Entity>& candidate)
                                    { return candidate.get() == entity; });
    if (owned != ownedEntities.end())
    {
        entity->Unload();
        ownedEntities.erase(owned);
    }
}

void Scene::DestroyExpiredEntities()
{
    // A fixture at rest is not expired: only the runners and the awake fixtures are looked at.
    std::vector<Entity*> expired;
    const auto isExpired = [](const Entity* entity) { return entity->expired; };
    std::copy_if(runners.begin(), runners.end(), std::back_inserter(expired), isExpired);
    std::copy_if(awakeFixtures.begin(), awakeFixtures.end(), std::back_inserter(expired),
                 isExpired);
    std::stable_sort(expired.begin(), expired.end(), JoinedEarlier);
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
    for (const std::unique_ptr<Entity>& owned : ownedEntities)
    {
        owned->Unload();
    }
    ownedEntities.clear();
}

void Scene::MoveCamera(float dx, float dy)
{
    // The delta is zoomed, the old camera is not.
    NEGfxSetCamPosition(cameraX + WorldZoomX() * dx, -(cameraY + WorldZoomY() * dy));
    cameraX += dx;
    cameraY += dy;
    PlaceCursorSprite();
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
