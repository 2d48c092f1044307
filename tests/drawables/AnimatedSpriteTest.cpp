/*
 * Checks how a sprite turns sheet cells into texture offsets and steps through them as it is
 * drawn. Time comes from app->frameTime, so a test sets that value, draws, and then reads
 * currentFrame and textureOffset. SetSpriteSheet must come before AddAnimation, because the
 * sheet's cell size turns cell positions into offsets and its cell count decides whether
 * animations are accepted. The first animation added plays once without being asked for; one
 * chosen through PlayAnimation loops.
 */
#include "entity/AnimatedSprite.h"
#include "drawables/DrawablesTest.h"
#include "engine/NEMesh.h"
#include "engine/NETexture.h"

namespace
{
// A 2 x 2 sheet with "walk" over three cells and "idle" on the last one, at ten frames per
// second; each drawn frame lasts 0.2 s, so the animation moves on one frame per draw.
class AnimatedSpriteTest : public DrawablesTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the next line already uses app.
        DrawablesTest::SetUp();
        app->frameTime = 0.2;
        sprite.SetSpriteSheet(2.0f, 2.0f, "assets/graphics/sprites/gui/GUI_Cursor.png");
        sprite.width = 64.0f;
        sprite.height = 64.0f;
        // A cell is given as column, then row, counted from 0, and the last number is the rate in
        // frames per second. The first three cells therefore fill the top row and start the
        // second.
        sprite.AddAnimation({"walk", {{0, 0}, {1, 0}, {0, 1}}, 10});
        sprite.AddAnimation({"idle", {{1, 1}}, 10});
    }

    // Draws the sprite in one frame (the frame time stays what the test set).
    void DrawOnce()
    {
        BeginFrame();
        sprite.Draw();
        EndFrame();
    }

    AnimatedSprite sprite;
};

TEST_F(AnimatedSpriteTest, SheetCellsBecomeTextureOffsets)
{
    EXPECT_FLOAT_EQ(sprite.cellScale.x, 0.5f);
    EXPECT_EQ(sprite.cellCount, 4);
    ASSERT_EQ(sprite.animations.size(), 2u);
    // The third walk cell is column 0, row 1; multiplied by the cell scale of 0.5 it becomes the
    // offset (0, 0.5).
    EXPECT_FLOAT_EQ(sprite.animations[0].frames[2].x, 0.0f);
    EXPECT_FLOAT_EQ(sprite.animations[0].frames[2].y, 0.5f);
    EXPECT_NE(sprite.mesh, GetUnitQuadMesh()) << "a sheet has its own one-cell mesh";
}

TEST_F(AnimatedSpriteTest, FirstAnimationPlaysOnceAndHoldsItsLastFrame)
{
    // The draw that moves on also updates the offset. The first shows cell (1, 0), still in the
    // top row, and the second cell (0, 1), where y becomes 0.5 and stays.
    const float expectedY[] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    const int expectedFrame[] = {1, 2, 2, 2, 2};
    for (int i = 0; i < 5; ++i)
    {
        DrawOnce();
        EXPECT_EQ(sprite.currentFrame, expectedFrame[i]) << "draw " << i;
        EXPECT_FLOAT_EQ(sprite.textureOffset.y, expectedY[i]) << "draw " << i;
    }
    EXPECT_FALSE(sprite.looping);
}

TEST_F(AnimatedSpriteTest, PlayAnimationRestartsOnlyAnotherAnimationAndLoopsIt)
{
    DrawOnce();
    ASSERT_EQ(sprite.currentFrame, 1);
    sprite.PlayAnimation("walk");
    // An unknown name changes nothing: the current animation, its frame and the looping flag stay
    // as they were.
    sprite.PlayAnimation("no such animation");
    EXPECT_EQ(sprite.currentAnimation, 0);
    EXPECT_EQ(sprite.currentFrame, 1) << "the current animation is not restarted";
    EXPECT_FALSE(sprite.looping);

    sprite.PlayAnimation("idle");
    EXPECT_EQ(sprite.currentAnimation, 1);
    EXPECT_EQ(sprite.currentFrame, 0);
    EXPECT_TRUE(sprite.looping);
    // The offset already belongs to cell (1, 1) before any draw, so the switch does not show a
    // leftover cell of the old animation.
    EXPECT_FLOAT_EQ(sprite.textureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite.textureOffset.y, 0.5f);

    sprite.PlayAnimation("walk");
    // After the last cell the count wraps to 0 instead of holding, because this time walk was
    // started by PlayAnimation.
    const int expectedFrame[] = {1, 2, 0, 1};
    for (int frame : expectedFrame)
    {
        DrawOnce();
        EXPECT_EQ(sprite.currentFrame, frame) << "walk loops now";
    }
}

TEST_F(AnimatedSpriteTest, FramesAdvanceOnlyAfterTheirDurationAndNeverAtZeroRate)
{
    app->frameTime = 0.04;
    // A cell lasts 0.1 s. Two draws add up to 0.08 s and the third makes 0.12 s, so the frame
    // changes on every third draw.
    const int expectedFrame[] = {0, 0, 1, 1, 1, 2};
    for (int frame : expectedFrame)
    {
        DrawOnce();
        EXPECT_EQ(sprite.currentFrame, frame);
    }

    AnimatedSprite frozen;
    frozen.SetSpriteSheet(2.0f, 1.0f, nullptr);
    // A rate of 0 gives no usable frame duration, so the sprite has to stay on its first cell
    // however often it is drawn.
    frozen.AddAnimation({"still", {{0, 0}, {1, 0}}, 0});
    for (int i = 0; i < 3; ++i)
    {
        BeginFrame();
        frozen.Draw();
        EndFrame();
    }
    EXPECT_EQ(frozen.currentFrame, 0);
}

TEST_F(AnimatedSpriteTest, OneCellSheetDrawsItsCellAndRefusesAnimations)
{
    const unsigned char white[4] = {255, 255, 255, 255};
    // The test makes this texture and unloads it itself, after the last draw that uses it.
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(white, 1, 1);
    AnimatedSprite single;
    single.SetSpriteSheet(1.0f, 1.0f, nullptr);
    single.texture = texture;
    single.width = 32.0f;
    single.height = 32.0f;
    single.offset = {640.0f, 360.0f};
    app->logBuffer.clear();
    single.AddAnimation({"", {{0, 0}}, 5});
    // The sheet has a single cell, so there is nothing to animate. The name is checked first,
    // which is why the nameless entry above logs the name error and not this one.
    single.AddAnimation({"blink", {{0, 0}}, 5});
    EXPECT_TRUE(single.animations.empty());
    EXPECT_EQ(app->logBuffer, "ERROR: Name not specified for animation\n"
                              "ERROR: Not enough frames for animation\n");

    BeginFrame();
    single.Draw();
    const LitArea area = EndFrame();
    ASSERT_FALSE(area.Empty());
    // The offset is the sprite's centre: 640 - 16 = 624 is the first lit column and 640 + 16 - 1 =
    // 655 the last, with one pixel allowed for rasterising.
    EXPECT_NEAR(area.left, 624, 1);
    EXPECT_NEAR(area.right, 655, 1);
    NEGfxTextureUnload(texture);
}

TEST_F(AnimatedSpriteTest, NamelessAnimationIsRefusedOnAnySheet)
{
    app->logBuffer.clear();
    sprite.AddAnimation({"", {{0, 0}}, 5});
    // The two animations left are those added in SetUp.
    EXPECT_EQ(sprite.animations.size(), 2u);
    EXPECT_EQ(app->logBuffer, "ERROR: Name not specified for animation\n");
}

TEST_F(AnimatedSpriteTest, SheetWithoutAnimationsOrSheetDrawsSafely)
{
    AnimatedSprite noAnimations;
    noAnimations.SetSpriteSheet(2.0f, 2.0f, nullptr);
    AnimatedSprite noSheet;
    BeginFrame();
    // Neither sprite has a current animation, so drawing must not look up a frame; the second has
    // no mesh either.
    noAnimations.Draw();
    noSheet.Draw();
    EndFrame();
    EXPECT_FLOAT_EQ(noAnimations.textureOffset.x, 0.0f);
    EXPECT_EQ(noSheet.mesh, nullptr);
}

TEST_F(AnimatedSpriteTest, CopiesKeepTheirMeshAfterTheOriginalIsGone)
{
    auto original = std::make_unique<AnimatedSprite>();
    original->SetSpriteSheet(2.0f, 2.0f, nullptr);
    const AnimatedSprite copy = *original;
    // The plain pointer is taken before the original goes and does not keep the mesh alive. The
    // read below is valid only because the copy shares ownership.
    const NEGfxVertexList* mesh = copy.mesh;
    original.reset();
    ASSERT_NE(mesh, nullptr);
    // Six vertices are the two triangles of one cell.
    EXPECT_EQ(mesh->vertexCount, 6u) << "the shared mesh is still alive";
}
} // namespace
