#include "world/island/IslandEnemy.h"

#include "core/GameApp.h"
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
// A turn is complete within this angle of its target (a hundredth of a half turn).
constexpr float kTurnTolerance = 0.031415924f;
// A walk ends within this distance of its target on both axes.
constexpr double kArrivalDistance = 1.5;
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

bool SamePoint(const NEVec2& a, const NEVec2& b)
{
    return a.x == b.x && a.y == b.y;
}

float Distance(const NEVec2& a, const NEVec2& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
} // namespace

IslandEnemy::IslandEnemy()
{
    AddTag("IslandEnemy");
    collideWithTags.push_back("IslandPlayer");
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

bool IslandEnemy::TurnToward(const NEVec2& point)
{
    const float dt = gGameApp->ScaledFrameTime();
    const float dx = point.x - position.x;
    const float dy = point.y - position.y;
    heading = std::atan2(dy, dx);
    const float facing = std::atan2(-dy, dx);
    bodySprite->angle += (facing - bodySprite->angle) * dt * kTurnRate;
    return std::fabs(facing - bodySprite->angle) <= kTurnTolerance;
}

void IslandEnemy::SetOff(int state)
{
    velocity.x += std::cos(heading) * speed;
    velocity.y += std::sin(heading) * speed;
    patrolState = state;
}

void IslandEnemy::StartChase(const Entity& player)
{
    chaseOrigin = position;
    velocity = {0.0f, 0.0f};
    if (TurnToward(player.position))
    {
        SetOff(kChasing);
    }
}

void IslandEnemy::StepBehaviour(const Entity& player)
{
    if (engaged)
    {
        bodySprite->PlayAnimation("Idle");
        return;
    }
    switch (patrolState)
    {
    case kTurning:
        bodySprite->PlayAnimation("Idle");
        if (alerted)
        {
            StartChase(player);
        }
        else if (TurnToward(SamePoint(position, patrolEnd) ? patrolStart : patrolEnd))
        {
            moveTarget = SamePoint(position, patrolStart) ? patrolEnd : patrolStart;
            SetOff(kWalking);
        }
        break;
    case kWalking:
        bodySprite->PlayAnimation("Walk");
        if (alerted)
        {
            StartChase(player);
            break;
        }
        if (Distance(position, player.position) < detectionRadius)
        {
            alerted = true;
        }
        if (std::fabs(static_cast<double>(position.x) - moveTarget.x) < kArrivalDistance &&
            std::fabs(static_cast<double>(position.y) - moveTarget.y) < kArrivalDistance)
        {
            position = moveTarget;
            velocity = {0.0f, 0.0f};
            patrolState = kTurning;
        }
        break;
    case kChasing:
        bodySprite->PlayAnimation("Walk");
        if (detectionRadius > Distance(position, chaseOrigin))
        {
            const float dx = player.position.x - position.x;
            const float dy = player.position.y - position.y;
            heading = std::atan2(dy, dx);
            velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
            bodySprite->angle = std::atan2(-dy, dx);
            break;
        }
        // Strayed too far from where the chase began: back to the start of the patrol.
        alerted = false;
        velocity = {0.0f, 0.0f};
        moveTarget = patrolStart;
        if (TurnToward(patrolStart))
        {
            SetOff(kWalking);
        }
        break;
    default:
        std::printf("Error in Enum OverworldcurrState, state not declared.\n");
        break;
    }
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
    CombatScene& combat = gGameApp->combatScene;
    combat.shipBackground = false;
    combat.StartCombat(kBattleFiles[drawn]);
    Initialize();
    combat.returnScene = scene;
    gGameApp->requestedScene = &combat;
}
