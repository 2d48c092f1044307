// The hunger clock of the play scenes: one point of hunger per second, and hunger damage
// every ten seconds while the meter is empty.

#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "entity/GameState.h"
#include "entity/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Four frames to the second, exactly representable so the seconds fall on known frames.
constexpr float kFrame = 0.25f;
constexpr int kFramesPerSecond = 4;

class HungerClockTest : public ::testing::Test
{
protected:
    GameApp app;
    float tick = 0.0f;
    float seconds = 0.0f;

    void SetUp() override
    {
        gGameApp = &app;
        gGlobalData.entries["Health_Reduction_From_Hunger"] = "5";
        for (int i = 0; i < 4; ++i)
        {
            gGameState.party.emplace_back(20, 1, 0, 10, 5, 5, nullptr);
        }
    }

    void TearDown() override
    {
        gGameState = GameState{};
        gGlobalData = GlobalData{};
        gGameApp = nullptr;
    }

    // Runs one second of frames; true when a frame reported the whole party fallen.
    bool RunSecond()
    {
        bool wiped = false;
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
        {
            wiped = AdvanceHungerClock(tick, seconds, kFrame) || wiped;
        }
        return wiped;
    }
};

TEST_F(HungerClockTest, MeterDropsEverySecondAndEmptyMeterHurtsEveryTenSeconds)
{
    gGameState.hunger = 3;
    seconds = 8.0f;
    // Hunger and member HP after each of 14 seconds: damage at the 3rd second (the
    // counter reached 11), then ten seconds later.
    const std::vector<int> hunger = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int> hp = {20, 20, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 10, 10};
    for (std::size_t second = 0; second < hunger.size(); ++second)
    {
        SCOPED_TRACE(second + 1);
        EXPECT_FALSE(RunSecond());
        EXPECT_EQ(gGameState.hunger, hunger[second]);
        EXPECT_EQ(gGameState.party[0].hp, hp[second]);
        EXPECT_EQ(gGameState.party[3].hp, hp[second]);
    }
}

TEST_F(HungerClockTest, NothingHappensWithinASecond)
{
    gGameState.hunger = 3;
    for (int frame = 0; frame < kFramesPerSecond - 1; ++frame)
    {
        EXPECT_FALSE(AdvanceHungerClock(tick, seconds, kFrame));
    }
    EXPECT_EQ(gGameState.hunger, 3);
    EXPECT_FLOAT_EQ(seconds, 0.0f);
    EXPECT_FLOAT_EQ(tick, 0.75f);
}

TEST_F(HungerClockTest, InvulnerabilityKeepsMeterButCountsSeconds)
{
    app.debugInvulnerable = true;
    gGameState.hunger = 3;
    seconds = 8.0f;
    for (int second = 0; second < 5; ++second)
    {
        EXPECT_FALSE(RunSecond());
    }
    EXPECT_EQ(gGameState.hunger, 3);
    EXPECT_FLOAT_EQ(seconds, 13.0f);
    EXPECT_EQ(gGameState.party[0].hp, 20);
}

TEST_F(HungerClockTest, ReportsPartyStarved)
{
    gGameState.hunger = 0;
    seconds = 8.0f;
    for (Character& member : gGameState.party)
    {
        member.hp = 5;
    }
    EXPECT_FALSE(RunSecond());
    EXPECT_TRUE(RunSecond());
    EXPECT_EQ(gGameState.hunger, 0);
    EXPECT_FLOAT_EQ(seconds, 0.0f);
}
TEST_F(HungerClockTest, SceneClockReportsOnlyTheFrameThePartyStarves)
{
    Scene island;
    app.frameTime = kFrame;
    gGameState.hunger = 1;
    island.hungerSeconds = 8.0f;
    for (Character& member : gGameState.party)
    {
        member.hp = 5;
    }
    for (int frame = 0; frame < kFramesPerSecond; ++frame)
    {
        EXPECT_FALSE(island.TickHunger()) << "the meter emptied before ten seconds";
    }
    EXPECT_EQ(gGameState.hunger, 0);
    for (int frame = 1; frame < kFramesPerSecond; ++frame)
    {
        EXPECT_FALSE(island.TickHunger()) << frame;
    }
    EXPECT_TRUE(island.TickHunger()) << "the tenth second's hunger damage";
    EXPECT_FLOAT_EQ(island.hungerSeconds, 0.0f);
    EXPECT_EQ(gGameState.party[0].hp, 0);
    EXPECT_EQ(app.requestedScene, nullptr) << "the play scene that runs the clock ends the game";
}
} // namespace
