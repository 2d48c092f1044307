#include "world/overworld/Island.h"

#include "core/Scene.h"
#include "entity/Circle.h"
#include "world/overworld/OverworldObstacle.h"

Island::Island(const char* groundTag)
{
    AddTag(groundTag);
    interactionCircle.island = this;
}

Island::~Island()
{
    islandScene.Unload();
}

void Island::SetUpIsland(float interactionRadius, const std::string& levelFile)
{
    sceneToLoad = levelFile;
    DeleteLevelParts(interactionCircle);
    interactionCircle.AddMask(
        new Circle(interactionRadius, &interactionCircle.position, &interactionCircle.velocity));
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
    DeleteLevelParts(interactionCircle);
    DeleteLevelParts(*this);
}
