#include "world/island/IslandEnemy.h"

#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "core/Scene.h"
#include "world/common/WorldObstacle.h"
#include "world/island/WalkerSprite.h"

#include <cmath>

namespace
{
constexpr const char* kBodySheet = "assets/graphics/sprites/entity/Spritesheet_Enemy.png";
constexpr const char* kFootprintImage =
    "assets/graphics/sprites/entity/island_player_foot_left.png";
// The walking figure's drawn size.
constexpr float kBodySize = 128.0f;
// Minions turn this many times faster than the ships.
constexpr float kTurnRate = 5.0f;
// A battle on an island is fought on the shore; the captain walks on into it.
constexpr EncounterStyle kIslandEncounter = {false, false, "", true};
// Footprints: layer, pace, size and stay.
constexpr unsigned kFootprintLayer = 13;
constexpr float kWalkSpeed = 20.0f;
constexpr float kFootprintRate = 3.5f;
constexpr double kFootprintSize = 36.0;
constexpr double kFootprintLifetime = 4.0;
constexpr double kFootprintFadeOut = 1.5;
} // namespace

IslandEnemy::IslandEnemy() : PatrolEnemy(kTurnRate, kTagIslandPlayer, kIslandEncounter)
{
    AddTag("IslandEnemy");
}

IslandEnemy::~IslandEnemy()
{
    delete bodySprite;
}

void IslandEnemy::Initialize()
{
    ParticleEmitter& prints = footprints.emitter;
    prints.scaleXStartMin = prints.scaleXEndMin = kFootprintSize;
    prints.scaleYStartMin = prints.scaleYEndMin = kFootprintSize;
    prints.lifetimeMin = kFootprintLifetime;
    prints.SetFades(0.0, 0.0, kFootprintFadeOut, 0.0);
    footprints.anchor = this;
    footprints.SetLayer(kFootprintLayer);
}

void IslandEnemy::Load()
{
    delete bodySprite;
    bodySprite = MakeWalkerSprite(kBodySheet, kBodySize);
    footprints.emitter.SetTexture(kFootprintImage);
}

void IslandEnemy::Enter()
{
    // The level's still sprite only marks the minion in the editor.
    if (graphics != bodySprite)
    {
        delete graphics;
    }
    SetGraphics(bodySprite);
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

void IslandEnemy::Unload()
{
    if (graphics == bodySprite)
    {
        graphics = nullptr;
    }
    delete bodySprite;
    bodySprite = nullptr;
    DeleteLevelParts(*this);
}

void IslandEnemy::ShowGait(bool moving)
{
    bodySprite->PlayAnimation(moving ? "Walk" : "Idle");
}

Graphics* IslandEnemy::FacingGraphic() const
{
    return bodySprite;
}

void IslandEnemy::Update()
{
    ParticleEmitter& prints = footprints.emitter;
    prints.SetRotation(std::atan2(velocity.y, velocity.x) * kScreenDegreesPerRadian, 0.0, 0.0, 0.0,
                       0.0, 0.0);
    prints.ignoreZoom = false;
    prints.spawnRate = std::hypot(velocity.x, velocity.y) >= kWalkSpeed ? kFootprintRate : 0.0f;
    PatrolEnemy::Update();
}
