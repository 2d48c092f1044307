#include "combat/BattleButtonPlaces.h"
#include "tests/e2e/ScreenFlowTest.h"
#include "tests/e2e/SeaLevelText.h"

// A battle as a player fights it: from the main menu to a small sea where a pirate lies a
// short way ahead of the ship, W held until the ship sails into it and the battle opens (the
// party made unhurtable and hard-hitting with their debug keys, so the fight is short),
// Attack and a target clicked turn after turn until the victory screen shows, Continue, and
// back at sea with the game still running and no error in its log.

namespace
{
using namespace std::chrono_literals;

constexpr auto kBattlePatience = 120s;
constexpr auto kSailPatience = 60s;

// The battle's buttons are small: less of their rim is left out.
constexpr int kSmallInset = 6;

// The sea the game opens on Play instead of the first voyage's: the ship heading north, a
// pirate that holds its place 250 pixels ahead, the boss far off, and the storm wall's
// corners, which bound the view.
std::string PirateAheadSea()
{
    return SeaLevelText()
        .Water(0, -300, 2048, 8)
        .WallCorner(-1000, -1300)
        .WallCorner(1000, 700)
        .PlayerShip(0, 0)
        .Pirate(0, -250, 100)
        .Boss(0, -1200)
        .Text();
}

class BattleFlowTest : public ScreenFlowTest
{
protected:
    // The face of a button of the game's places: at (x, y) in the view, of that size,
    // inset pixels in from its rim.
    ScreenRect ButtonFace(float x, float y, float width, float height, int inset) const
    {
        return OnScreen(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                        static_cast<int>(height), inset);
    }

    // The battle button in row `row` (Attack, Defend, skill, Flee; or the targets 1 to 4).
    ScreenRect RowFace(int row) const
    {
        return ButtonFace(kCommandX, kCommandRowY[row], kCommandWidth, kCommandHeight, kSmallInset);
    }
    ScreenRect BackFace() const
    {
        return ButtonFace(kCommandX, kCommandBackY, kCommandWidth, kCommandHeight, kSmallInset);
    }
    ScreenRect ContinueFace() const
    {
        return ButtonFace(kContinueX, kContinueY, kContinueWidth, kContinueHeight, kFaceInset);
    }

    // Clicks the button under a face.
    void ClickOn(const ScreenRect& face)
    {
        PointAt(face);
        Click(face);
    }
};

TEST_F(BattleFlowTest, SailIntoAPirateAttackUntilVictoryThenContinueBackToSea)
{
    ASSERT_TRUE(UseSeaLevel(PirateAheadSea())) << ReadTestFile(folder.File("arc-output.txt"));
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game));
    // The debug keys work in every scene; they are pressed in the main menu, which draws the
    // game's pointer, so that the test sees each of them read down and up although they show
    // nothing.
    ASSERT_TRUE(WaitForMainMenu()) << "no main menu";
    PressKeys({"Control_L", "F2"});
    PressKeys({"Control_L", "F3"});
    ASSERT_TRUE(PlayFromTheMainMenu()) << "Play did not leave the main menu";
    const Screenshot sea = WaitForScreen([&](const Screenshot& s) { return ShowsSea(s); });
    Keep(sea, "1-sea");
    ASSERT_TRUE(ShowsSea(sea)) << "no sea after Play";

    const Screenshot opening = HoldKeysUntil(
        {"w"}, [&](const Screenshot& s) { return FaceIs(s, RowFace(0), IsRed); }, kSailPatience);
    Keep(opening, "2-battle");
    ASSERT_TRUE(FaceIs(opening, RowFace(0), IsRed)) << "no battle with an Attack button";

    // Attack, then the first target still standing, until the victory screen shows.
    bool targetsSeen = false;
    bool won = false;
    const auto deadline = Clock::now() + kBattlePatience;
    while (!won && Clock::now() < deadline && game.Running())
    {
        const Screenshot shot = desktop.Capture();
        if (FaceIs(shot, ContinueFace(), IsRed) && !FaceIs(shot, BackFace(), IsRed))
        {
            won = true;
            Keep(shot, "5-victory");
        }
        else if (FaceIs(shot, BackFace(), IsRed))
        {
            for (int row = 0; row < 4; ++row)
            {
                if (FaceIs(shot, RowFace(row), IsRed))
                {
                    ClickOn(RowFace(row));
                    break;
                }
            }
            if (!targetsSeen)
            {
                // The first blow: the damage rising at the target, the sparks of the hit.
                Keep(shot, "3-targets");
                Keep(desktop.Capture(), "4-first-hit");
            }
            targetsSeen = true;
        }
        else if (FaceIs(shot, RowFace(0), IsRed))
        {
            ClickOn(RowFace(0));
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    ASSERT_TRUE(targetsSeen) << "Attack never showed the targets";
    ASSERT_TRUE(won) << "the battle did not end in victory";

    ClickOn(ContinueFace());
    const Screenshot back =
        WaitForScreen([&](const Screenshot& s) { return !FaceIs(s, ContinueFace(), IsRed); });
    Keep(back, "6-back-at-sea");
    EXPECT_FALSE(FaceIs(back, ContinueFace(), IsRed)) << "Continue did not leave the screen";
    EXPECT_FALSE(FaceIs(back, RowFace(0), IsRed)) << "back in the battle instead of at sea";
    ASSERT_TRUE(game.Running());

    desktop.SendCloseRequest(gameWindow);
    const int status = game.WaitForExit(kScreenPatience);
    ASSERT_NE(status, -1) << "the game did not end after the close request";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
