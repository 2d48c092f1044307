#include "core/GameConstants.h"
#include "entity/AABB.h"
#include "entity/Circle.h"

#include "engine/NEGraphics.h"
#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kWidth = kViewWidth;
constexpr int kHeight = kViewHeight;
constexpr int kShowNormal = 1;
constexpr unsigned kFrameRate = 60;
// How far from the expected line a drawn pixel may land.
constexpr int kSlack = 2;

// The engine started on a real window with one frame begun on a black background, and the
// camera placed the way scenes place it for a top-left camera position.
class MaskDrawTest : public ::testing::Test
{
protected:
    static constexpr float kCameraX = 100.0f;
    static constexpr float kCameraY = 50.0f;

    void SetUp() override
    {
        ASSERT_EQ(NESysInit(nullptr, kShowNormal, kWidth, kHeight, 0, kFrameRate, nullptr), 1);
        NEGfxSetBackgroundColor(0, 0, 0);
        NEGfxSetCamPosition(kCameraX, -kCameraY);
        // As after a frame's end: no program bound, so the next one picks up the camera.
        NEGfxSetRenderMode(NE_GFX_RENDER_NONE);
        NESysFrameStart();
    }

    void TearDown() override { NESysExit(); }

    void NextFrame()
    {
        NESysFrameEnd();
        NESysFrameStart();
    }

    // True when some pixel within kSlack of the window point (x, y from the top-left, in
    // reference pixels) is red.
    static bool RedNear(float x, float y)
    {
        const int px = static_cast<int>(x * gNEScreenScaleX);
        const int py = static_cast<int>((kHeight - y) * gNEScreenScaleY);
        const int size = 2 * kSlack + 1;
        std::vector<unsigned char> rgba(size * size * 4);
        // Quads still waiting in the engine's batch belong to the picture.
        NEGfxFlush();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(px - kSlack, py - kSlack, size, size, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (size_t i = 0; i < rgba.size(); i += 4)
        {
            if (rgba[i] > 200 && rgba[i + 1] < 50 && rgba[i + 2] < 50)
            {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MaskDrawTest, BoxOutlineAtItsWorldPlace)
{
    NEVec2 owner = {400, 300};
    AABB box(200, 100, &owner, nullptr);
    box.offset = {0, 0};
    box.Draw(kCameraX, kCameraY);
    // World box 300..500 x 250..350, seen through the camera at (100, 50): 200..400 x 200..300.
    EXPECT_TRUE(RedNear(200, 250));  // left edge
    EXPECT_TRUE(RedNear(400, 250));  // right edge
    EXPECT_TRUE(RedNear(300, 200));  // top edge
    EXPECT_TRUE(RedNear(300, 300));  // bottom edge
    EXPECT_FALSE(RedNear(300, 250)); // the inside is not filled
    EXPECT_FALSE(RedNear(450, 250)); // beyond the right edge
}

TEST_F(MaskDrawTest, OutlineFollowsTheSizeAtTheNextDraw)
{
    NEVec2 owner = {400, 300};
    AABB box(200, 100, &owner, nullptr);
    box.offset = {0, 0};
    box.Draw(kCameraX, kCameraY);
    box.width = 300;
    EXPECT_FLOAT_EQ(box.outline[1].x, 100.0f); // unchanged until drawn
    NextFrame();
    box.Draw(kCameraX, kCameraY);
    ASSERT_EQ(box.outline.size(), 4u);
    EXPECT_FLOAT_EQ(box.outline[0].x, -150.0f);
    EXPECT_FLOAT_EQ(box.outline[0].y, -50.0f);
    EXPECT_FLOAT_EQ(box.outline[2].x, 150.0f);
    EXPECT_FLOAT_EQ(box.outline[2].y, 50.0f);
    EXPECT_TRUE(RedNear(450, 250));
    EXPECT_FALSE(RedNear(400, 250)); // the old right edge is gone
}

TEST_F(MaskDrawTest, CircleOutlineOf24Points)
{
    NEVec2 owner = {600, 400};
    Circle circle(80, &owner, nullptr);
    circle.offset = {0, 0};
    circle.Draw(kCameraX, kCameraY);
    ASSERT_EQ(circle.outline.size(), 24u);
    EXPECT_FLOAT_EQ(circle.outline[0].x, 80.0f);
    EXPECT_NEAR(circle.outline[6].x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(circle.outline[6].y, 80.0f);
    // Centre (500, 350) on screen.
    EXPECT_TRUE(RedNear(580, 350));
    EXPECT_TRUE(RedNear(420, 350));
    EXPECT_TRUE(RedNear(500, 270));
    EXPECT_TRUE(RedNear(500, 430));
    EXPECT_FALSE(RedNear(500, 350));

    circle.radius = 40;
    NextFrame();
    circle.Draw(kCameraX, kCameraY);
    EXPECT_TRUE(RedNear(540, 350));
    EXPECT_FALSE(RedNear(580, 350));
}
} // namespace
