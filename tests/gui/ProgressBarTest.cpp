#include "WidgetRunTest.h"

#include "gui/ProgressBar.h"

#include <gtest/gtest.h>

namespace
{
// The left edge of a sprite drawn at the bar's position plus its offset.
float LeftEdge(const Sprite& sprite, const NEVec2& barPosition)
{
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
    const Case cases[] = {
        {0.25f, 0.25f, 50.0f, -75.0f}, {1.0f, 1.0f, 200.0f, 0.0f},   {1.5f, 1.0f, 200.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, -100.0f},   {-0.2f, 0.0f, 0.0f, -100.0f},
    };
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

TEST(ProgressBar, ConfigureSizesTheBarClampsAndInsetsTheCaption)
{
    struct Case
    {
        float width;
        float height;
        float fraction;
        NEVec2 expectedInset;
        float expectedFraction;
    };
    const Case cases[] = {
        {100.0f, 20.0f, 0.5f, {33.0f, 7.0f}, 0.5f}, // 33.33 and 6.67 rounded
        {7.5f, 4.5f, 2.0f, {3.0f, 2.0f}, 1.0f},     // halves round away from zero
        {300.0f, 30.0f, -1.0f, {100.0f, 10.0f}, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ProgressBar bar;
        bar.layer = 7;
        bar.Configure(c.width, c.height, c.fraction);
        EXPECT_FLOAT_EQ(bar.baseImage.width, c.width);
        EXPECT_FLOAT_EQ(bar.baseImage.height, c.height);
        EXPECT_FLOAT_EQ(bar.fraction, c.expectedFraction);
        EXPECT_FLOAT_EQ(bar.fillImage.width, c.width * c.expectedFraction);
        EXPECT_FLOAT_EQ(bar.labelInset.x, c.expectedInset.x);
        EXPECT_FLOAT_EQ(bar.labelInset.y, c.expectedInset.y);
        EXPECT_EQ(bar.layer, 0u);
    }
}

class ProgressBarRunTest : public WidgetRunTest
{
};

TEST_F(ProgressBarRunTest, CaptionAndImagesFollowTheBarWhenDrawn)
{
    ProgressBar bar;
    bar.Setup();
    bar.Configure(100.0f, 20.0f, 0.5f);
    bar.label.text = "50/100";
    bar.position = {640.0f, 40.0f};
    scene.AddEntity(&bar);
    Frames(1);
    EXPECT_FLOAT_EQ(bar.label.offset.x, 640.0f - 33.0f);
    EXPECT_FLOAT_EQ(bar.label.offset.y, 40.0f - 7.0f);
    EXPECT_EQ(bar.baseImage.ownerPosition, &bar.position);
    EXPECT_EQ(bar.fillImage.ownerPosition, &bar.position);
    EXPECT_EQ(bar.label.size, 16);
    EXPECT_TRUE(bar.label.bold);

    // The images read the position every draw.
    bar.position.x = 700.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar.baseImage.worldPosition.x, 700.0f);
    EXPECT_FLOAT_EQ(bar.fillImage.worldPosition.x, 700.0f - 25.0f);
    scene.RemoveAllEntities();
}
} // namespace
