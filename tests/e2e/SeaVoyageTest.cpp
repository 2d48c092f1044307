#include "gui/PartyHudPlaces.h"
#include "tests/e2e/ScreenFlowTest.h"

#include <algorithm>

// A new voyage: Play on the main menu opens the sea behind the loading screen; holding W
// for two seconds sails the ship and the view moves with it; Tab slides the party panel
// into view. The sea is kept as a screenshot.

namespace
{
using namespace std::chrono_literals;

// Where the party panel shows once open: its header and member lines, left of the view, from
// a little left of and above the header's corner.
constexpr int kPanelLeft = static_cast<int>(kHealthIconHome.x + kShownPanelFromIcon) - 8;
constexpr int kPanelTop = static_cast<int>(kHeaderHomeY) - 4;
constexpr int kPanelWidth = 240;
constexpr int kPanelHeight = 80;
// A patch of open sea away from the HUD, the signs and the ship's start.
constexpr int kSeaPatchLeft = 840;
constexpr int kSeaPatchTop = 150;
constexpr int kSeaPatchSize = 400;
// How long W may be held before the view must have followed the ship.
constexpr auto kSailPatience = 45s;
// Rows the sea moves down the screen at least, between two looks, when the view follows the
// ship north.
constexpr int kLeastShift = 8;
constexpr int kSeaTilePeriod = 256;
// The pause between two looks at the sea, short enough that the ship sails well below one
// tile of the repeating sea between them.
constexpr auto kLookEvery = 250ms;
// How long the view may take to come to rest once nothing moves the ship.
constexpr auto kRestPatience = 45s;

// How far (in screen rows) the picture inside rect moved down from a to b: the shift that
// matches b best to a, searched up to maxShift rows. Sailing north moves the sea down.
int DownwardShift(const Screenshot& a, const Screenshot& b, const ScreenRect& rect, int maxShift)
{
    int bestShift = 0;
    long bestMismatch = -1;
    for (int shift = 0; shift <= maxShift; ++shift)
    {
        long mismatch = 0;
        for (int y = rect.top; y + shift < rect.top + rect.height; y += 2)
        {
            for (int x = rect.left; x < rect.left + rect.width; x += 2)
            {
                const std::uint8_t* p = a.At(x, y);
                const std::uint8_t* q = b.At(x, y + shift);
                mismatch += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            }
        }
        // Per row compared, as larger shifts compare fewer rows.
        mismatch /= rect.height - shift;
        if (bestMismatch < 0 || mismatch < bestMismatch)
        {
            bestMismatch = mismatch;
            bestShift = shift;
        }
    }
    return bestShift;
}

class SeaVoyageTest : public ScreenFlowTest
{
protected:
    // Looks at the sea every kLookEvery until two looks in a row show it in the same place;
    // the last look, or an empty screenshot when the view kept moving for the whole patience.
    Screenshot WaitForViewAtRest(const ScreenRect& patch, int maxShift)
    {
        const auto deadline = Clock::now() + kRestPatience;
        Screenshot previous = desktop.Capture();
        while (Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kLookEvery);
            Screenshot now = desktop.Capture();
            if (DownwardShift(previous, now, patch, maxShift) == 0)
            {
                return now;
            }
            previous = std::move(now);
        }
        return Screenshot();
    }
};

TEST_F(SeaVoyageTest, PlaySailsTheShipAndTabOpensThePartyPanel)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game));
    ASSERT_TRUE(PlayFromTheMainMenu()) << "no main menu, or Play did not leave it";
    // The loading over, the sea's HUD up and the camera settled on the ship.
    ASSERT_TRUE(WaitForSea()) << "no sea after Play";
    ASSERT_TRUE(game.Running()) << "the game ended on Play";
    const ScreenRect patch = OnScreen(kSeaPatchLeft, kSeaPatchTop, kSeaPatchSize, kSeaPatchSize, 0);
    // The sea's tiles repeat every 256 view pixels: a shift is told only below that.
    const int maxShift = OnScreen(0, 0, 0, kSeaTilePeriod * 9 / 10, 0).height;
    const Screenshot before = WaitForViewAtRest(patch, maxShift);
    ASSERT_GT(before.width, 0) << "the view moves by itself";
    Keep(before, "1-start");

    // W held until the view follows the ship north; the view is read every quarter second,
    // so that each step stays well below one tile of the repeating sea.
    desktop.SetKey("w", true);
    Screenshot previous = before;
    int largestStep = 0;
    const auto sailDeadline = Clock::now() + kSailPatience;
    while (largestStep <= kLeastShift && Clock::now() < sailDeadline)
    {
        std::this_thread::sleep_for(kLookEvery);
        Screenshot now = desktop.Capture();
        largestStep = std::max(largestStep, DownwardShift(previous, now, patch, maxShift));
        previous = std::move(now);
    }
    desktop.SetKey("w", false);
    Keep(previous, "2-sailed");
    EXPECT_GT(largestStep, kLeastShift) << "the view did not follow the ship north";

    // Tab held until the panel has slid in, over a sea at rest again, so that only the panel
    // changes its corner of the view.
    const ScreenRect panel = OnScreen(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, 0);
    const Screenshot closed = WaitForViewAtRest(patch, maxShift);
    ASSERT_GT(closed.width, 0) << "the view did not come to rest once W was let go";
    const int slidIn = panel.width * panel.height / 10;
    const Screenshot open =
        HoldKeysUntil({"Tab"}, [&](const Screenshot& s)
                      { return CountChangedPixels(closed, s, panel) > slidIn; });
    Keep(open, "3-party-panel");
    EXPECT_GT(CountChangedPixels(closed, open, panel), slidIn)
        << "Tab did not slide the party panel in";
    ASSERT_TRUE(game.Running());

    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
