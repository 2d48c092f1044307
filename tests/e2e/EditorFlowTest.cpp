#include "tests/e2e/ScreenFlowTest.h"

#include "core/ArcNode.h"
#include "editor/EditorColumnPlaces.h"
#include "editor/Palette.h"
#include "world/overworld/SeaKinds.h"

#include <algorithm>

#include <sys/wait.h>

// A level designer's visit to the editor: Left Ctrl+F1 in the main menu opens it, a palette
// button held down places a buoy, the buoy is dragged, a name is typed and SAVE writes the
// level into the game's levels folder, NEW clears the view and LOAD brings the buoy back
// where it was dragged to; Escape returns to the main menu and Quit ends the game cleanly.

namespace
{
using namespace std::chrono_literals;

// The editor's left column: NEW, load name, LOAD, save name, SAVE.
constexpr int kColumnWidth = static_cast<int>(kEditorColumnWidth);
constexpr int kRowHeight = static_cast<int>(kEditorButtonHeight);
constexpr int kNewTop = static_cast<int>(kEditorNewY);
constexpr int kLoadNameTop = static_cast<int>(kEditorLoadNameY);
constexpr int kLoadTop = static_cast<int>(kEditorLoadY);
constexpr int kSaveNameTop = static_cast<int>(kEditorSaveNameY);
constexpr int kSaveTop = static_cast<int>(kEditorSaveY);
// The sea mark (a red buoy 64 pixels across), on the sea's tab that the editor opens on,
// at its place in the sea's table of kinds.
constexpr int kBuoySize = 64;
// Where a placed copy stands (the middle of the view) and where the test drags it.
constexpr int kPlacedX = static_cast<int>(kViewCentreX);
constexpr int kPlacedY = static_cast<int>(kViewCentreY);
constexpr int kDraggedX = 840;
constexpr int kDraggedY = 260;
// Typed as one burst: no letter twice, since SDL takes a key's release followed within 2 ms
// by another press of it for the keyboard's auto-repeat and drops that release.
constexpr const char* kLevelName = "cove";

// The place of the sea mark among the sea's kinds, and so on the sea's palette tab.
int BuoyPlace()
{
    const auto kinds = SeaKinds();
    const auto mark = std::ranges::find_if(kinds, [](const SeaKind& kind)
                                           { return std::string(kind.name) == "SeaMark"; });
    return static_cast<int>(mark - kinds.begin());
}

class EditorFlowTest : public ScreenFlowTest
{
protected:
    void SetUp() override
    {
        ScreenFlowTest::SetUp();
        // The game's assets, but a levels folder of this test's own: a save must not reach
        // the build's levels.
        const std::filesystem::path assets = folder.File("assets");
        std::filesystem::remove(assets);
        std::filesystem::create_directories(assets / "data" / "levels");
        for (const auto& entry : std::filesystem::directory_iterator(BRINMOOR_ASSETS))
        {
            if (entry.path().filename() != "data")
            {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          assets / entry.path().filename());
            }
        }
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(BRINMOOR_ASSETS) / "data"))
        {
            if (entry.is_regular_file())
            {
                std::filesystem::create_symlink(entry.path(),
                                                assets / "data" / entry.path().filename());
            }
        }
    }

    ScreenRect Face(int left, int top, int width, int height) const
    {
        return OnScreen(left, top, width, height, kFaceInset);
    }
    // The face of the sea mark's palette button, as the palette lays out the sea's tab.
    ScreenRect BuoyButtonFace() const
    {
        const int column = BuoyPlace() % Palette::kEntriesPerRow;
        const int row = BuoyPlace() / Palette::kEntriesPerRow;
        return Face(static_cast<int>(Palette::kLeft + Palette::kEntryWidth * column),
                    static_cast<int>(Palette::kEntriesTop + Palette::kEntryHeight * row),
                    static_cast<int>(Palette::kEntryWidth),
                    static_cast<int>(Palette::kEntryHeight));
    }

    ScreenRect ColumnFace(int top) const
    {
        return OnScreen(0, top, kColumnWidth, kRowHeight, kFaceInset / 2);
    }
    // The buoy's middle part, where it is red.
    ScreenRect BuoyAt(int x, int y) const
    {
        return OnScreen(x - kBuoySize / 4, y - kBuoySize / 4, kBuoySize / 2, kBuoySize / 2, 0);
    }
    static bool IsReddish(const std::uint8_t* p) { return p[0] > 140 && p[1] < 110 && p[2] < 110; }
    bool BuoyShownAt(const Screenshot& shot, int x, int y) const
    {
        const ScreenRect rect = BuoyAt(x, y);
        return CountPixels(shot, rect, IsReddish) > rect.width * rect.height / 8;
    }

    void ClickOn(const ScreenRect& face)
    {
        PointAt(face);
        Click(face);
    }

    // Clicks a name field and types a lower-case word into it as one burst, every key pressed
    // and let go at once after the one before, faster than the game's frames: the field must
    // type each of them. Return, held until the game has read it, ends the entry.
    void TypeInto(int fieldTop, const std::string& word)
    {
        ClickOn(ColumnFace(fieldTop));
        for (char c : word)
        {
            const std::string key(1, c);
            desktop.SetKey(key, true);
            desktop.SetKey(key, false);
        }
        PressKeys({"Return"});
    }

    // A point of the view on the screen.
    int ScreenX(int x) const { return x * screenWidth / kViewWidth; }
    int ScreenY(int y) const { return y * screenHeight / kViewHeight; }
};

TEST_F(EditorFlowTest, PlaceDragSaveLoadAndBackToTheMenu)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game));
    const ScreenRect play = Face(kMenuLeft, kPlayTop, kMenuWidth, kMenuHeight);
    ASSERT_TRUE(FaceIs(WaitForScreen([&](const Screenshot& s) { return FaceIs(s, play, IsRed); }),
                       play, IsRed))
        << "no main menu";

    PressKeys({"Control_L", "F1"});
    const Screenshot opened =
        WaitForScreen([&](const Screenshot& s) { return FaceIs(s, ColumnFace(kNewTop), IsBlue); });
    Keep(opened, "1-editor");
    ASSERT_TRUE(FaceIs(opened, ColumnFace(kNewTop), IsBlue)) << "Left Ctrl+F1 opened no editor";
    EXPECT_TRUE(FaceIs(opened, ColumnFace(kSaveTop), IsRed));
    EXPECT_FALSE(BuoyShownAt(opened, kPlacedX, kPlacedY));

    // A palette button reacts to the press itself: held until the game reads it, it places one
    // buoy.
    ClickOn(BuoyButtonFace());
    const Screenshot placed =
        WaitForScreen([&](const Screenshot& s) { return BuoyShownAt(s, kPlacedX, kPlacedY); });
    Keep(placed, "2-placed");
    ASSERT_TRUE(BuoyShownAt(placed, kPlacedX, kPlacedY)) << "no buoy in the middle of the view";

    // Press on it (which selects it), move with the button held, let go; each step waits until
    // the game has drawn its pointer where the step put it.
    GlideTo(ScreenX(kPlacedX), ScreenY(kPlacedY));
    SetButtonSeen(true, CursorPatch());
    GlideTo(ScreenX(kDraggedX), ScreenY(kDraggedY));
    SetButtonSeen(false, CursorPatch());
    const Screenshot dragged =
        WaitForScreen([&](const Screenshot& s) { return BuoyShownAt(s, kDraggedX, kDraggedY); });
    Keep(dragged, "3-dragged");
    ASSERT_TRUE(BuoyShownAt(dragged, kDraggedX, kDraggedY)) << "the buoy did not follow the drag";
    EXPECT_FALSE(BuoyShownAt(dragged, kPlacedX, kPlacedY));

    TypeInto(kSaveNameTop, kLevelName);
    ClickOn(ColumnFace(kSaveTop));
    const std::string saved = PlayerLevelsFolder() + "/" + kLevelName + ".arc";
    const auto deadline = Clock::now() + kScreenPatience;
    while (!std::filesystem::exists(saved) && Clock::now() < deadline)
    {
        std::this_thread::sleep_for(kPollInterval);
    }
    Keep(desktop.Capture(), "4-saved");
    ASSERT_TRUE(std::filesystem::exists(saved)) << "SAVE wrote no level";
    EXPECT_FALSE(std::filesystem::exists(std::string(BRINMOOR_ASSETS) + "/data/levels/" +
                                         kLevelName + ".arc"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("assets/data/levels/") + kLevelName + ".arc"))
        << "the game's own levels are never written";

    ClickOn(ColumnFace(kNewTop));
    const Screenshot cleared =
        WaitForScreen([&](const Screenshot& s) { return !BuoyShownAt(s, kDraggedX, kDraggedY); });
    ASSERT_FALSE(BuoyShownAt(cleared, kDraggedX, kDraggedY)) << "NEW left the buoy";
    TypeInto(kLoadNameTop, kLevelName);
    ClickOn(ColumnFace(kLoadTop));
    const Screenshot loaded =
        WaitForScreen([&](const Screenshot& s) { return BuoyShownAt(s, kDraggedX, kDraggedY); });
    Keep(loaded, "5-loaded");
    EXPECT_TRUE(BuoyShownAt(loaded, kDraggedX, kDraggedY)) << "LOAD did not bring the buoy back";

    PressKeys({"Escape"});
    const Screenshot menu =
        WaitForScreen([&](const Screenshot& s) { return FaceIs(s, play, IsRed); });
    Keep(menu, "6-menu");
    ASSERT_TRUE(FaceIs(menu, play, IsRed)) << "Escape did not return to the main menu";

    ClickOn(Face(kMenuLeft, kQuitTop, kMenuWidth, kMenuHeight));
    const ScreenRect cancel = Face(kMenuLeft, kCancelQuitTop, kMenuWidth, kMenuHeight);
    ASSERT_TRUE(
        FaceIs(WaitForScreen([&](const Screenshot& s) { return FaceIs(s, cancel, IsBlue); }),
               cancel, IsBlue))
        << "Quit opened no quit page";
    ClickOn(Face(kMenuLeft, kConfirmQuitTop, kMenuWidth, kMenuHeight));
    const int status = game.WaitForExit(kScreenPatience);
    ASSERT_NE(status, -1) << "the game did not end after Quit";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
