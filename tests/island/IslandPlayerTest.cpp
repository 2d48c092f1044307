#include "IslandTest.h"

#include <cmath>

using namespace islandlevel;

namespace
{
// A return point 200 x 200 centred on (x, y), as the levels place them.
Element ReturnPoint(double x, double y)
{
    return Obstacle("OverworldReturn", x, y, 200, true);
}
} // namespace

TEST_F(IslandTest, LettingGoOfEveryKeyStopsTheCaptainInThatFrame)
{
    IslandScene& island = Land({Player(0, 0)});
    NETestSetKey(kNEKeyS, true);
    NETestSetKey(kNEKeyD, true);
    Seconds(1.0);
    ASSERT_GT(std::hypot(island.player->velocity.x, island.player->velocity.y), 200.0f);
    NETestReleaseAllKeys();
    const NEVec2 before = island.player->position;
    Frames(1);
    EXPECT_EQ(island.player->velocity.x, 0.0f);
    EXPECT_EQ(island.player->velocity.y, 0.0f);
    EXPECT_EQ(island.player->position.x, before.x);
    EXPECT_EQ(island.player->position.y, before.y);
}

TEST_F(IslandTest, WalkingIntoRocksUndoesTheBlockedStep)
{
    IslandScene& island = Land({Player(0, 0), At("Rocks", 0, -200, {}, {Box(200, 100)})});
    IslandPlayer& player = *island.player;
    NETestSetKey(kNEKeyW, true);
    // Walk up until a step is undone: the position then equals the one before the step.
    NEVec2 before = player.position;
    NEVec2 velocityBefore = player.velocity;
    for (int frame = 0; frame < 120; ++frame)
    {
        before = player.position;
        Frames(1);
        if (player.position.y == before.y && frame > 0)
        {
            break;
        }
        velocityBefore = player.velocity;
    }
    // The rocks' lower edge is at y = -150; the captain is 60 high.
    EXPECT_GT(player.position.y - 30.0f, -150.0f);
    EXPECT_EQ(player.position.x, before.x);
    EXPECT_EQ(player.position.y, before.y);
    // This frame's velocity (one friction and one acceleration after the last free step)
    // is kept only as a hundred-thousandth.
    const float dt = static_cast<float>(1.0 / 60.0);
    const float walked = velocityBefore.y * player.friction - dt * player.upAcceleration;
    EXPECT_NEAR(player.velocity.y, walked * 1e-5f, std::fabs(walked) * 1e-7f);
}

TEST_F(IslandTest, FReturnsToTheShipOnlyWhenLetGoOnTheReturnPoint)
{
    Scene sea;
    IslandScene& island = Land({Player(0, 0), ReturnPoint(0, 0)});
    island.player->overworldScene = &sea;
    EXPECT_EQ(island.hud.prompt.color.a, 1.0f);

    NETestSetKey(kNEKeyF, true);
    Seconds(0.5);
    EXPECT_EQ(app->requestedScene, &island) << "F held down does not return";

    testing::internal::CaptureStdout();
    NETestSetKey(kNEKeyF, false);
    Frames(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Transition to Island\n");
    EXPECT_EQ(app->currentScene, &island);
    EXPECT_EQ(app->requestedScene, &sea);
    Frames(1);
    EXPECT_EQ(app->currentScene, &sea);
}

TEST_F(IslandTest, FAwayFromTheReturnPointDoesNothing)
{
    IslandScene& island = Land({Player(0, 0), ReturnPoint(600, 0)});
    EXPECT_EQ(island.hud.prompt.color.a, 0.0f);
    Tap(kNEKeyF);
    Frames(2);
    EXPECT_EQ(app->currentScene, &island);
}

TEST_F(IslandTest, KeysDoNothingWhileARuneSequenceRuns)
{
    Scene sea;
    IslandScene& island = Land({Player(0, 0), ReturnPoint(0, 0)});
    island.player->overworldScene = &sea;
    island.player->cutsceneActive = true;
    NETestSetKey(kNEKeyW, true);
    NETestSetKey(kNEKeyD, true);
    Seconds(0.5);
    EXPECT_EQ(island.player->position.x, 0.0f);
    EXPECT_EQ(island.player->position.y, 0.0f);
    // The return point still answers F.
    NETestReleaseAllKeys();
    Tap(kNEKeyF);
    Frames(2);
    EXPECT_EQ(app->currentScene, &sea);
}

TEST_F(IslandTest, FootstepsAndWalkingFollowTheSpeed)
{
    struct Case
    {
        float speed;
        const char* animation;
        int volume;
    };
    // Speed measured before friction; the volume is twice the speed, held at the mixer's
    // full 128 for a run (150 would wrap to 44 in eight bits, 64.5 would overshoot to 129).
    const Case cases[] = {{30.0f, "Walk", 60},   {20.0f, "Walk", 40},  {19.99f, "Idle", 39},
                          {0.0f, "Idle", 0},     {64.0f, "Walk", 128}, {64.5f, "Walk", 128},
                          {150.0f, "Walk", 128}, {240.0f, "Walk", 128}};
    IslandScene& island = Land({Player(0, 0)});
    IslandPlayer& player = *island.player;
    for (const Case& c : cases)
    {
        player.velocity = {c.speed, 0.0f};
        Frames(1);
        const AnimatedSprite& body = *player.bodySprite;
        EXPECT_EQ(body.animations[body.currentAnimation].name, c.animation) << c.speed;
        EXPECT_EQ(player.footstepsLoop.volume, c.volume) << c.speed;
        EXPECT_EQ(player.footprints.emitter.spawnRate, c.speed >= 20.0f ? 3.5f : 0.0f);
    }
    app->muted = true;
    player.velocity = {30.0f, 0.0f};
    Frames(1);
    EXPECT_EQ(player.footstepsLoop.volume, 0);
}

TEST_F(IslandTest, TheCaptainFacesWhereItWalks)
{
    // The facing as a direction on screen (x right, y up), whatever turn it is given in.
    IslandScene& island = Land({Player(0, 0)});
    const AnimatedSprite& body = *island.player->bodySprite;
    auto facing = [&body]() { return NEVec2{std::cos(body.angle), std::sin(body.angle)}; };
    NETestSetKey(kNEKeyA, true);
    Seconds(0.2);
    EXPECT_NEAR(facing().x, -1.0f, 1e-5f);
    NETestSetKey(kNEKeyA, false);
    // What is left of the walk to the left dies away by friction.
    NETestSetKey(kNEKeyW, true);
    Seconds(1.0);
    EXPECT_NEAR(facing().y, 1.0f, 1e-5f);
    // Standing still keeps the last facing.
    NETestSetKey(kNEKeyW, false);
    Seconds(0.2);
    EXPECT_NEAR(facing().y, 1.0f, 1e-5f);
}
