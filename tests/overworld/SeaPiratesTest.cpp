#include "SeaRunTest.h"

#include "combat/CombatScene.h"
#include "entity/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace
{
class SeaPiratesTest : public SeaRunTest
{
protected:
    // Needs a started sea with at least one enemy. A reference taken from it is good until the
    // next StartSea loads the level again.
    OverworldEnemy& FirstEnemy() { return *sea().enemyShips.front(); }

    // Runs frames until the pirate reaches the state or the seconds run out; true when it did.
    bool RunUntilState(int state, double seconds)
    {
        for (double left = seconds; left > 0.0; left -= kFrame)
        {
            // The state is tested before a frame is run, so a pirate already in it is left
            // untouched. The test after the loop catches a state reached in the last frame.
            if (FirstEnemy().patrolState == state)
            {
                return true;
            }
            FrameLasting(kFrame);
        }
        return FirstEnemy().patrolState == state;
    }
};

TEST_F(SeaPiratesTest, APatrolSailsToItsEndSnapsTurnsAndComesBackForever)
{
    // The ship waits 3000 away, far outside the detection radius of 100, so nothing interrupts the
    // patrol.
    StartSea({Ship(0, 3000), Pirate("EnemyShip", 0, 0, 300, 0, 100, 100), FarBoss()});
    OverworldEnemy& pirate = FirstEnemy();
    EXPECT_FLOAT_EQ(pirate.patrolEnd.x, 300.0f);
    {
        ASSERT_TRUE(RunUntilState(OverworldEnemy::kSailing, 10.0));
        EXPECT_FLOAT_EQ(pirate.moveTarget.x, 300.0f);
        EXPECT_NEAR(pirate.velocity.x, 100.0f, 0.5f);
        ASSERT_TRUE(RunUntilState(OverworldEnemy::kTurning, 10.0));
        // At speed 100 a frame covers 2 units, so plain stepping could miss the end by up to that
        // much. The exact match requires the snap.
        EXPECT_FLOAT_EQ(pirate.position.x, 300.0f);
        EXPECT_FLOAT_EQ(pirate.position.y, 0.0f);
        EXPECT_FLOAT_EQ(pirate.velocity.x, 0.0f);

        // Turning round at the end takes a while, standing still, then it sails home.
        FrameLasting(kFrame);
        // One more frame shows that the turn outlasts the frame of arrival.
        EXPECT_EQ(pirate.patrolState, OverworldEnemy::kTurning);
        EXPECT_FLOAT_EQ(pirate.position.x, 300.0f);
        ASSERT_TRUE(RunUntilState(OverworldEnemy::kSailing, 20.0));
        EXPECT_FLOAT_EQ(pirate.moveTarget.x, 0.0f);
        // Facing west may come out as plus or minus pi, hence the absolute value. The tolerance is
        // just over a hundredth of pi.
        EXPECT_NEAR(std::fabs(pirate.hullSprite->angle), M_PI, 0.0315);
        ASSERT_TRUE(RunUntilState(OverworldEnemy::kTurning, 10.0));
        EXPECT_FLOAT_EQ(pirate.position.x, 0.0f);
        // Facing east again takes the turn back, and the next lap begins.
        ASSERT_TRUE(RunUntilState(OverworldEnemy::kSailing, 20.0));
        EXPECT_FLOAT_EQ(pirate.moveTarget.x, 300.0f);
    }
}

TEST_F(SeaPiratesTest, APirateNoticesInOneStepChasesFromTheNextAndKeepsToItsLeash)
{
    // A patrol of 2000 at speed 100 takes 20 seconds, so the pirate is still on its way out when
    // it notices the ship.
    StartSea({Ship(0, 3000), Pirate("EnemyShip", 0, 0, 2000, 0, 400, 100), FarBoss()});
    OverworldEnemy& pirate = FirstEnemy();
    ASSERT_TRUE(RunUntilState(OverworldEnemy::kSailing, 5.0));
    RunFor(1.0);
    const NEVec2 noticedAt = pirate.position;

    // An offset of (300, -200) is about 361 away, inside the radius of 400.
    ship().position = {pirate.position.x + 300.0f, pirate.position.y - 200.0f};
    FrameLasting(kFrame);
    EXPECT_TRUE(pirate.alerted);
    EXPECT_EQ(pirate.patrolState, OverworldEnemy::kSailing);
    // The next step starts the chase: it stops and turns toward the ship.
    ship().position = {pirate.position.x + 300.0f, pirate.position.y - 200.0f};
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(pirate.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(pirate.velocity.y, 0.0f);
    // The pirate may sail on for a step or two of 2 units before the origin is taken, which the
    // margin of 5 allows for.
    EXPECT_NEAR(pirate.chaseOrigin.x, noticedAt.x, 5.0f);
    const NEVec2 origin = pirate.chaseOrigin;

    // The ship keeps its distance ahead: the pirate chases until it is 400 from the origin,
    // then gives up and heads back to its patrol start.
    bool gaveUp = false;
    for (int frame = 0; frame < 2000 && !gaveUp; ++frame)
    {
        // The ship is kept about 354 away, within detection range and out of contact, so only the
        // distance from the origin can end the chase.
        ship().position = {pirate.position.x + 250.0f, pirate.position.y - 250.0f};
        ship().velocity = {0.0f, 0.0f};
        FrameLasting(kFrame);
        const float strayed =
            std::hypot(pirate.position.x - origin.x, pirate.position.y - origin.y);
        // The leash is tested once a step, so the pirate may pass 400 by one step of 2 units; the
        // last 1 is slack for rounding.
        ASSERT_LE(strayed, 400.0f + 100.0f * kFrame + 1.0f);
        gaveUp = !pirate.alerted;
        if (gaveUp)
        {
            EXPECT_GE(strayed, 400.0f);
        }
    }
    ASSERT_TRUE(gaveUp);
    EXPECT_FLOAT_EQ(pirate.moveTarget.x, 0.0f);
    EXPECT_FLOAT_EQ(pirate.moveTarget.y, 0.0f);
    // Out of reach now, it sails back to where it began its patrol.
    ship().position = {0.0f, 3000.0f};
    ASSERT_TRUE(RunUntilState(OverworldEnemy::kTurning, 40.0));
    EXPECT_FLOAT_EQ(pirate.position.x, 0.0f);
    EXPECT_FLOAT_EQ(pirate.position.y, 0.0f);
}

TEST_F(SeaPiratesTest, TouchingAPirateStartsABattleAndThePirateFadesAfterIt)
{
    struct Case
    {
        const char* kind;
        bool ordinary;
    };
    for (const Case& c : {Case{"EnemyShip", true}, Case{"BossShip", false}})
    {
        SCOPED_TRACE(c.kind);
        std::vector<Element> level = {Ship(0, 0), Pirate(c.kind, 100, 0, 300, 0, 50, 100)};
        if (c.ordinary)
        {
            level.push_back(FarBoss());
        }
        testing::internal::CaptureStdout();
        StartSea(level);
        OverworldEnemy& pirate = FirstEnemy();
        for (int frame = 0; frame < 100 && !pirate.engaged; ++frame)
        {
            ship().velocity = {200.0f, 0.0f};
            FrameLasting(kFrame);
        }
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(pirate.engaged);
        EXPECT_FALSE(pirate.collidable);
        EXPECT_FLOAT_EQ(ship().velocity.x, 0.0f);
        EXPECT_NE(printed.find("Enemy engage with player!\n"), std::string::npos);
        EXPECT_EQ(printed.find("normal encounter") != std::string::npos, c.ordinary);
        EXPECT_EQ(printed.find("Encounter #: ") != std::string::npos, c.ordinary);
        EXPECT_EQ(app->requestedScene, app->combatScene.get());
        EXPECT_EQ(app->combatScene->returnScene, &sea());
        EXPECT_TRUE(app->combatScene->shipBackground);

        // Back from the battle the pirate is still there, fading for about 1.5 s.
        FrameLasting(kFrame);
        app->requestedScene = &sea();
        FrameLasting(kFrame);
        ASSERT_EQ(app->currentScene, &sea());
        ship().velocity = {50.0f, 0.0f};
        RunFor(1.0);
        EXPECT_EQ(pirate.scene, &sea());
        EXPECT_GT(pirate.hullSprite->tint.a, 0.0f);
        EXPECT_LT(pirate.hullSprite->tint.a, 0.5f);
        EXPECT_GT(ship().velocity.x, 0.0f) << "the faded pirate stopped the ship again";
        RunFor(0.7);
        EXPECT_EQ(pirate.scene, nullptr);
        EXPECT_EQ(sea().enemyShips.front(), &pirate);
    }
}

TEST_F(SeaPiratesTest, AnOrdinaryEncounterDrawsEachOfTheThreeBattles)
{
    std::set<std::string> drawn;
    for (int i = 0; i < 200 && drawn.size() < 3; ++i)
    {
        testing::internal::CaptureStdout();
        drawn.insert(OverworldEnemy::DrawOrdinaryBattle());
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.rfind("Encounter #: ", 0), 0u) << printed;
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"assets/data/Combat_Test.arc",
                                            "assets/data/Combat1.arc", "assets/data/Combat2.arc"}));
}
// The first ordinary battles of a run of the game started with the clock at the given
// seconds, drawn as the pirates draw them, in a process whose C library generator is as
// fresh as a new run's.
std::vector<std::string> FirstBattlesOfARunStartedAt(double clock)
{
    constexpr int kShowNormal = 5;
    constexpr int kBattles = 12;
    std::srand(1); // what rand gives before anything seeds it
    NETestUseVirtualClock(clock);
    NETestUseScriptedInput();
    NETestSetFramePresentation(false);
    auto app = std::make_unique<GameApp>();
    std::vector<std::string> battles;
    if (app->GameInit(nullptr, kShowNormal))
    {
        testing::internal::CaptureStdout();
        for (int i = 0; i < kBattles; ++i)
        {
            battles.push_back(OverworldEnemy::DrawOrdinaryBattle());
        }
        testing::internal::GetCapturedStdout();
        app->GameExit();
    }
    gGameApp = nullptr;
    NETestSetFramePresentation(true);
    return battles;
}

TEST(EncounterOrder, RunsStartedAtOtherTimesMeetOtherBattles)
{
    const std::vector<std::string> first = FirstBattlesOfARunStartedAt(100.0);
    ASSERT_FALSE(first.empty()) << "the game did not start";
    for (double clock : {5000.0, 86400.0})
    {
        EXPECT_NE(FirstBattlesOfARunStartedAt(clock), first) << clock;
    }
}
} // namespace
