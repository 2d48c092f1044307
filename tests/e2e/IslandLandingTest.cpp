#include "tests/e2e/ScreenFlowTest.h"
#include "tests/e2e/SeaLevelText.h"

// A landing: Play opens a small bay where the ship lies beside the first island; F lands
// there. The island shows at half scale (the whole island fits the view, with the sea on
// both sides), with the HUD and the return prompt; W walks the captain off the return point
// (the prompt goes) and S back onto it (the prompt comes back); F returns to the ship. Every
// step is kept as a screenshot.

namespace
{
using namespace std::chrono_literals;

// The fill of the hunger bar (full at the start of a voyage).
constexpr int kHungerFillLeft = 72;
constexpr int kHungerFillTop = 40;
constexpr int kHungerFillWidth = 112;
constexpr int kHungerFillHeight = 16;
// The line "Press F to return to your ship".
constexpr int kPromptLeft = 483;
constexpr int kPromptTop = 533;
constexpr int kPromptWidth = 320;
constexpr int kPromptHeight = 30;
// The prompt's white letters cover about a tenth of its rectangle; nothing else of the
// island is that white (sand and foam stay darker), so a few stray pixels at most remain
// once it is gone.
constexpr int kPromptShownShare = 40;
constexpr int kPromptGoneShare = 200;
// A stretch of the bar of the distance to the boss ship, shown at sea only.
constexpr int kBossBarLeft = 440;
constexpr int kBossBarTop = 44;
constexpr int kBossBarWidth = 340;
constexpr int kBossBarHeight = 8;
// Strips at the left and right edges of the view, at the height of the captain.
constexpr int kEdgeWidth = 60;
constexpr int kEdgeTop = 240;
constexpr int kEdgeHeight = 240;

// The bay: the ship at anchor just south of an island whose landing circle it is already
// in, so that F lands at once on the first island; the boss far to the north.
std::string LandingBay()
{
    return SeaLevelText()
        .Water(0, 0, 4096, 16)
        .WallCorner(-1600, -1600)
        .WallCorner(1600, 1600)
        .RoundIsland(0, 0, 420, "island1.arc")
        .PlayerShip(0, 330)
        .Boss(0, -1200)
        .Text();
}

bool IsDark(const std::uint8_t* p)
{
    return p[0] < 60 && p[1] < 60 && p[2] < 90;
}

bool IsSea(const std::uint8_t* p)
{
    return p[2] > 100 && p[2] > p[0] + 50;
}

bool IsGreenFill(const std::uint8_t* p)
{
    return p[1] > 180 && p[0] < 100 && p[2] < 100;
}

bool IsWhite(const std::uint8_t* p)
{
    return p[0] > 240 && p[1] > 240 && p[2] > 240;
}

class IslandLandingTest : public ScreenFlowTest
{
protected:
    ScreenRect View() const { return OnScreen(0, 0, kViewWidth, kViewHeight, 0); }
    ScreenRect Prompt() const
    {
        return OnScreen(kPromptLeft, kPromptTop, kPromptWidth, kPromptHeight, 0);
    }

    // The sea's HUD is up: the bar of the distance to the boss ship.
    bool AtSea(const Screenshot& shot) const
    {
        return FaceIs(shot, OnScreen(kBossBarLeft, kBossBarTop, kBossBarWidth, kBossBarHeight, 0),
                      IsDark);
    }

    bool PromptShown(const Screenshot& shot) const
    {
        const ScreenRect prompt = Prompt();
        return CountPixels(shot, prompt, IsWhite) >
               prompt.width * prompt.height / kPromptShownShare;
    }

    bool PromptGone(const Screenshot& shot) const
    {
        const ScreenRect prompt = Prompt();
        return CountPixels(shot, prompt, IsWhite) < prompt.width * prompt.height / kPromptGoneShare;
    }

    // Holds a key down until the screen passes the test or the patience runs out, then lets
    // it go; the last screenshot. Walking this way does not depend on how fast the game runs.
    Screenshot HoldKeyUntil(const char* key, const std::function<bool(const Screenshot&)>& test)
    {
        desktop.SetKey(key, true);
        const Screenshot shot = WaitForScreen(test);
        desktop.SetKey(key, false);
        std::this_thread::sleep_for(kHoldTime);
        return shot;
    }
};

TEST_F(IslandLandingTest, FLandsOnTheFirstIslandAndFTakesTheCaptainBack)
{
    ASSERT_TRUE(UseSeaLevel(LandingBay())) << ReadTestFile(folder.File("arc-output.txt"));
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow());
    ASSERT_TRUE(PlayFromTheMainMenu()) << "no main menu, or Play did not leave it";
    const Screenshot sea = WaitForScreen([&](const Screenshot& s) { return AtSea(s); });
    Keep(sea, "1-sea");
    ASSERT_TRUE(AtSea(sea)) << "no sea after Play";
    ASSERT_TRUE(game.Running()) << "the game ended on Play";

    // Landing: the sea's HUD gives way to the island's, the captain on the return point.
    PressKeys({"f"});
    const Screenshot island =
        WaitForScreen([&](const Screenshot& s) { return !AtSea(s) && PromptShown(s); });
    Keep(island, "2-island");
    ASSERT_FALSE(AtSea(island)) << "F did not land on the island";
    EXPECT_TRUE(PromptShown(island)) << "no return prompt on the return point";
    const ScreenRect hunger =
        OnScreen(kHungerFillLeft, kHungerFillTop, kHungerFillWidth, kHungerFillHeight, 0);
    EXPECT_TRUE(FaceIs(island, hunger, IsGreenFill)) << "no hunger bar on the island";
    // At half scale the whole island fits the view: sea at both edges.
    for (int left : {0, kViewWidth - kEdgeWidth})
    {
        const ScreenRect edge = OnScreen(left, kEdgeTop, kEdgeWidth, kEdgeHeight, 0);
        EXPECT_TRUE(FaceIs(island, edge, IsSea)) << "no sea at the edge " << left;
    }

    // Walking north off the return point: the view follows the captain, the prompt goes.
    const Screenshot walked = HoldKeyUntil("w", [&](const Screenshot& s) { return PromptGone(s); });
    Keep(walked, "3-walked");
    EXPECT_TRUE(PromptGone(walked)) << "the prompt stays away from the return point";
    EXPECT_GT(CountChangedPixels(island, walked, View()), View().width * View().height / 20)
        << "the view did not follow the walk";

    // Back onto the return point, and back to the ship.
    const Screenshot atBoat =
        HoldKeyUntil("s", [&](const Screenshot& s) { return PromptShown(s); });
    Keep(atBoat, "4-at-the-boat");
    ASSERT_TRUE(PromptShown(atBoat)) << "not back on the return point";
    PressKeys({"f"});
    const Screenshot back = WaitForScreen([&](const Screenshot& s) { return AtSea(s); });
    Keep(back, "5-back-at-sea");
    EXPECT_TRUE(AtSea(back)) << "F did not return to the ship";
    ASSERT_TRUE(game.Running());

    const std::string log = ReadTestFile(folder.File("log.txt"));
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
