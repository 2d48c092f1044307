/*
 * Ties a landing circle to an island: the circle is a member that joins and leaves the scene with
 * its island and copies its position every frame.
 */
#include "world/overworld/Island.h"

#include "core/GameConstants.h"
#include "entity/Circle.h"
#include "entity/Scene.h"

#include <memory>

Island::Island()
{
    AddTag(kTagBoundingObstacle);
    interactionCircle.island = this;
}

Island::~Island()
{
    islandScene.Unload();
}

void Island::SetUpIsland(float interactionRadius, const std::string& levelFile)
{
    sceneToLoad = levelFile;
    // The mask is given pointers to the circle entity's own position and velocity, so the island
    // must stay at one address afterwards.
    auto circle = std::make_unique<Circle>(interactionRadius, &interactionCircle.position,
                                           &interactionCircle.velocity);
    // The landing circle is centred on the island.
    circle->offset = {0.0f, 0.0f};
    interactionCircle.AddMask(std::move(circle));
    interactionCircle.sceneToLoad = levelFile;
}

void Island::Enter()
{
    home = scene;
    interactionCircle.position = position;
    home->AddEntity(&interactionCircle);
}

void Island::Exit()
{
    // Clearing home makes a second call, as from Unload after a removal, do nothing.
    if (home != nullptr)
    {
        home->RemoveEntity(&interactionCircle);
        home = nullptr;
    }
}

void Island::Update()
{
    interactionCircle.position = position;
}

void Island::Unload()
{
    Exit();
}
