#include "tests/e2e/ScreenFlowTest.h"

#include <sys/wait.h>

// A voyage paused and lost as a player does it: at sea Escape opens the pause menu; Options,
// Mute Sound, Back, Resume; Escape again, Quit, Quit To Main Menu and the main menu shows.
// Play starts a new voyage; the ship is sailed backwards into the storm wall south of its
// start until its hull gives out and the game-over screen shows; Restart Game puts a fresh
// ship at sea at once; Escape, Quit and Quit To Desktop end the game with exit code 0 and no
// error logged.

namespace
{
using namespace std::chrono_literals;

// Sailing into the storm wall takes the hull's health away a point every half second.
constexpr auto kWreckPatience = 120s;
// How long after a restart the test looks on to see the fresh ship stays afloat.
constexpr auto kAfloatLook = 1s;

// Buttons in view pixels: left, top, width, height.
struct ButtonPlace
{
    int left;
    int top;
    int width;
    int height;
};
// A button of a menu column, from the game's own places.
constexpr ButtonPlace InColumn(const MenuColumn& column, float top)
{
    return {static_cast<int>(column.x), static_cast<int>(top), static_cast<int>(column.width),
            static_cast<int>(column.height)};
}

constexpr ButtonPlace kPlay = {kMenuLeft, kPlayTop, kMenuWidth, kMenuHeight};
constexpr ButtonPlace kResume = InColumn(kPauseMenuColumn, kPauseMenuRowY[0]);
// The pause menu's second and last rows: Options, Mute or Quit To Main Menu; Quit or Back.
constexpr ButtonPlace kPauseSecondRow = InColumn(kPauseMenuColumn, kPauseMenuRowY[1]);
constexpr ButtonPlace kPauseLastRow = InColumn(kPauseMenuColumn, kPauseMenuRowY[3]);
// The options page's Back, on the first row above Mute Sound.
constexpr ButtonPlace kPauseOptionsBack = InColumn(kPauseMenuColumn, kPauseMenuOptionsBackY);
// Quit To Desktop, on the quit page's third row.
constexpr ButtonPlace kPauseThirdRow = InColumn(kPauseMenuColumn, kPauseMenuRowY[2]);
constexpr ButtonPlace kRestart = InColumn(kGameOverColumn, kRestartGameY);
constexpr ButtonPlace kQuitToMenu = InColumn(kGameOverColumn, kQuitToMenuY);

class PauseAndGameOverFlowTest : public ScreenFlowTest
{
protected:
    ScreenRect Face(const ButtonPlace& place) const
    {
        return OnScreen(place.left, place.top, place.width, place.height, kFaceInset);
    }

    // Waits for a button's face to show in the colour; the screenshot that shows it.
    Screenshot WaitForFace(const ButtonPlace& place, bool (*colour)(const std::uint8_t*),
                           std::chrono::milliseconds patience = kScreenPatience)
    {
        return WaitForScreen([&](const Screenshot& s) { return FaceIs(s, Face(place), colour); },
                             patience);
    }

    // Waits until a button's face no longer shows in red.
    Screenshot WaitForFaceGone(const ButtonPlace& place)
    {
        return WaitForScreen([&](const Screenshot& s) { return !FaceIs(s, Face(place), IsRed); });
    }

    void ClickOn(const ButtonPlace& place)
    {
        PointAt(Face(place));
        Click(Face(place));
    }

    // The pause menu's main page: Resume red, Quit red on the last row.
    bool ShowsPauseMainPage(const Screenshot& shot) const
    {
        return FaceIs(shot, Face(kResume), IsRed) && FaceIs(shot, Face(kPauseLastRow), IsRed);
    }

    // Holds Escape at sea until the pause menu shows; false when it does not open.
    bool OpenPauseMenu()
    {
        return ShowsPauseMainPage(
            HoldKeysUntil({"Escape"}, [&](const Screenshot& s) { return ShowsPauseMainPage(s); }));
    }
};

TEST_F(PauseAndGameOverFlowTest, PauseOptionsResumeQuitThenWreckAndRestart)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game));
    ASSERT_TRUE(FaceIs(WaitForFace(kPlay, IsRed), Face(kPlay), IsRed)) << "no main menu";

    ClickOn(kPlay);
    ASSERT_FALSE(FaceIs(WaitForFaceGone(kPlay), Face(kPlay), IsRed)) << "Play stayed";
    ASSERT_TRUE(WaitForSea()) << "no sea after Play";

    // Escape at sea: the pause menu.
    ASSERT_TRUE(OpenPauseMenu()) << "Escape at sea did not pause";
    Keep(desktop.Capture(), "1-pause");

    // Options, Mute Sound (the caption changes), Back.
    ClickOn(kPauseSecondRow);
    const Screenshot options = WaitForFace(kPauseOptionsBack, IsBlue);
    ASSERT_TRUE(FaceIs(options, Face(kPauseOptionsBack), IsBlue)) << "no options page";
    PointAt(Face(kPauseSecondRow));
    const Screenshot beforeMute = desktop.Capture();
    Click(Face(kPauseSecondRow));
    const ScreenRect caption = Face(kPauseSecondRow);
    const int needed = caption.width * caption.height / 50;
    const Screenshot muted = WaitForScreen(
        [&](const Screenshot& s) { return CountChangedPixels(beforeMute, s, caption) > needed; });
    Keep(muted, "2-pause-options-muted");
    EXPECT_GT(CountChangedPixels(beforeMute, muted, caption), needed) << "Mute did not show";
    ClickOn(kPauseOptionsBack);
    ASSERT_TRUE(ShowsPauseMainPage(
        WaitForScreen([&](const Screenshot& s) { return ShowsPauseMainPage(s); })))
        << "Back did not return to the pause menu's main page";

    // Resume: back at sea, with no menu.
    ClickOn(kResume);
    EXPECT_FALSE(FaceIs(WaitForFaceGone(kResume), Face(kResume), IsRed)) << "Resume stayed";

    // Escape again, Quit, Quit To Main Menu: the main menu.
    ASSERT_TRUE(OpenPauseMenu()) << "the second Escape did not pause";
    ClickOn(kPauseLastRow);
    const Screenshot quitPage = WaitForFace(kPauseLastRow, IsBlue);
    Keep(quitPage, "3-pause-quit");
    ASSERT_TRUE(FaceIs(quitPage, Face(kPauseLastRow), IsBlue)) << "no quit page";
    EXPECT_TRUE(FaceIs(quitPage, Face(kPauseSecondRow), IsRed));
    ClickOn(kPauseSecondRow);
    const Screenshot mainMenu = WaitForFace(kPlay, IsRed);
    Keep(mainMenu, "4-main-menu");
    ASSERT_TRUE(FaceIs(mainMenu, Face(kPlay), IsRed)) << "Quit To Main Menu did not show the menu";

    // A new voyage, wrecked on the storm wall behind the ship.
    ClickOn(kPlay);
    ASSERT_FALSE(FaceIs(WaitForFaceGone(kPlay), Face(kPlay), IsRed));
    ASSERT_TRUE(WaitForSea()) << "no sea after the second Play";
    const Screenshot gameOver = HoldKeysUntil(
        {"S"},
        [&](const Screenshot& s)
        { return FaceIs(s, Face(kRestart), IsRed) && FaceIs(s, Face(kQuitToMenu), IsRed); },
        kWreckPatience);
    Keep(gameOver, "5-game-over");
    ASSERT_TRUE(FaceIs(gameOver, Face(kRestart), IsRed)) << "the ship was not wrecked";

    // Restart Game: at sea again at once, with a sound ship that Escape can pause.
    ClickOn(kRestart);
    const Screenshot restarted = WaitForScreen(
        [&](const Screenshot& s) { return !FaceIs(s, Face(kRestart), IsRed) && ShowsSea(s); });
    Keep(restarted, "6-restarted-at-sea");
    ASSERT_FALSE(FaceIs(restarted, Face(kRestart), IsRed)) << "Restart Game stayed";
    ASSERT_TRUE(ShowsSea(restarted)) << "no sea after Restart Game";
    std::this_thread::sleep_for(kAfloatLook);
    EXPECT_FALSE(FaceIs(desktop.Capture(), Face(kRestart), IsRed)) << "wrecked again at once";
    ASSERT_TRUE(OpenPauseMenu()) << "not at sea after the restart";
    ASSERT_TRUE(game.Running());

    // Quit, Quit To Desktop: the game ends.
    ClickOn(kPauseLastRow);
    ASSERT_TRUE(FaceIs(WaitForFace(kPauseLastRow, IsBlue), Face(kPauseLastRow), IsBlue));
    ClickOn(kPauseThirdRow);
    const int status = game.WaitForExit(kScreenPatience);
    ASSERT_NE(status, -1) << "the game did not end after Quit To Desktop";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
