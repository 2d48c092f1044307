/*
 * Checks the health-bar style widget in two ways: as bare objects whose sizes and offsets are read
 * straight back, and inside a running scene where real frames are drawn. Fill images are placed by
 * their centre, so a shorter fill needs a negative offset to stay flush with the left end of the
 * base. The scene tests hand the scene a pointer to a local bar and take it out again before the
 * bar goes out of scope. The last test finds the text by comparing two drawn frames, in both
 * screen modes.
 */
#include "WidgetRunTest.h"

#include "core/GameApp.h"
#include "gui/ProgressBar.h"
#include "support/InkFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The left edge of a sprite drawn at the bar's position plus its offset.
float LeftEdge(const Sprite& sprite, const NEVec2& barPosition)
{
    // The offset moves the sprite's centre, so half the width comes off. For the quarter fill: 400
    // - 75 - 25 = 300, the same edge as the 200 wide base, 400 + 0 - 100 = 300.
    return barPosition.x + sprite.offset.x - sprite.width / 2;
}

TEST(ProgressBar, FillIsClampedAndKeepsItsLeftEdgeOnTheBar)
{
    struct Case
    {
        float fraction;
        float expectedFraction;
        float expectedFillWidth;
        float expectedFillOffset;
    };
    // The expected offset is half the difference between fill and bar width: at 0.25 the fill is
    // 50 wide and (50 - 200) / 2 = -75. Fractions outside 0 to 1 must give the same numbers as the
    // nearest limit.
    const Case cases[] = {
        {0.25f, 0.25f, 50.0f, -75.0f}, {1.0f, 1.0f, 200.0f, 0.0f},   {1.5f, 1.0f, 200.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, -100.0f},   {-0.2f, 0.0f, 0.0f, -100.0f},
    };
    // One bar serves all cases, so each SetFraction must also fully replace the result of the one
    // before, such as going from a full fill back to an empty one.
    ProgressBar bar;
    bar.position = {400.0f, 50.0f};
    bar.Configure(200.0f, 24.0f, 0.5f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fraction);
        bar.SetFraction(c.fraction);
        EXPECT_FLOAT_EQ(bar.fraction, c.expectedFraction);
        EXPECT_FLOAT_EQ(bar.fillImage.width, c.expectedFillWidth);
        EXPECT_FLOAT_EQ(bar.fillImage.height, 24.0f);
        EXPECT_FLOAT_EQ(bar.fillImage.offset.x, c.expectedFillOffset);
        EXPECT_FLOAT_EQ(bar.fillImage.offset.y, 0.0f);
        EXPECT_FLOAT_EQ(LeftEdge(bar.fillImage, bar.position),
                        LeftEdge(bar.baseImage, bar.position));
    }
}

TEST(ProgressBar, ConfigureSizesTheBarAndClamps)
{
    struct Case
    {
        float width;
        float height;
        float fraction;
        float expectedFraction;
    };
    // The 7.5 x 4.5 case shows that sizes are kept as fractions and not rounded to whole pixels.
    const Case cases[] = {
        {100.0f, 20.0f, 0.5f, 0.5f},
        {7.5f, 4.5f, 2.0f, 1.0f},
        {300.0f, 30.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ProgressBar bar;
        // Starts from a layer other than 0, so the check below proves that Configure itself writes
        // 0.
        bar.layer = 7;
        bar.Configure(c.width, c.height, c.fraction);
        EXPECT_FLOAT_EQ(bar.baseImage.width, c.width);
        EXPECT_FLOAT_EQ(bar.baseImage.height, c.height);
        EXPECT_FLOAT_EQ(bar.fraction, c.expectedFraction);
        EXPECT_FLOAT_EQ(bar.fillImage.width, c.width * c.expectedFraction);
        EXPECT_EQ(bar.layer, 0u);
    }
}

// GoogleTest wants one fixture class per suite, so the tests that need a running game get a suite
// name apart from the plain TEST cases above.
class ProgressBarRunTest : public WidgetRunTest
{
};

TEST_F(ProgressBarRunTest, ImagesFollowTheBarWhenDrawn)
{
    ProgressBar bar;
    bar.Setup();
    bar.Configure(100.0f, 20.0f, 0.5f);
    bar.label.text = "50/100";
    bar.position = {640.0f, 40.0f};
    scene.AddEntity(&bar);
    Frames(1);
    // The images hold the address of the bar's position, not a copy, which is why the later move
    // needs no further call on the bar.
    EXPECT_EQ(bar.baseImage.ownerPosition, &bar.position);
    EXPECT_EQ(bar.fillImage.ownerPosition, &bar.position);
    EXPECT_EQ(bar.label.size, 16);
    EXPECT_TRUE(bar.label.bold);

    // The images read the position every draw.
    bar.position.x = 700.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar.baseImage.worldPosition.x, 700.0f);
    // The half fill is 50 wide on a 100 wide bar, so its centre sits (50 - 100) / 2 = -25 from the
    // bar's.
    EXPECT_FLOAT_EQ(bar.fillImage.worldPosition.x, 700.0f - 25.0f);
    scene.RemoveAllEntities();
}

TEST_F(ProgressBarRunTest, TheNumbersStandCentredOnTheBarInFullscreenAndInAWindow)
{
    // How far, in screen pixels, the numbers' ink may stand off the bar's middle.
    constexpr double kTolerance = 2.0;
    struct Case
    {
        const char* text;
        float width;
        float height;
        NEVec2 position;
        float fraction;
        Color fill;
    };
    // The game tints every fill: the white one would hide the white numbers.
    constexpr Color kGreen = {0.0f, 1.0f, 0.0f, 1.0f};
    constexpr Color kRed = {1.0f, 0.0f, 0.0f, 1.0f};
    constexpr Color kBlue = {0.0f, 0.0f, 1.0f, 1.0f};
    // The party panel's bars, the distance to the boss, and a short and a long number on a
    // small bar, over an empty, a part-filled and a full fill.
    const Case cases[] = {
        {"3/12", 128.0f, 32.0f, {128.0f, 48.0f}, 0.25f, kGreen},
        {"10/10", 128.0f, 32.0f, {128.0f, 96.0f}, 1.0f, kRed},
        {"Boss 1240", 384.0f, 24.0f, {608.0f, 48.0f}, 0.6f, kBlue},
        {"7", 64.0f, 20.0f, {900.0f, 600.0f}, 0.0f, kRed},
        {"1000/1000", 96.0f, 24.0f, {300.0f, 500.0f}, 0.5f, kGreen},
    };
    ProgressBar bar;
    bar.Setup();
    scene.AddEntity(&bar);
    for (bool fullscreen : {true, false})
    {
        app->fullscreen = fullscreen;
        // The argument is the wanted state, not a request to flip. A frame runs after the switch
        // before anything is measured.
        NEToogleFullScreen(fullscreen);
        Frames(1);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(fullscreen ? "fullscreen, \"" : "windowed, \"") + c.text +
                         "\"");
            bar.Configure(c.width, c.height, c.fraction);
            bar.fillImage.tint = c.fill;
            bar.position = c.position;
            bar.label.text = c.text;
            // The two frames differ only in the label's text, so what differs between them is the
            // ink of the numbers, whatever the base and fill look like underneath.
            const Frame with = DrawFrame(scene);
            bar.label.text.clear();
            const Frame without = DrawFrame(scene);
            // Bar positions are in reference pixels and ink is in screen pixels. The scales depend
            // on the screen mode, so they are read inside the loop.
            const float sx = gNEScreenScaleX;
            const float sy = gNEScreenScaleY;
            const InkBox ink = FindInk(TextOnlyFrame{with, without}, 0, 0, with.width, with.height,
                                       with.width, with.height);
            // Without ink there is no centre or edge to compare, so the test stops here.
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.CentreX(), c.position.x * sx, kTolerance);
            EXPECT_NEAR(ink.CentreY(), c.position.y * sy, kTolerance);
            // Nothing of it spills off the bar.
            EXPECT_GE(ink.left, (c.position.x - c.width / 2) * sx);
            EXPECT_LE(ink.right, (c.position.x + c.width / 2) * sx);
        }
    }
    scene.RemoveAllEntities();
}
} // namespace
