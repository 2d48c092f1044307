#include "world/island/IslandEnemy.h"

#include "core/GameConstants.h"
#include "entity/EntityHost.h"
#include "world/island/WalkerSprite.h"

#include <cmath>

namespace
{
constexpr const char* kBodySheet = "assets/graphics/sprites/entity/Spritesheet_Enemy.png";
// The walking figure's drawn size.
constexpr float kBodySize = 128.0f;
// Minions turn this many times faster than the ships.
constexpr float kTurnRate = 5.0f;
// A battle on an island is fought on the shore; the captain walks on into it.
constexpr EncounterStyle kIslandEncounter = {false, false, "", true};
// A minion's footprints: their size, how long they lie and fade.
constexpr Footprints::Look kFootprintLook = {36.0, 4.0, 0.0, 1.5};
} // namespace

IslandEnemy::IslandEnemy() : PatrolEnemy(kTurnRate, kTagIslandPlayer, kIslandEncounter)
{
    AddTag("IslandEnemy");
}

void IslandEnemy::Initialize()
{
    footprints.SetUp(*this, kFootprintLook);
}

void IslandEnemy::Load()
{
    bodySprite = MakeWalkerSprite(kBodySheet, kBodySize);
    footprints.LoadImage();
}

void IslandEnemy::Enter()
{
    // The level's still sprite only marks the minion in the editor: it stays unshown.
    SetGraphics(bodySprite.get());
    bodySprite->ignoreZoom = false;
    scene->AddEntity(&footprints);
}

void IslandEnemy::Exit()
{
    if (footprints.scene != nullptr)
    {
        footprints.scene->RemoveEntity(&footprints);
    }
}

void IslandEnemy::ShowGait(bool moving)
{
    bodySprite->PlayAnimation(moving ? "Walk" : "Idle");
}

Graphics* IslandEnemy::FacingGraphic() const
{
    return bodySprite.get();
}

void IslandEnemy::Update()
{
    footprints.Follow(velocity, std::hypot(velocity.x, velocity.y));
    PatrolEnemy::Update();
}
