#include "tests/e2e/ScreenFlowTest.h"

// A landing: Play opens a small bay where the ship lies beside the first island; F lands
// there. The island shows at half scale (the whole island fits the view, with the sea on
// both sides), with the HUD and the return prompt; W walks the captain away from the boat
// and S back; F returns to the ship. Every step is kept as a screenshot.

namespace
{
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The Play button in view pixels.
constexpr int kPlayLeft = 512;
constexpr int kPlayTop = 312;
constexpr int kPlayWidth = 256;
constexpr int kPlayHeight = 64;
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
// A stretch of the bar of the distance to the boss ship, shown at sea only.
constexpr int kBossBarLeft = 440;
constexpr int kBossBarTop = 44;
constexpr int kBossBarWidth = 340;
constexpr int kBossBarHeight = 8;
// Strips at the left and right edges of the view, at the height of the captain.
constexpr int kEdgeWidth = 60;
constexpr int kEdgeTop = 240;
constexpr int kEdgeHeight = 240;
constexpr auto kWalkTime = 1000ms;
constexpr auto kSettleTime = 1000ms;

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

bool IsLight(const std::uint8_t* p)
{
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

class IslandLandingTest : public ScreenFlowTest
{
protected:
    // The game's own assets, but for its sea the bay of this test.
    void SetUp() override
    {
        ScreenFlowTest::SetUp();
        const fs::path assets = folder.File("assets");
        fs::remove(assets);
        LinkAllBut(BRINMOOR_ASSETS, assets, "data");
        LinkAllBut(fs::path(BRINMOOR_ASSETS) / "data", assets / "data", "levels");
        LinkAllBut(fs::path(BRINMOOR_ASSETS) / "data" / "levels", assets / "data" / "levels",
                   "overworld.arc");
        fs::create_symlink(E2E_LANDING_SEA, assets / "data" / "levels" / "overworld.arc");
    }

    // A folder at to holding links to everything in from except the entry named skipped.
    static void LinkAllBut(const fs::path& from, const fs::path& to, const std::string& skipped)
    {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
        {
            if (entry.path().filename() != skipped)
            {
                fs::create_symlink(fs::absolute(entry.path()), to / entry.path().filename());
            }
        }
    }

    ScreenRect View() const { return OnScreen(0, 0, kViewWidth, kViewHeight, 0); }

    // The sea's HUD is up: the bar of the distance to the boss ship.
    bool AtSea(const Screenshot& shot) const
    {
        return FaceIs(shot, OnScreen(kBossBarLeft, kBossBarTop, kBossBarWidth, kBossBarHeight, 0),
                      IsDark);
    }

    // Holds a key for a while and lets the game catch up.
    void HoldKey(const char* key, std::chrono::milliseconds time)
    {
        desktop.SetKey(key, true);
        std::this_thread::sleep_for(time);
        desktop.SetKey(key, false);
        std::this_thread::sleep_for(kHoldTime);
    }

    int PromptPixels(const Screenshot& shot) const
    {
        return CountPixels(shot, OnScreen(kPromptLeft, kPromptTop, kPromptWidth, kPromptHeight, 0),
                           IsLight);
    }
};

TEST_F(IslandLandingTest, FLandsOnTheFirstIslandAndFTakesTheCaptainBack)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow());
    const ScreenRect play = OnScreen(kPlayLeft, kPlayTop, kPlayWidth, kPlayHeight, kFaceInset);
    ASSERT_TRUE(FaceIs(WaitForScreen([&](const Screenshot& s) { return FaceIs(s, play, IsRed); }),
                       play, IsRed))
        << "no main menu";
    PointAt(play);
    Click();
    desktop.MovePointer(screenWidth - 1, screenHeight - 1);
    WaitForScreen([&](const Screenshot& s) { return !FaceIs(s, play, IsRed); });
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(game.Running()) << "the game ended on Play";
    const Screenshot sea = desktop.Capture();
    Keep(sea, "1-sea");
    ASSERT_TRUE(AtSea(sea)) << "no sea after Play";

    // Landing: the sea's HUD gives way to the island's.
    PressKeys({"f"});
    WaitForScreen([&](const Screenshot& s) { return !AtSea(s); });
    std::this_thread::sleep_for(kSettleTime);
    const Screenshot island = desktop.Capture();
    Keep(island, "2-island");
    ASSERT_FALSE(AtSea(island)) << "F did not land on the island";
    const ScreenRect hunger =
        OnScreen(kHungerFillLeft, kHungerFillTop, kHungerFillWidth, kHungerFillHeight, 0);
    EXPECT_TRUE(FaceIs(island, hunger, IsGreenFill)) << "no hunger bar on the island";
    EXPECT_GT(PromptPixels(island), 200) << "no return prompt on the return point";
    // At half scale the whole island fits the view: sea at both edges.
    for (int left : {0, kViewWidth - kEdgeWidth})
    {
        const ScreenRect edge = OnScreen(left, kEdgeTop, kEdgeWidth, kEdgeHeight, 0);
        EXPECT_TRUE(FaceIs(island, edge, IsSea)) << "no sea at the edge " << left;
    }

    // Walking: the view follows the captain away from the boat, and the prompt goes.
    HoldKey("w", kWalkTime);
    const Screenshot walked = desktop.Capture();
    Keep(walked, "3-walked");
    EXPECT_GT(CountChangedPixels(island, walked, View()), View().width * View().height / 20)
        << "the view did not follow the walk";
    EXPECT_LT(PromptPixels(walked), 50) << "the prompt stays away from the return point";

    // Back to the boat and back to the ship.
    HoldKey("s", kWalkTime);
    std::this_thread::sleep_for(300ms);
    const Screenshot atBoat = desktop.Capture();
    Keep(atBoat, "4-at-the-boat");
    EXPECT_GT(PromptPixels(atBoat), 200) << "not back on the return point";
    PressKeys({"f"});
    const Screenshot back = WaitForScreen([&](const Screenshot& s) { return AtSea(s); });
    Keep(back, "5-back-at-sea");
    EXPECT_TRUE(AtSea(back)) << "F did not return to the ship";
    ASSERT_TRUE(game.Running());

    const std::string log = ReadTestFile(folder.File("log.txt"));
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
