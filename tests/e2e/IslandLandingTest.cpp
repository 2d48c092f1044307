#include "gui/PartyHudPlaces.h"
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

// The fill of the hunger bar (full at the start of a voyage): the bar's middle, this far in
// from its rim.
constexpr int kHungerFillInset = 8;
// A band across the middle of the view under the line "Press F to return to your ship",
// wide and high enough for the line's letters.
constexpr int kPromptWidth = 320;
constexpr int kPromptHeight = 30;
// The prompt's white letters cover about a tenth of its rectangle; nothing else of the
// island is that white (sand and foam stay darker), so a few stray pixels at most remain
// once it is gone.
constexpr int kPromptShownShare = 40;
constexpr int kPromptGoneShare = 200;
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
        return OnScreen(static_cast<int>(kViewCentreX) - kPromptWidth / 2,
                        static_cast<int>(kHudPromptTop), kPromptWidth, kPromptHeight, 0);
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
};

TEST_F(IslandLandingTest, FLandsOnTheFirstIslandAndFTakesTheCaptainBack)
{
    ASSERT_TRUE(UseSeaLevel(LandingBay())) << ReadTestFile(folder.File("arc-output.txt"));
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game));
    ASSERT_TRUE(PlayFromTheMainMenu()) << "no main menu, or Play did not leave it";
    const Screenshot sea = WaitForScreen([&](const Screenshot& s) { return ShowsSea(s); });
    Keep(sea, "1-sea");
    ASSERT_TRUE(ShowsSea(sea)) << "no sea after Play";
    ASSERT_TRUE(game.Running()) << "the game ended on Play";

    // Landing: the sea's HUD gives way to the island's, the captain on the return point. F acts
    // when it is let go.
    const Screenshot island =
        TapKeysUntil({"f"}, [&](const Screenshot& s) { return !ShowsSea(s) && PromptShown(s); });
    Keep(island, "2-island");
    ASSERT_FALSE(ShowsSea(island)) << "F did not land on the island";
    EXPECT_TRUE(PromptShown(island)) << "no return prompt on the return point";
    const ScreenRect hunger =
        OnScreen(static_cast<int>(kHungerBarHome.x - kHudBarWidth / 2),
                 static_cast<int>(kHungerBarHome.y - kHudBarHeight / 2),
                 static_cast<int>(kHudBarWidth), static_cast<int>(kHudBarHeight), kHungerFillInset);
    EXPECT_TRUE(FaceIs(island, hunger, IsGreenFill)) << "no hunger bar on the island";
    // At half scale the whole island fits the view: sea at both edges.
    for (int left : {0, kViewWidth - kEdgeWidth})
    {
        const ScreenRect edge = OnScreen(left, kEdgeTop, kEdgeWidth, kEdgeHeight, 0);
        EXPECT_TRUE(FaceIs(island, edge, IsSea)) << "no sea at the edge " << left;
    }

    // Walking north off the return point: the view follows the captain, the prompt goes.
    const Screenshot walked =
        HoldKeysUntil({"w"}, [&](const Screenshot& s) { return PromptGone(s); });
    Keep(walked, "3-walked");
    EXPECT_TRUE(PromptGone(walked)) << "the prompt stays away from the return point";
    EXPECT_GT(CountChangedPixels(island, walked, View()), View().width * View().height / 20)
        << "the view did not follow the walk";

    // Back onto the return point, and back to the ship.
    const Screenshot atBoat =
        HoldKeysUntil({"s"}, [&](const Screenshot& s) { return PromptShown(s); });
    Keep(atBoat, "4-at-the-boat");
    ASSERT_TRUE(PromptShown(atBoat)) << "not back on the return point";
    const Screenshot back = TapKeysUntil({"f"}, [&](const Screenshot& s) { return ShowsSea(s); });
    Keep(back, "5-back-at-sea");
    EXPECT_TRUE(ShowsSea(back)) << "F did not return to the ship";
    ASSERT_TRUE(game.Running());

    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
