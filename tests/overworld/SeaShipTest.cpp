/*
 * Checks the player's ship at sea: steering, friction, collisions, the waves sound, landing on an
 * island and starving. The tests set the ship's position or velocity directly, or hold keys, then
 * run frames of a fiftieth of a second and read the ship, the sea and gGameState. Scene changes
 * take two steps: a frame or the test sets requestedScene, and the next frame makes it current.
 * Tests that change app->debugInvulnerable, app->muted or the game state within a loop put them
 * back for the next pass.
 */
#include "SeaRunTest.h"

#include "core/Audio.h"
#include "core/GameConstants.h"
#include "engine/NEKeys.h"
#include "entity/Sprite.h"
#include "gui/TextFeedBack.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"
#include "support/WatchedFeedBack.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldObstacle.h"

#include <SDL_mixer.h>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
class SeaShipTest : public SeaRunTest
{
protected:
    // A floating text of the sea, shown or about to be, or null.
    TextFeedBack* FloatingText()
    {
        // Both lists are searched because a text added during a frame waits in pendingAdds before
        // it joins the entities. Only the first one found is returned.
        for (const std::vector<Entity*>* list : {&sea().entities, &sea().pendingAdds})
        {
            for (Entity* entity : *list)
            {
                if (auto* text = dynamic_cast<TextFeedBack*>(entity))
                {
                    return text;
                }
            }
        }
        return nullptr;
    }

    // Sends the ship east into whatever lies ahead and runs frames until it bounces.
    void SailEastUntilBounce(float speed)
    {
        ship().velocity = {speed, 0.0f};
        // Gives up after 200 frames, or 4 seconds, with the ship still heading east if it met
        // nothing, so callers must check that velocity.x is negative.
        for (int frame = 0; frame < 200 && ship().velocity.x > 0.0f; ++frame)
        {
            FrameLasting(kFrame);
        }
    }

    float Heading() { return ship().hullSprite->angle; }

    // The mixer's channels that play the ship's waves loop, whoever started them.
    int WavesChannels()
    {
        int playing = 0;
        // Passing -1 only asks for the number of channels and changes nothing.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        {
            // A channel still reports its last chunk after the sound has ended, so the chunk alone
            // does not show that it is playing.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == ship().wavesLoop.chunk)
            {
                ++playing;
            }
        }
        return playing;
    }
};

TEST_F(SeaShipTest, TurningAtRestIsTheLeastTurnAndGoingAsternSwapsIt)
{
    StartSea({Ship(0, 0), FarBoss()});
    const float least = ship().minTurnRate;
    ASSERT_GT(least, 0.0f);
    struct Case
    {
        std::initializer_list<unsigned> keys;
        float turn;
    };
    // A and D turn opposite ways, and S held with either reverses the sign.
    for (const Case& c : {Case{{kNEKeyA}, least}, Case{{kNEKeyA, kNEKeyS}, -least},
                          Case{{kNEKeyD}, -least}, Case{{kNEKeyD, kNEKeyS}, least}})
    {
        // Stopped again for each case, because holding S may have left the ship with some speed.
        ship().velocity = {0.0f, 0.0f};
        const float before = Heading();
        SetKeys(c.keys, true);
        FrameLasting(kFrame);
        SetKeys(c.keys, false);
        // One frame changes the heading by minTurnRate itself, not by that rate times the frame's
        // seconds.
        EXPECT_FLOAT_EQ(Heading() - before, c.turn);
        // The frame that reads the keys let go.
        FrameLasting(kFrame);
    }
}

TEST_F(SeaShipTest, FrictionLeavesAboutAThirdOfTheSpeedAfterAHundredFrames)
{
    StartSea({Ship(0, 0), FarBoss()});
    // Friction works per frame, not per second: 0.99 to the power of 100 is about 0.366 for frames
    // of 20 ms and of 40 ms alike, although the second run lasts twice as long.
    for (double frame : {1.0 / 50.0, 1.0 / 25.0})
    {
        SCOPED_TRACE(frame);
        ship().friction = 0.99f;
        ship().position = {0.0f, 0.0f};
        ship().velocity = {200.0f, 0.0f};
        for (int i = 0; i < 100; ++i)
        {
            FrameLasting(frame);
        }
        EXPECT_NEAR(std::hypot(ship().velocity.x, ship().velocity.y) / 200.0f, 0.366f, 0.005f);
    }
}

TEST_F(SeaShipTest, AReefHurtsBouncesAndShakesUnlessTheShipIsInvulnerable)
{
    for (bool invulnerable : {false, true})
    {
        SCOPED_TRACE(invulnerable);
        StartSea({Ship(0, 0), FarBoss(), Obstacle("Corals", 200, 0, 100, 100, "False", 2, 0)});
        app->debugInvulnerable = invulnerable;
        const int health = gGameState.shipHealth;
        testing::internal::CaptureStdout();
        SailEastUntilBounce(300.0f);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find("Ent: Corals\n"), std::string::npos);
        EXPECT_LT(ship().velocity.x, 0.0f);
        EXPECT_FLOAT_EQ(ship().shakeTime, 0.25f);
        // The bounce must also leave the two shapes apart, or the next frame would count as
        // another hit.
        EXPECT_FALSE(ship().CollidesWith(SeaEntity<Entity>("Corals"), nullptr));
        TextFeedBack* text = FloatingText();
        if (invulnerable)
        {
            EXPECT_EQ(gGameState.shipHealth, health);
            // The first pass left a text at sea, so this also needs the reload in StartSea to have
            // dropped it.
            EXPECT_EQ(text, nullptr);
        }
        else
        {
            EXPECT_EQ(gGameState.shipHealth, health - 2);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->label.text, "-2 ship health!");
        }
        app->debugInvulnerable = false;
        // Gives back the health lost in this pass before the next one starts.
        ResetGameState();
    }
}

TEST_F(SeaShipTest, FloatingTextsLeftAtSeaAreFreedWhenANewVoyageReloadsIt)
{
    StartSea({Ship(0, 0), FarBoss()});
    bool shownDeleted = false;
    bool queuedDeleted = false;
    ShowWatched(sea(), &ship().position, {1.0f, 0.0f, 0.0f, 1.0f}, &shownDeleted);
    // This frame moves the first text from the queue into the sea's entities, so that the reload
    // finds one text in each list.
    FrameLasting(kFrame);
    // Queued by the last frame, as the text of a hit that wrecks the ship.
    ShowWatched(sea(), &ship().position, {1.0f, 0.0f, 0.0f, 1.0f}, &queuedDeleted);

    StartSea({Ship(0, 0), FarBoss()});
    EXPECT_TRUE(shownDeleted);
    EXPECT_TRUE(queuedDeleted);
}

TEST_F(SeaShipTest, BlockingObstaclesOtherThanHazardsOnlyBump)
{
    // Damage is 5 here, yet nothing is lost: the obstacle's kind decides whether it hurts, not the
    // number in the file.
    StartSea({Ship(0, 0), FarBoss(), Obstacle("Seaweed", 200, 0, 100, 100, "False", 5, 0)});
    const int health = gGameState.shipHealth;
    testing::internal::CaptureStdout();
    SailEastUntilBounce(300.0f);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_LT(ship().velocity.x, 0.0f);
    EXPECT_EQ(gGameState.shipHealth, health);
    EXPECT_EQ(printed.find("Ent:"), std::string::npos);
    EXPECT_EQ(FloatingText(), nullptr);
}

TEST_F(SeaShipTest, AnObstacleDestroyedByTouchLeavesOnTheNextFrame)
{
    // Keeps the mark's damage of 1 away from the ship; an invulnerable ship still triggers
    // destroyOnCollide.
    app->debugInvulnerable = true;
    StartSea({Ship(0, 0), FarBoss(), Obstacle("SeaMark", 200, 0, 100, 100, "False", 1, 0, "True")});
    Entity* mark = SeaEntity<Entity>("SeaMark");
    SailEastUntilBounce(300.0f);
    ASSERT_LT(ship().velocity.x, 0.0f);
    // Removed in the queue of the frame of the hit, so it is gone after the next one.
    EXPECT_EQ(mark->scene, &sea());
    FrameLasting(kFrame);
    EXPECT_EQ(mark->scene, nullptr);
    // Leaving the scene does not take the mark off seaEntities, which still holds its one entry.
    EXPECT_EQ(sea().seaEntities.size(), 1u);
    app->debugInvulnerable = false;
}

TEST_F(SeaShipTest, TheWavesLoopFollowsTheSpeed)
{
    StartSea({Ship(0, 0), FarBoss()});
    struct Case
    {
        float speed;
        bool muted;
        int volume;
    };
    // The volume does not simply grow with speed: 100 is louder than 600, and a ship at rest is
    // silent. Muting overrides the 44 that the same speed gave in the first case.
    for (const Case& c : {Case{600.0f, false, 44}, Case{100.0f, false, 50}, Case{0.0f, false, 0},
                          Case{600.0f, true, 0}})
    {
        SCOPED_TRACE(c.speed);
        app->muted = c.muted;
        ship().velocity = {0.0f, -c.speed};
        FrameLasting(kFrame);
        EXPECT_EQ(ship().wavesLoop.volume, c.volume);
    }
    app->muted = false;
}

TEST_F(SeaShipTest, OneChannelPlaysTheWavesLoopOnANewGameAndAfterAPause)
{
    ASSERT_TRUE(gAudio.deviceOpen);
    // The sea's Enter and the ship's own Enter both run in the first frame of a new game.
    StartSea({Ship(0, 0), FarBoss()});
    ASSERT_NE(ship().wavesLoop.chunk, nullptr);
    FrameLasting(kFrame);
    EXPECT_EQ(WavesChannels(), 1);
    // The sound's own list of channels must agree with what the mixer reports.
    EXPECT_EQ(ship().wavesLoop.channels.size(), 1u);

    app->requestedScene = app->pauseScene.get();
    FrameLasting(kFrame);
    EXPECT_EQ(WavesChannels(), 0);
    app->requestedScene = &sea();
    FrameLasting(kFrame);
    EXPECT_EQ(WavesChannels(), 1);
}

TEST_F(SeaShipTest, AnIslandTakesOneLandingOnly)
{
    // The ship starts 250 from the island, inside its interaction radius of 300 but clear of its
    // collision box, whose edge is at x 350.
    StartSea({Ship(150, 0), FarBoss(),
              At("Island", 400, 0,
                 {{"islandSprite", "Island_Small.png"},
                  {"interactionRadius", "300"},
                  {"sceneToLoad", "island1.arc"}},
                 {Box(100, 100), Picture("Sprite", "", 256, 256)})});
    auto* island = SeaEntity<Island>("Island");
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->interactionCircle.sceneToLoad, "island1.arc");
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(sea().hud.prompt.color.a, 1.0f);

    // F is taken when it is let go.
    SetKeys({kNEKeyF}, true);
    FrameLasting(kFrame);
    // Pressing F alone has not asked for a landing yet.
    EXPECT_EQ(app->requestedScene, &sea());
    SetKeys({kNEKeyF}, false);
    FrameLasting(kFrame);
    EXPECT_EQ(island->islandScene.levelName, "island1.arc");
    EXPECT_EQ(app->requestedScene, &island->islandScene);
    FrameLasting(kFrame);
    EXPECT_EQ(app->currentScene, &island->islandScene);
    EXPECT_TRUE(island->visited);

    // Back at sea on the same circle: no prompt, and F does nothing.
    app->requestedScene = &sea();
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(sea().hud.prompt.color.a, 0.0f);
    SetKeys({kNEKeyF}, true);
    FrameLasting(kFrame);
    SetKeys({kNEKeyF}, false);
    FrameLasting(kFrame);
    EXPECT_EQ(app->requestedScene, &sea());
    EXPECT_FLOAT_EQ(sea().hud.prompt.color.a, 0.0f);
}

TEST_F(SeaShipTest, AShipStuckInAWallIsPushedOutWithoutHanging)
{
    struct Case
    {
        const char* what;
        NEVec2 velocity;
    };
    // The wall covers x from -160 to 240, so the ship starts wholly inside it and has to move at
    // least 190 west to be clear. With no speed there is no direction to back out along, and at
    // 0.001 backing out in steps of the velocity would take a huge number of them.
    for (const Case& c : {Case{"still", {0.0f, 0.0f}}, Case{"creeping", {0.001f, 0.0f}},
                          Case{"fast", {900.0f, 0.0f}}})
    {
        SCOPED_TRACE(c.what);
        app->debugInvulnerable = true;
        StartSea({Ship(0, 0), FarBoss(), Obstacle("Boundary", 40, 0, 400, 400, "False", 1, 0)});
        Entity* wall = SeaEntity<Entity>("Boundary");
        ship().velocity = c.velocity;
        // Two frames must be enough, whatever the speed.
        FrameLasting(kFrame);
        FrameLasting(kFrame);
        EXPECT_FALSE(ship().CollidesWith(wall, nullptr));
        app->debugInvulnerable = false;
    }
}
} // namespace

TEST_F(SeaShipTest, APartyThatStarvesAtSeaEndsTheGame)
{
    StartSea({Ship(0, 0), FarBoss()});
    gGameState.hunger = 0;
    for (Character& member : gGameState.party)
    {
        // With 1 hp left, a single round of hunger damage is enough to kill each member.
        member.hp = 1;
    }
    // The tenth second of an empty meter, and its hunger damage, is one second away.
    sea().hungerSeconds = 9.0f;
    // Stops as soon as another scene takes over; if none does within 120 frames, the check of the
    // current scene below fails.
    for (int frame = 0; frame < 120 && app->currentScene == app->overworld.get(); ++frame)
    {
        Frames(1);
    }
    EXPECT_EQ(app->currentScene, app->gameOverScene.get());
    EXPECT_EQ(app->gameOverScene->reason, kGameOverDied);
}
