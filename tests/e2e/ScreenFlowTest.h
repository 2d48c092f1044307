#pragma once

#include "core/GameConstants.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// What the end-to-end tests share: the real program started in a temporary folder that
// links to the built assets, watched through screenshots of the X screen and played with
// real pointer and key input. Screenshots, the log and the program's output are kept under
// E2E_ARTIFACT_DIR.
class ScreenFlowTest : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds kStartPatience{60};
    static constexpr std::chrono::seconds kScreenPatience{30};
    static constexpr std::chrono::milliseconds kPollInterval{100};
    // The game reads the mouse once per frame: a press must outlast a frame by far.
    static constexpr std::chrono::milliseconds kHoldTime{150};
    static constexpr const char* kWindowTitle = "Brinmoor Voyages";
    // A button's rounded rim, left out of its face.
    static constexpr int kFaceInset = 10;
    // The main menu's Play button in view pixels.
    static constexpr int kPlayLeft = 512;
    static constexpr int kPlayTop = 312;
    static constexpr int kPlayWidth = 256;
    static constexpr int kPlayHeight = 64;

    void SetUp() override
    {
        ASSERT_TRUE(desktop.IsOpen() && desktop.HasXTest())
            << "needs an X screen with the XTEST extension";
        ASSERT_FALSE(folder.Path().empty());
        ASSERT_TRUE(std::filesystem::exists(BRINMOOR_ASSETS)) << "build the assets first";
        std::filesystem::create_directory_symlink(BRINMOOR_ASSETS, folder.File("assets"));
        std::filesystem::create_directories(E2E_ARTIFACT_DIR);
        desktop.GetScreenSize(&screenWidth, &screenHeight);
        desktop.MovePointer(pointerX, pointerY);
    }

    void TearDown() override
    {
        // The log and the program's output go beside the screenshots.
        for (const char* name : {"log.txt", "output.txt"})
        {
            std::error_code ignored;
            std::filesystem::copy_file(folder.File(name), ArtifactPath(name),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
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

    // Waits until the game's window covers the screen; false when it does not.
    bool WaitForFullscreenWindow()
    {
        const auto deadline = Clock::now() + kStartPatience;
        while (!desktop.HasFullscreenWindow(kWindowTitle) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
        }
        return desktop.HasFullscreenWindow(kWindowTitle);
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
        return OnScreen(kPlayLeft, kPlayTop, kPlayWidth, kPlayHeight, kFaceInset);
    }

    // Waits for the main menu, clicks Play and moves the pointer out of the way of the
    // voyage; true when the menu showed and Play left it.
    bool PlayFromTheMainMenu()
    {
        const auto menuShows = [&](const Screenshot& s) { return FaceIs(s, PlayFace(), IsRed); };
        if (!menuShows(WaitForScreen(menuShows)))
        {
            return false;
        }
        PointAt(PlayFace());
        Click();
        pointerX = screenWidth - 1;
        pointerY = screenHeight - 1;
        desktop.MovePointer(pointerX, pointerY);
        return !menuShows(WaitForScreen([&](const Screenshot& s) { return !menuShows(s); }));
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

    // Glides the pointer onto the middle of a rectangle and lets the game see it there.
    void PointAt(const ScreenRect& rect)
    {
        GlideTo(rect.left + rect.width / 2, rect.top + rect.height / 2);
    }

    // Moves the pointer from where it is along the way to a screen point in motion events, as
    // a hand moves a mouse, and waits for the game to have drawn some frames with it there.
    void GlideTo(int x, int y)
    {
        desktop.GlidePointer(pointerX, pointerY, x, y);
        pointerX = x;
        pointerY = y;
        std::this_thread::sleep_for(kHoldTime);
    }

    // A click as a player makes it: press, hold, release.
    void Click()
    {
        desktop.SetButton(1, true);
        std::this_thread::sleep_for(kHoldTime);
        desktop.SetButton(1, false);
        std::this_thread::sleep_for(kHoldTime);
    }

    // Holds the keys down together for a while, then lets them go in reverse order.
    void PressKeys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
        {
            desktop.SetKey(key, true);
        }
        std::this_thread::sleep_for(kHoldTime);
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        {
            desktop.SetKey(*key, false);
        }
        std::this_thread::sleep_for(kHoldTime);
    }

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
    int screenWidth = 0;
    int screenHeight = 0;
    // Where the test last put the pointer (the top-left corner at first).
    int pointerX = 0;
    int pointerY = 0;
};
