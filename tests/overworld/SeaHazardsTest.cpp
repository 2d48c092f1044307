/*
 * Checks what currents, shoals and a vanishing sign do to the ship, in small seas built for each
 * case and run by the game's frames. StartSea builds the sea and already runs it, so a ship placed
 * on a hazard is hurt before the test's own loop begins. From then on the tests set the ship's
 * position by hand, and its velocity where drift would blur the result. Positive y points south.
 */
#include "SeaRunTest.h"

#include "menus/PauseScene.h"
#include "world/overworld/OverworldCurrent.h"
#include "world/overworld/OverworldObstacle.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class SeaHazardsTest : public SeaRunTest
{
protected:
    // A current of the type at the origin with a circle of radius 300.
    static Element Current(const char* type, Parameters extra, int damage = 0)
    {
        Parameters own = {
            {"type", type}, {"dmgIntervalTime", "2"}, {"dmgOnHit", std::to_string(damage)}};
        own.insert(own.end(), extra.begin(), extra.end());
        return At("Maelstrom", 0, 0, own, {Round(300)});
    }

    // The velocity one frame of the current gives a ship standing at the point.
    NEVec2 PushAt(const NEVec2& point)
    {
        ship().position = point;
        // Starting from rest makes the velocity after the frame the push alone, with nothing
        // carried over from earlier frames.
        ship().velocity = {0.0f, 0.0f};
        FrameLasting(kFrame);
        return ship().velocity;
    }
};

TEST_F(SeaHazardsTest, CurrentsPushByTheirKind)
{
    // One frame of strength s pushes by s x kFrame along the current's direction.
    const float s = 100.0f * static_cast<float>(kFrame);
    struct Case
    {
        const char* what;
        Element current;
        NEVec2 shipAt;
        NEVec2 push;
    };
    // With kFrame at 0.02 s, s is 2: the anticlockwise case with multiplier 200 expects (0, -4),
    // and the straight one with vector (3, -1) expects (6, -2).
    const Case cases[] = {
        {"clockwise east of the centre",
         Current("clockwise", {{"vectorMagnitudeMultiplier", "100"}}),
         {100.0f, 0.0f},
         {0.0f, s}},
        {"clockwise south of the centre",
         Current("clockwise", {{"vectorMagnitudeMultiplier", "100"}}),
         {0.0f, 100.0f},
         {-s, 0.0f}},
        {"anticlockwise east",
         Current("antiClockwise", {{"vectorMagnitudeMultiplier", "200"}}),
         {100.0f, 0.0f},
         {0.0f, -2.0f * s}},
        {"outward, which takes no multiplier",
         Current("outward", {{"vectorMagnitudeMultiplier", "900"}}),
         {0.0f, -100.0f},
         {0.0f, -s}},
        {"inward", Current("inward", {}), {100.0f, 0.0f}, {-s, 0.0f}},
        {"inward at the very centre", Current("inward", {}), {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"straight",
         Current("straight", {{"pushVectorX", "3"}, {"pushVectorY", "-1"}}),
         {50.0f, 50.0f},
         {3.0f * s, -s}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The ship starts at x = 2000, far outside the circle of radius 300, and meets the current
        // only when PushAt moves it in.
        StartSea({Ship(2000, 0), FarBoss(), c.current});
        const NEVec2 push = PushAt(c.shipAt);
        EXPECT_NEAR(push.x, c.push.x, 1e-4f);
        EXPECT_NEAR(push.y, c.push.y, 1e-4f);
    }
}

TEST_F(SeaHazardsTest, PassThroughHazardsHurtAtOnceThenEveryIntervalEvenAnInvulnerableShip)
{
    struct Case
    {
        const char* what;
        Element hazard;
    };
    for (const Case& c : {Case{"shoal", Obstacle("SeaMark", 0, 0, 300, 300, "True", 1, 2)},
                          Case{"whirlpool", Current("inward", {}, 1)}})
    {
        SCOPED_TRACE(c.what);
        app->debugInvulnerable = true;
        // Read before StartSea, because the first hurt falls within the frames StartSea runs.
        const int health = gGameState.shipHealth;
        StartSea({Ship(0, 0), FarBoss(), c.hazard});
        EXPECT_EQ(gGameState.shipHealth, health - 1) << "no hurt on the first touch";
        std::vector<int> lost;
        for (int frame = 0; frame < 210; ++frame)
        {
            // Pinned to the centre each frame, so the ship never leaves the hazard and the touch
            // is unbroken for the whole 4.2 s.
            ship().position = {0.0f, 0.0f};
            ship().velocity = {0.0f, 0.0f};
            FrameLasting(kFrame);
            lost.push_back(health - gGameState.shipHealth);
        }
        app->debugInvulnerable = false;
        // The touch at 0 s, then 2 s and 4 s later (frame i ends at 0.02 x (i + 1) s).
        EXPECT_EQ(lost[97], 1);
        // Frame 97 ends at 1.96 s and frame 101 at 2.04 s, so the second hurt is bracketed without
        // depending on the exact frame that reaches 2 s.
        EXPECT_EQ(lost[101], 2);
        EXPECT_EQ(lost[197], 2);
        EXPECT_EQ(lost[209], 3);
        ResetGameState();
    }
}

TEST_F(SeaHazardsTest, ASignDestroyedOnTouchNeverComesBack)
{
    StartSea({Ship(0, 0), FarBoss(),
              At("TutorialText3", 0, 200,
                 {{"canPassThrough", "True"}, {"destroyOnCollide", "True"}}, {Box(300, 100)})});
    // This pointer is still read after the sign has left the sea, so destroying on touch must
    // detach the entity without freeing it.
    Entity* sign = SeaEntity<Entity>("TutorialText3");
    ASSERT_EQ(sign->scene, &sea());
    ship().position = {0.0f, 200.0f};
    FrameLasting(kFrame);
    FrameLasting(kFrame);
    EXPECT_EQ(sign->scene, nullptr);
    // Removal shows in the scene pointer and the entity list; the visible flag stays set.
    EXPECT_TRUE(sign->visible);

    // Away and back, through the pause menu and back: still gone.
    ship().position = {0.0f, -500.0f};
    app->requestedScene = app->pauseScene.get();
    RunFor(0.1);
    app->requestedScene = &sea();
    RunFor(0.1);
    ship().position = {0.0f, 200.0f};
    RunFor(0.5);
    EXPECT_EQ(sign->scene, nullptr);
    EXPECT_EQ(std::count(sea().entities.begin(), sea().entities.end(), sign), 0);
}
} // namespace
