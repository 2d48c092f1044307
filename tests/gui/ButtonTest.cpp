/*
 * Drives a menu button through simulated mouse frames and checks how it looks, which callbacks and
 * sounds it fires, where it sits and how its caption is laid out. The fixture puts one button in a
 * running scene and records the presses and clicks it reports. A test moves the cursor, runs
 * frames so that the button's update sees the change, then inspects the button. The caption tests
 * go on to measure the text or read the drawn pixels back, and the last two tests work on a bare
 * button with no scene.
 */
#include "WidgetRunTest.h"
#include "core/GameConstants.h"

#include "gui/Button.h"

#include "support/DrawnPixels.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{
// A 200 x 64 menu button at (300, 200) in the test scene, counting its callbacks.
class ButtonTest : public WidgetRunTest
{
protected:
    static constexpr float kLeft = 300.0f;
    static constexpr float kTop = 200.0f;
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 64.0f;

    // The scene is given the address of a fixture member, so the button has to be fully set up
    // before it is added and must stay alive until TearDown takes it out again.
    void SetUp() override
    {
        WidgetRunTest::SetUp();
        button.Setup(kInterfaceFont, 32);
        button.SetWidth(kWidth);
        button.SetHeight(kHeight);
        button.SetText("Play");
        button.position = {kLeft, kTop};
        button.onPress = [this](Button* b) { presses.push_back(b); };
        button.onClick = [this](Button* b) { clicks.push_back(b); };
        scene.AddEntity(&button);
        // Runs the button's first update, so that a test may press in its very first mouse frame,
        // as PressOverThenReleaseOffFiresNothingOnRelease does.
        Frames(1);
    }

    void TearDown() override
    {
        // Comes before the base teardown, while the scene and the button it points to both still
        // exist.
        scene.RemoveAllEntities();
        WidgetRunTest::TearDown();
    }

    // Aims at the middle of the button, (400, 232). CursorOff aims at (250, 150), which is 50
    // pixels outside both the left and the top edge.
    static void CursorOver() { MoveCursorTo(kLeft + kWidth / 2, kTop + kHeight / 2); }
    static void CursorOff() { MoveCursorTo(kLeft - 50.0f, kTop - 50.0f); }

    // A box of screen pixels, rows counted from the top.
    struct ScreenBox
    {
        // The box starts inside out, so the first pixel found sets all four edges through min and
        // max, and a box that met no pixel keeps right below left.
        int left = INT_MAX;
        int top = INT_MAX;
        int right = INT_MIN;
        int bottom = INT_MIN;

        bool Empty() const { return right < left; }
        // Both edges are inclusive, hence the added 1: columns 10 to 13 cover the span from 10 to
        // 14, whose centre is 12. An empty box gives 0 here, so check Empty first.
        double CentreX() const { return (left + right + 1) * 0.5; }
        double CentreY() const { return (top + bottom + 1) * 0.5; }
    };

    // Draws the scene into a frame and finds the white caption's ink on a blue button.
    ScreenBox DrawnCaptionInk(const Button& button)
    {
        const int left = static_cast<int>(button.position.x * gNEScreenScaleX);
        const int top = static_cast<int>(button.position.y * gNEScreenScaleY);
        const int width = static_cast<int>(button.width * gNEScreenScaleX);
        const int height = static_cast<int>(button.height * gNEScreenScaleY);
        const int frameHeight = static_cast<int>(kViewHeight * gNEScreenScaleY);
        // Pixels are read with the origin at the bottom left, so the lower edge of the button,
        // counted from the top, is turned into a height above the bottom of the frame.
        const std::vector<unsigned char> rgba =
            ReadDrawnPixels([&] { scene.Draw(); }, left, frameHeight - top - height, width, height);
        ScreenBox box;
        for (int row = 0; row < height; ++row)
        {
            for (int column = 0; column < width; ++column)
            {
                const unsigned char* p = &rgba[(static_cast<size_t>(row) * width + column) * 4];
                // All three channels must be bright: white ink passes, while a blue face fails on
                // red and green however strong its blue is.
                if (p[0] > 170 && p[1] > 170 && p[2] > 170)
                {
                    // Row 0 is the lowest row read, so it maps to top + height - 1, and the last
                    // row maps to top.
                    const int y = top + height - 1 - row;
                    box.left = std::min(box.left, left + column);
                    box.right = std::max(box.right, left + column);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    // Channels the click sound was started on.
    size_t SoundsPlayed() const { return button.clickSound.channels.size(); }

    Button button;
    std::vector<Button*> presses;
    std::vector<Button*> clicks;
};

TEST_F(ButtonTest, ClickOverTheButtonPressesWithSoundAndClicksOnRelease)
{
    ASSERT_TRUE(button.clickSound.loaded);
    CursorOver();
    Frames(1);
    EXPECT_EQ(button.graphics, &button.hoverImage);

    MouseFrame(true);
    EXPECT_EQ(button.graphics, &button.pressedImage);
    EXPECT_EQ(presses, std::vector<Button*>{&button});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(SoundsPlayed(), 1u);

    MouseFrame(true); // held: no second press
    EXPECT_EQ(presses.size(), 1u);

    MouseFrame(false);
    EXPECT_EQ(clicks, std::vector<Button*>{&button});
    EXPECT_EQ(button.graphics, &button.hoverImage);
    EXPECT_EQ(SoundsPlayed(), 1u) << "the release makes no sound";
}

// A click depends on where the button is released, not on where the press began. The sound belongs
// to the press, so this click is silent.
TEST_F(ButtonTest, PressOutsideThenReleaseOverClicksWithoutSound)
{
    CursorOff();
    MouseFrame(true);
    EXPECT_EQ(button.graphics, &button.normalImage);

    CursorOver();
    Frames(1);
    EXPECT_EQ(button.graphics, &button.pressedImage) << "held while moving on: pressed look";
    EXPECT_TRUE(presses.empty());

    MouseFrame(false);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(ButtonTest, PressOverThenReleaseOffFiresNothingOnRelease)
{
    CursorOver();
    // No hover frame comes first: moving on and pressing within one update still counts as a
    // press.
    MouseFrame(true);
    ASSERT_EQ(presses.size(), 1u);

    CursorOff();
    Frames(1);
    EXPECT_EQ(button.graphics, &button.normalImage);
    MouseFrame(false);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(ButtonTest, MutedPressIsSilentButCallbacksFire)
{
    app->muted = true;
    CursorOver();
    Frames(1);
    ClickFrames();
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(ButtonTest, NotCollidableNeverHovers)
{
    button.collidable = false;
    CursorOver();
    Frames(1);
    EXPECT_EQ(button.graphics, &button.normalImage);
    ClickFrames();
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ReactivatedButtonReactsOneUpdateLater)
{
    CursorOver();
    Frames(1);
    button.Deactivate();
    // Deactivate itself restores the normal image, as no frame has run since the hover.
    EXPECT_EQ(button.graphics, &button.normalImage);
    ClickFrames();
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button.graphics, &button.normalImage) << "an inactive button never hovers";

    // Active again: the press in the next update is still ignored, the release after it
    // is seen.
    button.active = true;
    MouseFrame(true);
    EXPECT_TRUE(presses.empty());
    // The update that ignored the press has set wasActive, which is why the release in the next
    // one counts.
    EXPECT_TRUE(button.wasActive);
    MouseFrame(false);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(presses.empty());
}

TEST_F(ButtonTest, CallbackMayClearItsOwnSlot)
{
    button.onClick = [this](Button* b)
    {
        // Recorded before the slot is cleared, because clearing it may destroy the closure that
        // holds the captured this.
        clicks.push_back(b);
        b->onClick = nullptr;
    };
    CursorOver();
    Frames(1);
    ClickFrames();
    // The second click finds the slot empty and must pass without a call.
    ClickFrames();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(button.onClick);
}

TEST_F(ButtonTest, FollowsTheCameraAndHitTestsInWorldPixels)
{
    scene.SetCamera(1000.0f, 500.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.position.x, kLeft + 1000.0f);
    EXPECT_FLOAT_EQ(button.position.y, kTop + 500.0f);

    // Still under the same window pixels.
    CursorOver();
    Frames(1);
    EXPECT_EQ(button.graphics, &button.hoverImage);

    // A second move tells following by the change apart from adding the whole camera position each
    // time: x goes from 1300 to 1310 and y from 700 to 690.
    scene.SetCamera(1010.0f, 490.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.position.x, kLeft + 1010.0f);
    EXPECT_FLOAT_EQ(button.position.y, kTop + 490.0f);

    // With following off the button keeps its world position, so x stays at 1310 although the
    // camera jumps back to 0.
    button.followCamera = false;
    scene.SetCamera(0.0f, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.position.x, kLeft + 1010.0f);
}

TEST_F(ButtonTest, CaptionInkIsCentredOnTheButtonAtEveryFontSize)
{
    // The sizes the game's buttons use, with captions of every shape: a descender, a single
    // narrow letter, a long line.
    struct Case
    {
        int fontSize;
        float width;
        float height;
        const char* caption;
    };
    const Case cases[] = {
        {32, 256.0f, 64.0f, "How To Play"},
        {32, 256.0f, 64.0f, "Unmute Sound"},
        {24, 256.0f, 64.0f, "Quit To Desktop"},
        {24, 200.0f, 48.0f, "Take"},
        {16, 128.0f, 32.0f, "i"},
        {16, 96.0f, 32.0f, "Save Level"},
    };
    // A cursor drawn over the caption could be counted as ink, so it is hidden and also moved
    // away, which keeps the button from hovering.
    scene.showCursor = false;
    CursorOff();
    // Each mode has its own screen scale, and the expected centres below are multiplied by it.
    // Windowed comes last, so the test ends in that mode.
    for (bool fullscreen : {true, false})
    {
        NEToogleFullScreen(fullscreen);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(c.fontSize) +
                         (fullscreen ? ", fullscreen" : ", windowed"));
            Button shown;
            shown.Setup(kInterfaceFont, c.fontSize);
            shown.SetWidth(c.width);
            shown.SetHeight(c.height);
            shown.SetText(c.caption);
            shown.SetTint(0.1f, 0.1f, 1.0f, 1.0f);
            shown.position = {700.0f, 400.0f};
            scene.AddEntity(&shown);
            Frames(1);
            const ScreenBox ink = DrawnCaptionInk(shown);
            // The button is local to this pass, so it leaves the scene before it is destroyed.
            // This must precede the ASSERT below, which returns from the test on failure.
            scene.RemoveEntity(&shown);
            Frames(1);
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.CentreX(), (shown.position.x + c.width / 2) * gNEScreenScaleX, 2.0);
            EXPECT_NEAR(ink.CentreY(), (shown.position.y + c.height / 2) * gNEScreenScaleY, 2.0);
        }
    }
}

TEST_F(ButtonTest, ResizingKeepsTheCaptionCentred)
{
    const NEVec2 before = button.labelOffset;
    button.SetWidth(kWidth + 100.0f);
    // Half of the 100 pixels added goes to each side of the caption. The vertical offset is
    // counted from the middle of the button, so a new height leaves it alone.
    EXPECT_FLOAT_EQ(button.labelOffset.x, before.x + 50.0f);
    button.SetHeight(kHeight + 20.0f);
    EXPECT_FLOAT_EQ(button.labelOffset.y, before.y);
    // A longer caption starts further left, at the same height.
    button.SetText("Play Again");
    // The short caption would start at before.x + 50 on the widened button; the longer one must
    // start more than 20 pixels to the left of that.
    EXPECT_LT(button.labelOffset.x, before.x + 50.0f - 20.0f);
    EXPECT_FLOAT_EQ(button.labelOffset.y, before.y);
    // The label's baseline is labelOffset.y below the middle of the button when drawn.
    Frames(1);
    // The button is now 84 high, so its middle lies at 200 + 42 = 242, and before.y is added to
    // that.
    EXPECT_FLOAT_EQ(button.label.offset.y + 32.0f, kTop + (kHeight + 20.0f) / 2 + before.y);
}

TEST_F(ButtonTest, ACaptionTooWideForTheFaceStepsDownToTheLargestSizeThatFits)
{
    // Each caption is set on a button that showed a short one before, so that a caption
    // that fits shows at the full size again.
    struct Case
    {
        int fontSize;
        float width;
        const char* caption;
        bool fullSize;
    };
    const Case cases[] = {
        {32, 256.0f, "Mute Sound", true},         {32, 256.0f, "Unmute Sound", false},
        {24, 256.0f, "Quit To Main Menu", false}, {16, 96.0f, "NEW", true},
        {16, 96.0f, "IslandEnemy", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.caption) + " on " + std::to_string(c.width));
        Button shown;
        shown.Setup(kInterfaceFont, c.fontSize);
        shown.SetWidth(c.width);
        shown.SetHeight(kHeight);
        shown.SetText("I");
        // A fading caption keeps its colour when its size changes.
        shown.label.color.a = 0.5f;
        shown.SetText(c.caption);
        // The size is compared with the one given to Setup: equal means that the caption was not
        // stepped down.
        EXPECT_EQ(shown.label.size == c.fontSize, c.fullSize);
        EXPECT_TRUE(shown.CaptionFits());
        EXPECT_FLOAT_EQ(shown.label.color.a, 0.5f);
        if (!c.fullSize)
        {
            // One size larger would run into the rivets.
            Text larger = shown.label;
            larger.SetFont(shown.label.size + 1, true, false, kInterfaceFont);
            const NEGfxTextExtent ink = larger.Measure();
            EXPECT_GT(ink.inkRight - ink.inkLeft, shown.FaceRight() - shown.FaceLeft());
        }
        // Centred by measure at whatever size it took.
        const NEGfxTextExtent ink = shown.label.Measure();
        // The ink may start away from the label's origin, so the middle of its two edges is what
        // must land on half the width, 128 for a button of 256.
        EXPECT_NEAR(shown.labelOffset.x + (ink.inkLeft + ink.inkRight) / 2, c.width / 2, 0.01);
        // Narrowing the button steps a caption that filled it down further.
        const int sizeBefore = shown.label.size;
        shown.SetWidth(c.width / 2);
        // Stepping down ends at the smallest size, where a caption may still be too wide for the
        // face.
        EXPECT_TRUE(shown.CaptionFits() || shown.label.size == Button::kSmallestCaptionSize);
        EXPECT_LE(shown.label.size, sizeBefore);
        // Only a caption already reduced to fit must shrink again at half the width; one at full
        // size may have had room to spare.
        if (!c.fullSize)
        {
            EXPECT_LT(shown.label.size, sizeBefore);
        }
    }
}

TEST(ButtonLayout, EmptyCaptionKeepsTheOffset)
{
    Button button;
    button.SetWidth(200.0f);
    button.SetText("Play");
    const float before = button.labelOffset.x;
    // Empty text has no ink to centre, so the offset worked out for the previous caption has to
    // survive.
    button.SetText("");
    EXPECT_EQ(button.label.text, "");
    EXPECT_FLOAT_EQ(button.labelOffset.x, before);
}

TEST(ButtonLayout, SizesCentreImagesAndMaskInEitherOrder)
{
    // Each setter must update its own axis without relying on the other having run. Both orders
    // have to give offsets of half the size, 100 and 25, for the images and the mask alike, so
    // that what is drawn and what is hit stay together.
    for (bool widthFirst : {true, false})
    {
        SCOPED_TRACE(widthFirst ? "width first" : "height first");
        Button button;
        if (widthFirst)
        {
            button.SetWidth(200.0f);
            button.SetHeight(50.0f);
        }
        else
        {
            button.SetHeight(50.0f);
            button.SetWidth(200.0f);
        }
        for (const Sprite* image : {&button.normalImage, &button.hoverImage, &button.pressedImage})
        {
            EXPECT_FLOAT_EQ(image->width, 200.0f);
            EXPECT_FLOAT_EQ(image->height, 50.0f);
            EXPECT_FLOAT_EQ(image->offset.x, 100.0f);
            EXPECT_FLOAT_EQ(image->offset.y, 25.0f);
        }
        EXPECT_FLOAT_EQ(button.mask.width, 200.0f);
        EXPECT_FLOAT_EQ(button.mask.height, 50.0f);
        EXPECT_FLOAT_EQ(button.mask.offset.x, 100.0f);
        EXPECT_FLOAT_EQ(button.mask.offset.y, 25.0f);
        EXPECT_FLOAT_EQ(button.GetHeight(), 50.0f);
    }
}

} // namespace
