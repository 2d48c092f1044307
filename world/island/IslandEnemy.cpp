#include "world/island/IslandEnemy.h"

#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "world/island/WalkerSprite.h"
#include "world/overworld/OverworldObstacle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr const char* kBodySheet = "assets/graphics/sprites/entity/Spritesheet_Enemy.png";
constexpr const char* kFootprintImage =
    "assets/graphics/sprites/entity/island_player_foot_left.png";
// The walking figure's drawn size.
constexpr float kBodySize = 128.0f;
// Minions turn this many times faster than the ships.
constexpr float kTurnRate = 5.0f;
// Opacity lost per second while fading after the battle.
constexpr float kFadePerSecond = 0.65f;
// Footprints: layer, pace, size and stay.
constexpr unsigned kFootprintLayer = 13;
constexpr float kWalkSpeed = 20.0f;
constexpr float kFootprintRate = 3.5f;
constexpr double kFootprintSize = 36.0;
constexpr double kFootprintLifetime = 4.0;
constexpr double kFootprintFadeOut = 1.5;
constexpr double kScreenDegreesPerRadian = -57.29578;
// The battles a minion may start, by the number drawn.
constexpr int kBattleChoices = 3;
constexpr const char* kBattleFiles[kBattleChoices] = {
    "assets/data/Combat_Test.arc", "assets/data/Combat1.arc", "assets/data/Combat2.arc"};
} // namespace

IslandEnemy::IslandEnemy() : PatrolWalker(kTurnRate)
{
    AddTag("IslandEnemy");
    collideWithTags.push_back(kTagIslandPlayer);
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
    if (engaged)
    {
        bodySprite->tint.a -= gGameApp->ScaledFrameTime() * kFadePerSecond;
    }
    if (bodySprite->tint.a <= 0.0f && scene != nullptr)
    {
        scene->RemoveEntity(this);
    }
}

void IslandEnemy::UpdateMotion()
{
    const float dt = gGameApp->ScaledFrameTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    for (const std::string& tag : collideWithTags)
    {
        if (CheckCollisionWithTag(tag, &velocity, nullptr))
        {
            collidable = false;
            engaged = true;
            StartEncounter();
        }
    }
}

void IslandEnemy::StartEncounter()
{
    const int drawn = std::rand() % kBattleChoices;
    std::printf("Encounter #: %d\n", drawn);
    std::fflush(stdout);
    bodySprite->PlayAnimation("Idle");
    CombatScene& combat = *gGameApp->combatScene;
    combat.shipBackground = false;
    combat.StartCombat(kBattleFiles[drawn]);
    Initialize();
    combat.returnScene = scene;
    gGameApp->requestedScene = &combat;
}
