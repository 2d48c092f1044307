/*
 * Drives a FocusNavigator with faked keys and mouse moves over a small page of buttons and checks
 * which button has the focus, which get pressed and when the focus ring is drawn. Key states are
 * set first and then frames are run, since the screen reads them only in its update. The screen
 * updates its buttons, then the navigator, whose answer lands in wentBack. Presses come back
 * through the buttons' onClick into clicks, and the ring is checked by reading drawn pixels beside
 * a button.
 */
#include "WidgetRunTest.h"
#include "core/GameConstants.h"

#include "gui/Button.h"
#include "gui/FocusNavigator.h"

#include "support/DrawnPixels.h"
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
// A screen with a page of buttons under a focus, updated and drawn as the menus do it.
class FocusedScreen : public Scene
{
public:
    // The navigator runs after the buttons' own update, so the look it gives the focused button is
    // what the frame ends with. wentBack is overwritten each time and tells only about the latest
    // update.
    void Update() override
    {
        Scene::Update();
        wentBack = focus.Update();
    }

    // Drawn before the entities, so the ring lies beneath the buttons and shows only where it
    // reaches past their edges.
    void Draw() override
    {
        focus.Draw();
        Scene::Draw();
    }

    FocusNavigator focus;
    bool wentBack = false;
};

// Six 200 x 64 buttons in two columns and three rows, A B / C D / E F, with F inactive, and
// a seventh, Back, that is not on the page but is its way back. Clicks are counted.
class FocusNavigatorTest : public WidgetRunTest
{
protected:
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 64.0f;
    // With a width of 200 the columns span 100 to 300 and 400 to 600, which leaves clear space
    // left of each button for the ring check.
    static constexpr float kColumns[] = {100.0f, 400.0f};
    static constexpr float kRows[] = {100.0f, 200.0f, 300.0f};
    static constexpr const char* kNames[] = {"A", "B", "C", "D", "E", "F"};

    void SetUp() override
    {
        WidgetRunTest::SetUp();
        app->muted = true;
        for (int i = 0; i < 6; ++i)
        {
            // i % 2 picks the column and i / 2 the row: D has i = 3, so it stands in column 1, row
            // 1, at (400, 200).
            SetUpButton(grid[i], kNames[i], {kColumns[i % 2], kRows[i / 2]});
        }
        SetUpButton(back, "Back", {100.0f, 500.0f});
        grid[5].active = false;
        // F is handed over although it is inactive, so skipping it is the navigator's work. Back
        // goes in separately and never takes part in the arrow moves.
        screen.focus.SetPage({&grid[0], &grid[1], &grid[2], &grid[3], &grid[4], &grid[5]}, &back);
        app->requestedScene = &screen;
        Frames(2);
    }

    void TearDown() override
    {
        // The buttons are fixture members declared after the screen, so they are destroyed before
        // it. Taking them out here keeps the scene from holding pointers to dead buttons.
        screen.RemoveAllEntities();
        WidgetRunTest::TearDown();
    }

    void SetUpButton(Button& button, const char* caption, NEVec2 position)
    {
        button.Setup(kInterfaceFont, 24);
        button.SetWidth(kWidth);
        button.SetHeight(kHeight);
        button.SetText(caption);
        button.position = position;
        button.onClick = [this](Button* b) { clicks.push_back(b->label.text); };
        screen.AddEntity(&button);
    }

    // A key down for one frame and up in the next.
    void Tap(unsigned key)
    {
        // The frame with the key up is needed between two taps of the same key, so that the second
        // counts as a new press and not as a held key.
        NETestSetKey(key, true);
        Frames(1);
        NETestSetKey(key, false);
        Frames(1);
    }

    std::string FocusedName() const
    {
        const Button* focused = screen.focus.Focused();
        return focused != nullptr ? focused->label.text : "none";
    }

    // Screen pixels just outside the left edge of a button, halfway down, that are gold.
    int GoldBesideLeftEdge(const Button& button)
    {
        constexpr int kStrip = 8;
        // The strip ends where the button begins: for C at x = 100 and a scale of 1 it covers
        // pixels 92 to 99.
        const int x = static_cast<int>(button.position.x * gNEScreenScaleX) - kStrip;
        const int frameHeight = static_cast<int>(kViewHeight * gNEScreenScaleY);
        // Pixel rows are read from the bottom while positions count from the top, so the row is
        // flipped. C at y = 200 has its middle at 232, which becomes the frame height less 232 at
        // a scale of 1.
        const int y =
            frameHeight - static_cast<int>((button.position.y + kHeight / 2) * gNEScreenScaleY);
        const std::vector<unsigned char> rgba =
            ReadDrawnPixels([&] { screen.Draw(); }, x, y, kStrip, 1);
        int gold = 0;
        for (int i = 0; i < kStrip; ++i)
        {
            const unsigned char* p = &rgba[static_cast<size_t>(i) * 4];
            // Gold means strong red and green with clearly less blue. (230, 180, 60) counts, white
            // fails on its blue, and (200, 150, 130) fails because red leads blue by only 70.
            gold += p[0] > 180 && p[1] > 120 && p[2] < 140 && p[0] > p[2] + 80 ? 1 : 0;
        }
        return gold;
    }

    FocusedScreen screen;
    std::array<Button, 6> grid;
    Button back;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest,
       UpAndDownGoFromRowToRowLeftAndRightAlongTheRowRoundTheEndsPastAnInactiveButton)
{
    EXPECT_EQ(FocusedName(), "A") << "the page's first button has the focus";
    EXPECT_TRUE(FocusNavigator::RingShown());
    struct Step
    {
        unsigned key;
        const char* focused;
        const char* why;
    };
    // One continuous walk from A: each step starts where the one before ended, so a row cannot be
    // moved or dropped alone. Going down from D lands on E in the other column, and the next Up
    // gives C, which shows that the column comes from the focused button and not from the one
    // before it.
    const Step steps[] = {
        {kNEKeyDown, "C", "down the column"},
        {kNEKeyDown, "E", "down the column"},
        {kNEKeyDown, "A", "round from the foot to the top row"},
        {kNEKeyUp, "E", "round from the top to the bottom row"},
        {kNEKeyRight, "E", "F is inactive and nothing else shares the row"},
        {kNEKeyUp, "C", "up the column"},
        {kNEKeyRight, "D", "along the row"},
        {kNEKeyDown, "E", "to the next row down, whose only active button is E"},
        {kNEKeyUp, "C", "up the column"},
        {kNEKeyRight, "D", "along the row"},
        {kNEKeyRight, "C", "round the row"},
        {kNEKeyLeft, "D", "round the row the other way"},
        {kNEKeyUp, "B", "up the column"},
        {kNEKeyLeft, "A", "along the row"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.why);
        Tap(step.key);
        EXPECT_EQ(FocusedName(), step.focused);
        const Button* focused = screen.focus.Focused();
        // F is checked along with the rest, so a flag left behind on the old button or set on the
        // inactive one fails here.
        for (const Button& button : grid)
        {
            EXPECT_EQ(button.focused, &button == focused) << button.label.text;
        }
        EXPECT_EQ(focused->graphics, &focused->hoverImage) << "the focused button looks hovered";
    }
    EXPECT_TRUE(clicks.empty()) << "moving presses nothing";
}

TEST_F(FocusNavigatorTest, ReturnPressesTheFocusedButtonAndEscapeTheWayBack)
{
    Tap(kNEKeyDown);
    Tap(kNEKeyEnter);
    EXPECT_EQ(clicks, std::vector<std::string>{"C"});
    EXPECT_FALSE(screen.wentBack);
    // Not a Tap, because its second frame would overwrite wentBack before it could be read.
    NETestSetKey(kNEKeyEscape, true);
    Frames(1);
    EXPECT_TRUE(screen.wentBack);
    NETestSetKey(kNEKeyEscape, false);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"C", "Back"}));

    // A page whose way back is not on the screen, and one without, go nowhere.
    for (Button* way : {&back, static_cast<Button*>(nullptr)})
    {
        // Back leaves the screen but is still named as the way back in the first pass. The second
        // pass names none, and the cast is there because a bare nullptr would give the list two
        // types.
        screen.RemoveEntity(&back);
        screen.focus.SetPage({&grid[0]}, way);
        Tap(kNEKeyEscape);
        EXPECT_FALSE(screen.wentBack);
    }
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(FocusNavigatorTest, MovingTheMouseHidesTheRingUntilAKeyShowsItWhereItWas)
{
    Tap(kNEKeyDown);
    ASSERT_EQ(FocusedName(), "C");
    EXPECT_GT(GoldBesideLeftEdge(grid[2]), 0) << "the ring stands around C";
    EXPECT_EQ(GoldBesideLeftEdge(grid[0]), 0) << "and nowhere else";

    // This point is right of the last column and below Back, so no button is hovered and C's
    // normal look can come only from losing the focus.
    MoveCursorTo(700.0f, 600.0f);
    Frames(1);
    EXPECT_FALSE(FocusNavigator::RingShown());
    EXPECT_FALSE(grid[2].focused);
    EXPECT_EQ(grid[2].graphics, &grid[2].normalImage);
    EXPECT_EQ(GoldBesideLeftEdge(grid[2]), 0) << "no ring while the mouse is used";

    // The mouse still works, and the first key while the ring is hidden only shows it.
    Tap(kNEKeyEnter);
    EXPECT_TRUE(clicks.empty()) << "an unseen focus is not pressed";
    EXPECT_TRUE(FocusNavigator::RingShown());
    EXPECT_EQ(FocusedName(), "C");
    // Inside B, which spans 400 to 600 across and 100 to 164 down. The move hides the ring again,
    // and the click on B leaves the remembered focus at C.
    MoveCursorTo(500.0f, 132.0f);
    Frames(1);
    ClickFrames();
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    Tap(kNEKeyDown);
    EXPECT_EQ(FocusedName(), "C") << "shown again, not moved";
    Tap(kNEKeyDown);
    EXPECT_EQ(FocusedName(), "E");

    // Back works whether the ring is shown or not.
    MoveCursorTo(10.0f, 10.0f);
    // The cursor is over no button here, so the click on Back that follows comes from Escape and
    // not from the mouse.
    Frames(1);
    Tap(kNEKeyEscape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "Back"}));
}
} // namespace
