#include "WidgetRunTest.h"
#include "core/GameConstants.h"

#include "gui/Button.h"

#include <gtest/gtest.h>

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
        Frames(1);
    }

    void TearDown() override
    {
        scene.RemoveAllEntities();
        WidgetRunTest::TearDown();
    }

    static void CursorOver() { MoveCursorTo(kLeft + kWidth / 2, kTop + kHeight / 2); }
    static void CursorOff() { MoveCursorTo(kLeft - 50.0f, kTop - 50.0f); }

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
    EXPECT_TRUE(button.wasActive);
    MouseFrame(false);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(presses.empty());
}

TEST_F(ButtonTest, CallbackMayClearItsOwnSlot)
{
    button.onClick = [this](Button* b)
    {
        clicks.push_back(b);
        b->onClick = nullptr;
    };
    CursorOver();
    Frames(1);
    ClickFrames();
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

    scene.SetCamera(1010.0f, 490.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.position.x, kLeft + 1010.0f);
    EXPECT_FLOAT_EQ(button.position.y, kTop + 490.0f);

    button.followCamera = false;
    scene.SetCamera(0.0f, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(button.position.x, kLeft + 1010.0f);
}

TEST_F(ButtonTest, LabelSitsAtItsOffsetAboveTheMiddle)
{
    button.labelOffset.y = 3.0f;
    Frames(1);
    const float captionX = kWidth / (4 * 0.675f);
    EXPECT_NEAR(button.label.offset.x, kLeft + captionX, 1e-3);
    EXPECT_FLOAT_EQ(button.label.offset.y, kTop + 3.0f + kHeight / 2 - 32.0f);
}

// Geometry of a button that is never added to a scene.
TEST(ButtonLayout, CaptionOffsetFromWidthAndLength)
{
    struct Case
    {
        float width;
        const char* caption;
        float expectedX;
    };
    const Case cases[] = {
        {200.0f, "Play", 200.0f / 2.7f}, // about 74.07 pixels from the left edge
        {256.0f, "Mute Sound", 256.0f / 6.75f},
        {256.0f, "Q", 256.0f / 0.675f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.caption);
        Button button;
        button.SetWidth(c.width);
        button.SetText(c.caption);
        EXPECT_EQ(button.label.text, c.caption);
        EXPECT_NEAR(button.labelOffset.x, c.expectedX, 1e-3);
    }
}

TEST(ButtonLayout, EmptyCaptionKeepsTheOffset)
{
    Button button;
    button.SetWidth(200.0f);
    button.SetText("Play");
    const float before = button.labelOffset.x;
    button.SetText("");
    EXPECT_EQ(button.label.text, "");
    EXPECT_FLOAT_EQ(button.labelOffset.x, before);
}

TEST(ButtonLayout, SizesCentreImagesAndMaskInEitherOrder)
{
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
