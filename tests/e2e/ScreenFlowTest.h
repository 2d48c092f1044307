#pragma once

#include "core/DataDirectory.h"
#include "core/GameConstants.h"
#include "menus/MenuButtonPlaces.h"
#include "tests/support/PlayerFiles.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDesktop.h"
#include "world/overworld/SeaHudPlaces.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// The main menu's buttons in view pixels, from the game's own places: one column; the main
// page's rows Play, Options, How To Play, Credits and Quit; the options page's Mute on the
// second row, the quit page's Quit on the third, the options page's Back below its volumes,
// every other page's Back on the last except the quit page's own.
inline constexpr int kMenuLeft = static_cast<int>(kMainMenuColumn.x);
inline constexpr int kMenuWidth = static_cast<int>(kMainMenuColumn.width);
inline constexpr int kMenuHeight = static_cast<int>(kMainMenuColumn.height);
inline constexpr int kPlayTop = static_cast<int>(kMainMenuRowY[0]);
inline constexpr int kOptionsTop = static_cast<int>(kMainMenuRowY[1]);
inline constexpr int kHowToPlayTop = static_cast<int>(kMainMenuRowY[2]);
inline constexpr int kCreditsTop = static_cast<int>(kMainMenuRowY[3]);
inline constexpr int kQuitTop = static_cast<int>(kMainMenuRowY[4]);
inline constexpr int kMuteTop = kOptionsTop;
inline constexpr int kConfirmQuitTop = kHowToPlayTop;
inline constexpr int kBackTop = kQuitTop;
inline constexpr int kOptionsBackTop = static_cast<int>(kMainMenuOptionsBackY);
inline constexpr int kCancelQuitTop = static_cast<int>(kMainMenuCancelQuitY);

// What the end-to-end tests share: the real program started with a temporary folder that
// links to the built assets as its data folder, watched through screenshots of the X screen and
// played with real pointer and key input. Screenshots, the log and the program's output are kept
// under E2E_ARTIFACT_DIR.
class ScreenFlowTest : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds kStartPatience{60};
    // How long the game may take to show what a step leads to, with a busy machine's frames.
    static constexpr std::chrono::seconds kScreenPatience{45};
    static constexpr std::chrono::milliseconds kPollInterval{100};
    // The game reads the keyboard, the mouse buttons and the pointer once per frame, together.
    // It draws its own pointer (kCursorSize view pixels, its tip where the pointer is) in every
    // scene played with the mouse, so a pointer drawn where the test last put it shows that a
    // frame has read the input since; a press is held until then, and so is a release.
    static constexpr int kCursorSize = 32;
    // The side step that makes the game draw its pointer somewhere new.
    static constexpr int kNudgePixels = 6;
    // The last stretch of a glide runs level into its end, so that a pointer still drawn on
    // the way (by a frame that read the input earlier) is told from one drawn at the end.
    static constexpr int kLevelApproach = 48;
    // Clearly changed pixels that show a new picture under the pointer (a new page, or the
    // game's pointer gone with a scene that does not draw it).
    static constexpr int kSeenPixels = 40;
    // New pictures on the screen after an input that show a frame has read it.
    static constexpr int kPicturesToReadInput = 2;
    static constexpr const char* kWindowTitle = "Brinmoor Voyages";
    // A button's rounded rim, left out of its face.
    static constexpr int kFaceInset = 10;

    void SetUp() override
    {
        ASSERT_TRUE(desktop.IsOpen() && desktop.HasXTest())
            << "needs an X screen with the XTEST extension";
        ASSERT_FALSE(folder.Path().empty());
        ASSERT_TRUE(std::filesystem::exists(BRINMOOR_ASSETS)) << "build the assets first";
        std::filesystem::create_directory_symlink(BRINMOOR_ASSETS, folder.File("assets"));
        // The game reads its data from the test's folder, where a test may replace an asset.
        setenv(kDataDirectoryVariable, folder.Path().c_str(), 1);
        std::filesystem::create_directories(E2E_ARTIFACT_DIR);
        desktop.GetScreenSize(&screenWidth, &screenHeight);
        desktop.MovePointer(pointerX, pointerY);
    }

    void TearDown() override
    {
        unsetenv(kDataDirectoryVariable);
        // The log and the program's output go beside the screenshots.
        std::error_code ignored;
        std::filesystem::copy_file(PlayerLogFile(), ArtifactPath("log.txt"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        std::filesystem::copy_file(folder.File("output.txt"), ArtifactPath("output.txt"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }

    // Where an artefact of this test goes: the test's name, then the file's.
    static std::string ArtifactPath(const std::string& name)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(E2E_ARTIFACT_DIR) + "/" + info->test_suite_name() + "-" + name;
    }

    // Makes room for a file of the test's own in place of one built asset (a path under
    // assets/): the folders on the way to it become real folders whose other entries still
    // link to the built ones. The path to write the file to.
    std::string OwnAsset(const std::string& relative)
    {
        const std::filesystem::path path(relative);
        std::filesystem::path built = BRINMOOR_ASSETS;
        std::filesystem::path here = folder.File("assets");
        MirrorFolder(built, here);
        for (const auto& part : path.parent_path())
        {
            built /= part;
            here /= part;
            MirrorFolder(built, here);
        }
        here /= path.filename();
        std::filesystem::remove(here);
        return here.string();
    }

    // Packs a level's text with the arc tool into the place of the shipped sea; true when
    // the tool succeeded (its output is kept in arc-output.txt).
    bool UseSeaLevel(const std::string& text)
    {
        const std::string source = folder.File("sea.txt");
        WriteTestFile(source, text);
        RunningProgram pack(BRINMOOR_ARC_TOOL, folder.Path(), folder.File("arc-output.txt"),
                            {"pack", source, OwnAsset("data/levels/overworld.arc")});
        if (!pack.Started())
        {
            return false;
        }
        const int status = pack.WaitForExit(kScreenPatience);
        return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Waits until the window of the game started as program is mapped and covers the screen,
    // before any input or close request is sent to it; false when it does not. Only a window
    // of that process counts: the one of a game that has just ended may linger on the screen.
    bool WaitForFullscreenWindow(const RunningProgram& program)
    {
        const auto deadline = Clock::now() + kStartPatience;
        gameWindow = desktop.FindFullscreenWindow(kWindowTitle, program.Id());
        while (gameWindow == 0 && program.Running() && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            gameWindow = desktop.FindFullscreenWindow(kWindowTitle, program.Id());
        }
        return gameWindow != 0;
    }

    // A rectangle of view pixels on the screen, shrunk by an inset on every side.
    ScreenRect OnScreen(int left, int top, int width, int height, int inset) const
    {
        const double sx = static_cast<double>(screenWidth) / kViewWidth;
        const double sy = static_cast<double>(screenHeight) / kViewHeight;
        return {static_cast<int>((left + inset) * sx), static_cast<int>((top + inset) * sy),
                static_cast<int>((width - 2 * inset) * sx),
                static_cast<int>((height - 2 * inset) * sy)};
    }

    // The face of the main menu's Play button.
    ScreenRect PlayFace() const
    {
        return OnScreen(kMenuLeft, kPlayTop, kMenuWidth, kMenuHeight, kFaceInset);
    }

    // Waits until the main menu's Play button shows; false when it does not.
    bool WaitForMainMenu()
    {
        return ShowsMainMenu(WaitForScreen([&](const Screenshot& s) { return ShowsMainMenu(s); }));
    }

    bool ShowsMainMenu(const Screenshot& shot) const { return FaceIs(shot, PlayFace(), IsRed); }

    // Waits for the main menu, clicks Play and moves the pointer out of the way of the
    // voyage; true when the menu showed and Play left it.
    bool PlayFromTheMainMenu()
    {
        if (!WaitForMainMenu())
        {
            return false;
        }
        PointAt(PlayFace());
        Click(PlayFace());
        pointerX = screenWidth - 1;
        pointerY = screenHeight - 1;
        desktop.MovePointer(pointerX, pointerY);
        return !ShowsMainMenu(
            WaitForScreen([&](const Screenshot& s) { return !ShowsMainMenu(s); }));
    }

    // The sea's HUD is up: the bar of the distance to the boss ship, shown at sea only.
    bool ShowsSea(const Screenshot& shot) const
    {
        const ScreenRect stretch =
            OnScreen(static_cast<int>(kBossBarHome.x - kBossBarWidth / 2) + kBossBarInsetX,
                     static_cast<int>(kBossBarHome.y - kBossBarHeight / 2) + kBossBarInsetY,
                     static_cast<int>(kBossBarWidth) - 2 * kBossBarInsetX,
                     static_cast<int>(kBossBarHeight) - 2 * kBossBarInsetY, 0);
        return FaceIs(shot, stretch, IsDark);
    }

    // Waits until the sea is up after a load; false when it does not come.
    bool WaitForSea()
    {
        return ShowsSea(WaitForScreen([&](const Screenshot& s) { return ShowsSea(s); }));
    }

    // Counts the pixels of a rectangle that satisfy a test.
    static int CountPixels(const Screenshot& shot, const ScreenRect& rect,
                           const std::function<bool(const std::uint8_t*)>& test)
    {
        int count = 0;
        for (int y = rect.top; y < rect.top + rect.height; ++y)
        {
            for (int x = rect.left; x < rect.left + rect.width; ++x)
            {
                count += test(shot.At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    static bool IsRed(const std::uint8_t* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
    static bool IsDark(const std::uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 90; }
    static bool IsBlue(const std::uint8_t* p) { return p[2] > 150 && p[0] < 90 && p[1] < 90; }

    // Pixels that differ clearly between two pictures inside a rectangle.
    static int CountChangedPixels(const Screenshot& a, const Screenshot& b, const ScreenRect& rect)
    {
        int count = 0;
        for (int y = rect.top; y < rect.top + rect.height; ++y)
        {
            for (int x = rect.left; x < rect.left + rect.width; ++x)
            {
                const std::uint8_t* p = a.At(x, y);
                const std::uint8_t* q = b.At(x, y);
                const int difference =
                    std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
                count += difference > 96 ? 1 : 0;
            }
        }
        return count;
    }

    // True when most of a button's face is in the colour.
    static bool FaceIs(const Screenshot& shot, const ScreenRect& face,
                       bool (*colour)(const std::uint8_t*))
    {
        return CountPixels(shot, face, colour) > face.width * face.height / 2;
    }

    // Takes screenshots until one passes the test or the patience runs out; the last one.
    Screenshot WaitForScreen(const std::function<bool(const Screenshot&)>& test,
                             std::chrono::milliseconds patience = kScreenPatience)
    {
        const auto deadline = Clock::now() + patience;
        Screenshot shot = desktop.Capture();
        while (!test(shot) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            shot = desktop.Capture();
        }
        return shot;
    }

    // Keeps a screenshot as a test artefact.
    static void Keep(const Screenshot& shot, const std::string& name)
    {
        EXPECT_TRUE(shot.SavePng(ArtifactPath(name + ".png")));
    }

    // Glides the pointer onto the middle of a rectangle and waits until the game has drawn it
    // there (and what it stands on lit).
    void PointAt(const ScreenRect& rect)
    {
        GlideTo(rect.left + rect.width / 2, rect.top + rect.height / 2);
    }

    // Moves the pointer from where it is to a screen point in motion events, as a hand moves a
    // mouse, and waits until the game has drawn its pointer there. The glide stops first where
    // its last, level stretch begins, until the game has drawn the pointer there too: then no
    // later frame can show the pointer at the end unless it has read the glide to its end, even
    // when the glide ends where the pointer already was.
    void GlideTo(int x, int y)
    {
        const int approachX = std::max(0, x - kLevelApproach);
        desktop.GlidePointer(pointerX, pointerY, approachX, y);
        WaitForScreen([&](const Screenshot& s) { return CursorDrawnAt(s, approachX, y); });
        desktop.GlidePointer(approachX, y, x, y);
        pointerX = x;
        pointerY = y;
        const Screenshot shot =
            WaitForScreen([&](const Screenshot& s) { return CursorDrawnAt(s, x, y); });
        EXPECT_TRUE(CursorDrawnAt(shot, x, y))
            << "the game did not draw its pointer at " << x << ", " << y;
    }

    // A click on what lies under rect as a player makes it: the button pressed until a frame
    // has read it down, then released until a frame has read it up (buttons act on release).
    void Click(const ScreenRect& under)
    {
        SetButtonSeen(true, under);
        SetButtonSeen(false, under);
    }

    // Presses or releases the left button and waits until the game has read it.
    void SetButtonSeen(bool down, const ScreenRect& under)
    {
        desktop.SetButton(1, down);
        EXPECT_TRUE(WaitUntilSeen(under)) << "no frame read the button " << (down ? "down" : "up");
    }

    // Holds the keys down together until a frame has read them, then lets them go in reverse
    // order until a frame has read that: for keys whose effect the game shows after they are
    // let go, or not at all, in a scene that draws its pointer.
    void PressKeys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
        {
            desktop.SetKey(key, true);
        }
        EXPECT_TRUE(WaitUntilSeen(CursorPatch())) << "no frame read the keys down";
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        {
            desktop.SetKey(*key, false);
        }
        EXPECT_TRUE(WaitUntilSeen(CursorPatch())) << "no frame read the keys up";
    }

    // Holds the keys down until the screen passes the test or the patience runs out, then lets
    // them go in reverse order; the last screenshot. What a key does thus never depends on how
    // long the game's frames take.
    Screenshot HoldKeysUntil(std::initializer_list<const char*> keys,
                             const std::function<bool(const Screenshot&)>& test,
                             std::chrono::milliseconds patience = kScreenPatience)
    {
        for (const char* key : keys)
        {
            desktop.SetKey(key, true);
        }
        Screenshot shot = WaitForScreen(test, patience);
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        {
            desktop.SetKey(*key, false);
        }
        return shot;
    }

    // Presses the keys and holds them until the game has drawn two new pictures since (the
    // second by a frame begun after the first was shown, so one that read the keys down), lets
    // them go in reverse order and waits for the screen to pass the test; the last screenshot.
    // For keys that act when let go, in a scene without the game's pointer.
    Screenshot TapKeysUntil(std::initializer_list<const char*> keys,
                            const std::function<bool(const Screenshot&)>& test)
    {
        for (const char* key : keys)
        {
            desktop.SetKey(key, true);
        }
        EXPECT_TRUE(WaitForNewPictures(kPicturesToReadInput)) << "the game drew no new frames";
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        {
            desktop.SetKey(*key, false);
        }
        return WaitForScreen(test);
    }

    // Waits until the screen has shown count pictures, each different from the one before;
    // false when it stood still for the patience.
    bool WaitForNewPictures(int count)
    {
        Screenshot last = desktop.Capture();
        for (int picture = 0; picture < count; ++picture)
        {
            Screenshot next = WaitForScreen([&](const Screenshot& s) { return s.rgb != last.rgb; });
            if (next.rgb == last.rgb)
            {
                return false;
            }
            last = std::move(next);
        }
        return true;
    }

    // Steps the pointer aside (and back on the next call) and waits until the game has drawn
    // it at the new place, or the picture under it has changed (the next page, a scene without
    // the game's pointer, the game gone); false when neither showed. A frame that shows either
    // has read all input sent before the step.
    bool WaitUntilSeen(const ScreenRect& under)
    {
        const Screenshot before = desktop.Capture();
        pointerX = std::clamp(pointerX + nudgeDirection * kNudgePixels, 0, screenWidth - 1);
        nudgeDirection = -nudgeDirection;
        desktop.MovePointer(pointerX, pointerY);
        const auto seen = [&](const Screenshot& s)
        {
            return CursorDrawnAt(s, pointerX, pointerY) ||
                   CountChangedPixels(before, s, under) > kSeenPixels;
        };
        return seen(WaitForScreen(seen));
    }

    // Where the game's pointer is drawn with its tip at the test's pointer, within the screen.
    ScreenRect CursorPatch() const
    {
        const int size = kCursorSize * screenWidth / kViewWidth;
        const int left = std::max(0, pointerX - kNudgePixels);
        const int top = pointerY;
        return {left, top, std::min(size + 2 * kNudgePixels, screenWidth - left),
                std::min(size, screenHeight - top)};
    }

    // True when the game's pointer is drawn with its tip at (x, y): down from the tip runs the
    // arrow's dark left edge with its light fill just right of it, on most rows. A pointer a
    // few pixels to either side puts the background or the edge where the fill should be.
    bool CursorDrawnAt(const Screenshot& shot, int x, int y) const
    {
        const double scale = static_cast<double>(screenWidth) / kViewWidth;
        const int fillX = x + static_cast<int>(kCursorFillColumn * scale);
        const int lastY = y + static_cast<int>(kCursorLastRow * scale);
        if (shot.width == 0 || x < 0 || y < 0 || fillX >= shot.width || lastY >= shot.height)
        {
            return false;
        }
        int rows = 0;
        int matching = 0;
        for (int row = kCursorFirstRow; row <= kCursorLastRow; ++row, ++rows)
        {
            const int screenY = y + static_cast<int>(row * scale);
            int edge = kBrightest;
            for (int dx = 1; dx <= kCursorEdgeColumns; ++dx)
            {
                edge = std::min(edge, Brightness(shot.At(x + dx, screenY)));
            }
            const std::uint8_t* fill = shot.At(fillX, screenY);
            matching += edge < kCursorEdgeBrightness &&
                                Brightness(fill) > edge + kCursorFillContrast && fill[0] > fill[2]
                            ? 1
                            : 0;
        }
        return matching * kCursorMatchShare >= rows * (kCursorMatchShare - 1);
    }

    // The sum of a pixel's channels.
    static int Brightness(const std::uint8_t* p) { return p[0] + p[1] + p[2]; }

    // Turns a link to a built folder into a folder of links to its entries.
    static void MirrorFolder(const std::filesystem::path& built, const std::filesystem::path& here)
    {
        if (!std::filesystem::is_symlink(here))
        {
            return;
        }
        std::filesystem::remove(here);
        std::filesystem::create_directory(here);
        for (const auto& entry : std::filesystem::directory_iterator(built))
        {
            std::filesystem::create_symlink(entry.path(), here / entry.path().filename());
        }
    }

    XDesktop desktop;
    TempFolder folder;
    // The game's window once WaitForFullscreenWindow has found it.
    unsigned long gameWindow = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // Where the test last put the pointer (the top-left corner at first).
    int pointerX = 0;
    int pointerY = 0;
    // Which way the next side step of the pointer goes.
    int nudgeDirection = 1;

private:
    // The stretch of the bar of the distance to the boss ship that is looked at: the bar
    // this far in from its ends (clear of the ship and boss icons) and from its rim.
    static constexpr int kBossBarInsetX = 24;
    static constexpr int kBossBarInsetY = 8;
    // The game's pointer image in its own pixels (kCursorSize across): the rows down from the
    // tip where its left edge runs straight, the screen columns right of the tip the dark edge
    // is looked for in, and the column of its fill. The edge is the image's ink, the fill a
    // light gold.
    static constexpr int kCursorFirstRow = 8;
    static constexpr int kCursorLastRow = 18;
    static constexpr int kCursorEdgeColumns = 3;
    static constexpr double kCursorFillColumn = 5.0;
    static constexpr int kBrightest = 3 * 255;
    static constexpr int kCursorEdgeBrightness = 240;
    static constexpr int kCursorFillContrast = 240;
    // All rows but one in kCursorMatchShare must match.
    static constexpr int kCursorMatchShare = 5;
};
