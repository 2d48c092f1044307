/*
 * Gives a patrolling ship its sprite and two particle effects, a spray for standing and a wake for
 * sailing. Both effects are members that join and leave the scene with the ship, and each patrol
 * step decides which of them spawns.
 */
#include "world/overworld/OverworldEnemy.h"

#include "core/GameConstants.h"
#include "entity/EntityHost.h"
#include "entity/Sprite.h"
#include "world/overworld/ShipSpray.h"

namespace
{
// Particles beneath the ship (higher layers draw first).
constexpr unsigned kWaterBelowShip = 9;
constexpr float kIdleSprayRate = 8.0f;
constexpr float kSailWakeRate = 4.0f;
// Ships ease their facing toward a target by the frame time's share of the way.
constexpr float kTurnRate = 1.0f;
// A battle at sea is fought on the ship's deck; the pirate stops the ship dead.
constexpr EncounterStyle kSeaEncounter = {true, true, "normal encounter", false};
} // namespace

OverworldEnemy::OverworldEnemy() : PatrolEnemy(kTurnRate, kTagPlayer, kSeaEncounter) {}

void OverworldEnemy::SetEnemySprite(std::unique_ptr<Sprite> sprite)
{
    // The raw pointer is taken before the move, which hands ownership to the ship as its graphic.
    hullSprite = sprite.get();
    SetGraphics(std::move(sprite));
}

// May run more than once for a ship, so it assigns fixed values and works the layers out from the
// ship's own; repeating it adds nothing up.
void OverworldEnemy::Initialize()
{
    idleSpray.emitter.SetTexture(kShipSprayImage);
    sailWake.emitter.SetTexture(kShipWakeImage);
    for (ParticleEntity* particles : {&idleSpray, &sailWake})
    {
        particles->SetLayer(layer + kWaterBelowShip);
        particles->anchor = this;
        particles->position = position;
    }
    SetUpShipSpray(idleSpray.emitter);
    ParticleEmitter& wake = sailWake.emitter;
    wake.lifetimeMin = 1.4;
    wake.lifetimeRange = 0.4;
    wake.scaleXStartMin = wake.scaleYStartMin = 20.0;
    wake.scaleXEndMin = wake.scaleYEndMin = 40.0;
    wake.scaleXRange = wake.scaleYRange = 8.0;
    wake.SetEmission(0.0, 360.0, 5.0, 10.0, 1.0, 0.5);
    wake.SetRotation(0.0, 360.0, 0.0, 0.0, 0.0, 0.0);
    wake.SetFades(0.1, 0.1, 0.6, 0.3);
}

void OverworldEnemy::Enter()
{
    home = scene;
    home->AddEntity(&idleSpray);
    home->AddEntity(&sailWake);
}

void OverworldEnemy::Exit()
{
    // Does nothing for a ship that has joined no scene or has already left it.
    if (home != nullptr)
    {
        home->RemoveEntity(&idleSpray);
        home->RemoveEntity(&sailWake);
        home = nullptr;
    }
}

void OverworldEnemy::Unload()
{
    idleSpray.emitter.Free();
    sailWake.emitter.Free();
}

void OverworldEnemy::ShowGait(bool moving)
{
    // One rate is zero whenever the other is not, so the two effects never spawn together.
    idleSpray.emitter.spawnRate = moving ? 0.0f : kIdleSprayRate;
    sailWake.emitter.spawnRate = moving ? kSailWakeRate : 0.0f;
}

Graphics* OverworldEnemy::FacingGraphic() const
{
    return hullSprite;
}
