#include "IslandTest.h"

#include "combat/CombatScene.h"

#include <cmath>

using namespace islandlevel;

namespace
{
constexpr float kDt = static_cast<float>(1.0 / 60.0);

Element Minion(double x, double y, double endX, double endY, double radius, double speed)
{
    return At("Minion2", x, y,
              {{"endpos.x", Num(endX)},
               {"endpos.y", Num(endY)},
               {"detectionRadius", Num(radius)},
               {"speed", Num(speed)}},
              {Box(90, 90)});
}

const std::string& Playing(const IslandEnemy& minion)
{
    return minion.bodySprite->animations[minion.bodySprite->currentAnimation].name;
}
} // namespace

TEST_F(IslandTest, AMinionTurnsFiveTimesFasterThanAShip)
{
    // Patrolling up the screen: the facing to reach is a quarter turn.
    IslandScene& island = Land({Player(-2000, 0), Minion(0, 0, 0, -300, 50, 80)});
    IslandEnemy& minion = *island.islandEnemies.front();
    const float facing = std::atan2(300.0f, 0.0f);
    // A ship turns by (facing - angle) x dt in a step; a minion by five times that. The
    // frame that landed took the first step.
    float expected = facing * kDt * 5.0f;
    for (int step = 0; step < 3; ++step)
    {
        EXPECT_NEAR(minion.bodySprite->angle, expected, 1e-5f) << step;
        expected += (facing - expected) * kDt * 5.0f;
        Frames(1);
    }
}

TEST_F(IslandTest, AMinionStandsIdleWhileTurningAndWalksBetweenItsPoints)
{
    IslandScene& island = Land({Player(-2000, 0), Minion(0, 0, 300, 0, 50, 120)});
    IslandEnemy& minion = *island.islandEnemies.front();
    // Facing east already: it sets off at once and walks east.
    Frames(1);
    EXPECT_EQ(minion.patrolState, IslandEnemy::kWalking);
    Frames(1);
    EXPECT_EQ(Playing(minion), "Walk");
    EXPECT_GT(minion.position.x, 0.0f);

    // At the far end it snaps onto the point and turns round, standing idle.
    int frames = 0;
    while (minion.patrolState == IslandEnemy::kWalking && frames++ < 400)
    {
        Frames(1);
    }
    EXPECT_EQ(minion.position.x, 300.0f);
    EXPECT_EQ(minion.position.y, 0.0f);
    Frames(1);
    EXPECT_EQ(minion.patrolState, IslandEnemy::kTurning);
    EXPECT_EQ(Playing(minion), "Idle");
    EXPECT_EQ(minion.velocity.x, 0.0f);
    while (minion.patrolState == IslandEnemy::kTurning && frames++ < 800)
    {
        EXPECT_EQ(minion.position.x, 300.0f) << "it stands while it turns";
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(Playing(minion), "Walk");
    EXPECT_LT(minion.position.x, 300.0f) << "and walks back";
}

TEST_F(IslandTest, AMinionChasesTheCaptainWithinItsLeash)
{
    IslandScene& island = Land({Player(-150, 0), Minion(0, 0, 400, 0, 200, 100)});
    IslandEnemy& minion = *island.islandEnemies.front();
    Seconds(0.1);
    EXPECT_TRUE(minion.alerted);
    Seconds(1.5);
    EXPECT_EQ(minion.patrolState, IslandEnemy::kChasing);
    EXPECT_LT(minion.velocity.x, 0.0f) << "toward the captain";

    // Out of its leash it gives up and walks back to the start of its beat.
    island.player->position = {-5000.0f, 0.0f};
    minion.position = {-260.0f, 0.0f};
    Seconds(3.0);
    EXPECT_FALSE(minion.alerted);
    EXPECT_GT(minion.position.x, -260.0f);
}

TEST_F(IslandTest, TouchingAMinionStartsOneBattleAndItFadesAfterwards)
{
    IslandScene& island = Land({Player(0, 0), Minion(0, 0, 0, 0, 10, 0)});
    IslandEnemy& minion = *island.islandEnemies.front();
    Frames(1);
    EXPECT_TRUE(minion.engaged);
    EXPECT_FALSE(minion.collidable);
    EXPECT_EQ(app->currentScene, app->combatScene.get());
    EXPECT_EQ(app->combatScene->returnScene, &island);

    // The battle won, back on the island: touching the fading minion does nothing, and
    // it fades out over about a second and a half.
    app->requestedScene = &island;
    Frames(1);
    ASSERT_EQ(app->currentScene, &island);
    int frames = 0;
    while (InScene(island, &minion) && frames++ < 200)
    {
        Frames(1);
        ASSERT_EQ(app->currentScene, &island) << "no second battle";
    }
    EXPECT_NEAR(frames / 60.0, 1.0 / 0.65, 0.1);
    EXPECT_FALSE(InScene(island, &minion));
    EXPECT_EQ(island.islandEnemies.front(), &minion) << "kept until the island unloads";
}
