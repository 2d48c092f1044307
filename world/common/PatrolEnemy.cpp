#include "world/common/PatrolEnemy.h"

#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "entity/Graphics.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// The boss's battle.
constexpr const char* kBossBattle = "assets/data/Combat_boss.arc";
// The ordinary battles, by the number drawn.
constexpr const char* kBattles[] = {"assets/data/Combat_Test.arc", "assets/data/Combat1.arc",
                                    "assets/data/Combat2.arc"};
constexpr int kBattleCount = 3;
// Opacity lost per second while fading after the battle.
constexpr float kFadeRate = 0.65f;
} // namespace

PatrolEnemy::PatrolEnemy(float turnRate, const char* playerTag, const EncounterStyle& style)
    : PatrolWalker(turnRate), style(style)
{
    collideWithTags.push_back(playerTag);
}

void PatrolEnemy::Update()
{
    Graphics* body = FacingGraphic();
    if (!engaged || body == nullptr)
    {
        return;
    }
    body->tint.a -= gGameApp->ScaledFrameTime() * kFadeRate;
    if (body->tint.a <= 0.0f && scene != nullptr)
    {
        scene->RemoveEntity(this);
    }
}

void PatrolEnemy::UpdateMotion()
{
    const float dt = gGameApp->ScaledFrameTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    for (const std::string& tag : collideWithTags)
    {
        Entity* hit = nullptr;
        // The push-out lands in the enemy's own velocity: it drifts off while it fades.
        if (!CheckCollisionWithTag(tag, &velocity, &hit))
        {
            continue;
        }
        if (style.stopsPlayer)
        {
            hit->velocity = {0.0f, 0.0f};
            std::printf("Enemy engage with player!\n");
        }
        collidable = false;
        engaged = true;
        StartEncounter();
    }
}

const char* PatrolEnemy::DrawOrdinaryBattle()
{
    const int drawn = std::rand() % kBattleCount;
    std::printf("Encounter #: %d\n", drawn);
    std::fflush(stdout);
    return kBattles[drawn];
}

void PatrolEnemy::StartEncounter()
{
    if (style.standsForBattle)
    {
        ShowGait(false);
    }
    CombatScene& combat = *gGameApp->combatScene;
    combat.shipBackground = style.shipBackground;
    if (encounter == Contact::kStartsBattle)
    {
        std::printf("%s", style.ordinaryHeading);
        combat.StartCombat(DrawOrdinaryBattle());
    }
    else if (encounter == Contact::kStartsBossBattle)
    {
        combat.StartCombat(kBossBattle);
    }
    Initialize();
    // Every entity host is a scene: the battle returns to the one this enemy is in.
    combat.returnScene = static_cast<Scene*>(scene);
    gGameApp->requestedScene = &combat;
}
