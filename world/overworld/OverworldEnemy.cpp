#include "world/overworld/OverworldEnemy.h"

#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "entity/Sprite.h"
#include "world/overworld/OverworldObstacle.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr const char* kSprayImage =
    "assets/graphics/sprites/particles/Particle_Water_Spherical.png";
constexpr const char* kWakeImage = "assets/graphics/sprites/particles/Particle_Water_Wave.png";
// The ordinary battles, by the number drawn.
constexpr const char* kBattles[] = {"assets/data/Combat_Test.arc", "assets/data/Combat1.arc",
                                    "assets/data/Combat2.arc"};
constexpr int kBattleCount = 3;
// Particles beneath the ship (higher layers draw first).
constexpr unsigned kWaterBelowShip = 9;
constexpr float kIdleSprayRate = 8.0f;
constexpr float kSailWakeRate = 4.0f;
// Ships ease their facing toward a target by the frame time's share of the way.
constexpr float kTurnRate = 1.0f;
// Opacity lost per second while fading after the battle.
constexpr float kFadeRate = 0.65f;
} // namespace

OverworldEnemy::OverworldEnemy() : PatrolWalker(kTurnRate)
{
    collideWithTags.push_back(kTagPlayer);
}

void OverworldEnemy::SetEnemySprite(Sprite* sprite)
{
    SetGraphics(sprite);
    hullSprite = sprite;
}

void OverworldEnemy::Initialize()
{
    idleSpray.emitter.SetTexture(kSprayImage);
    sailWake.emitter.SetTexture(kWakeImage);
    for (ParticleEntity* particles : {&idleSpray, &sailWake})
    {
        particles->SetLayer(layer + kWaterBelowShip);
        particles->anchor = this;
        particles->position = position;
    }
    ParticleEmitter& spray = idleSpray.emitter;
    spray.spawnShape = ParticleEmitter::kSpawnRadial;
    spray.radius = 40;
    spray.lifetimeMin = 0.5;
    spray.lifetimeRange = 0.4;
    spray.scaleXStartMin = spray.scaleYStartMin = 10.0;
    spray.scaleXEndMin = spray.scaleYEndMin = 18.0;
    spray.scaleXRange = spray.scaleYRange = 6.0;
    spray.SetEmission(0.0, 360.0, 10.0, 20.0, 1.0, 0.5);
    spray.SetFades(0.15, 0.1, 0.3, 0.2);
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
    if (home != nullptr)
    {
        home->RemoveEntity(&idleSpray);
        home->RemoveEntity(&sailWake);
        home = nullptr;
    }
}

void OverworldEnemy::Unload()
{
    if (graphics != hullSprite)
    {
        delete hullSprite;
    }
    hullSprite = nullptr;
    DeleteLevelParts(*this);
    idleSpray.emitter.Free();
    sailWake.emitter.Free();
}

void OverworldEnemy::ShowGait(bool moving)
{
    idleSpray.emitter.spawnRate = moving ? 0.0f : kIdleSprayRate;
    sailWake.emitter.spawnRate = moving ? kSailWakeRate : 0.0f;
}

Graphics* OverworldEnemy::FacingGraphic() const
{
    return hullSprite;
}

void OverworldEnemy::Update()
{
    if (!engaged || hullSprite == nullptr)
    {
        return;
    }
    hullSprite->tint.a -= gGameApp->ScaledFrameTime() * kFadeRate;
    if (hullSprite->tint.a <= 0.0f && scene != nullptr)
    {
        scene->RemoveEntity(this);
    }
}

void OverworldEnemy::UpdateMotion()
{
    const float dt = gGameApp->ScaledFrameTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    for (const std::string& tag : collideWithTags)
    {
        Entity* hit = nullptr;
        // The push-out lands in the enemy's own velocity: it drifts off while it fades.
        if (CheckCollisionWithTag(tag, &velocity, &hit))
        {
            hit->velocity = {0.0f, 0.0f};
            std::printf("Enemy engage with player!\n");
            collidable = false;
            engaged = true;
            StartEncounter();
        }
    }
}

const char* OverworldEnemy::DrawOrdinaryBattle()
{
    std::printf("normal encounter");
    const int drawn = std::rand() % kBattleCount;
    std::printf("Encounter #: %d\n", drawn);
    return kBattles[drawn];
}

void OverworldEnemy::StartEncounter()
{
    CombatScene& combat = *gGameApp->combatScene;
    combat.shipBackground = true;
    if (encounter == Contact::kStartsBattle)
    {
        combat.StartCombat(DrawOrdinaryBattle());
    }
    else if (encounter == Contact::kStartsBossBattle)
    {
        combat.StartCombat(kBossBattle);
    }
    Initialize();
    combat.returnScene = scene;
    gGameApp->requestedScene = &combat;
}
