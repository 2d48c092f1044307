// Camera, world window bounds, projection and view, and the world matrix uploads.

#include "graphics/GfxTestSupport.h"

#include <array>

using namespace gfxtest;

namespace
{

using Matrix = std::array<float, 16>;

// A 4x4 uniform of the bound program, column-major as OpenGL holds it.
Matrix BoundUniform(const char* name)
{
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    Matrix m{};
    glGetUniformfv(static_cast<GLuint>(program),
                   glGetUniformLocation(static_cast<GLuint>(program), name), m.data());
    return m;
}

// The x translation of the bound program's view matrix.
float ViewTranslationX()
{
    return BoundUniform("uVMatrix")[12];
}

class CameraTest : public RedQuadTest
{
protected:
    void DrawSquare(float x, float y, float size)
    {
        PlaceQuad(x, y, size, size);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    }
};

const Rgba kRed = {255, 0, 0, 255};

TEST_F(CameraTest, BoundsFollowTheCameraByHalfTheReferenceWindow)
{
    NEGfxSetCamPosition(100, 50);
    EXPECT_FLOAT_EQ(gNEWinMinX, -540);
    EXPECT_FLOAT_EQ(gNEWinMaxX, 740);
    EXPECT_FLOAT_EQ(gNEWinMinY, -310);
    EXPECT_FLOAT_EQ(gNEWinMaxY, 410);
    EXPECT_FLOAT_EQ(NEGfxGetWinMinX(), -540);
    EXPECT_FLOAT_EQ(NEGfxGetWinMaxX(), 740);
    EXPECT_FLOAT_EQ(NEGfxGetWinMinY(), -310);
    EXPECT_FLOAT_EQ(NEGfxGetWinMaxY(), 410);
    float x = 0, y = 0;
    NEGfxGetCamPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 50);
}

TEST_F(CameraTest, CameraPointIsDrawnAtTheCentreOfTheView)
{
    NEGfxSetCamPosition(100, 50);
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    DrawSquare(100, 50, 10);
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), kRed);
    // y is up: a square above the camera lands in higher frame rows.
    DrawSquare(100, 150, 10);
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2 + 100), kRed);
}

TEST_F(CameraTest, ViewIsUploadedOncePerSwitchAndAgainAfterTheFrameEnds)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    EXPECT_FLOAT_EQ(ViewTranslationX(), 0);

    // Selecting the mode that is already current uploads nothing.
    NEGfxSetCamPosition(100, 0);
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    EXPECT_FLOAT_EQ(ViewTranslationX(), 0);

    // An unknown mode changes nothing.
    GLint texture = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &texture);
    NEGfxSetRenderMode(3);
    GLint still = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &still);
    EXPECT_EQ(still, texture);
    EXPECT_FLOAT_EQ(ViewTranslationX(), 0);

    // A real switch uploads the camera as it is now.
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    EXPECT_FLOAT_EQ(ViewTranslationX(), -100);

    // The frame's end unbinds the program, so the next frame's first selection uploads again.
    NESysFrameEnd();
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);
    NESysFrameStart();
    NEGfxSetCamPosition(200, 0);
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    EXPECT_FLOAT_EQ(ViewTranslationX(), -200);
}

TEST_F(CameraTest, FullscreenFillsTheScreenWithTheWorldWindow)
{
    ASSERT_EQ(NEToogleFullScreen(true), 1);
    ASSERT_FLOAT_EQ(gNEScreenScaleX, 1.5f);
    ASSERT_FLOAT_EQ(gNEScreenScaleY, 1.5f);
    NextFrame();
    NEGfxSetCamPosition(100, 50);
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);

    PlaceQuad(100, 50, kWidth, kHeight);
    NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    Pixels screen = ReadPixels(0, 0, 1920, 1080);
    for (auto [x, y] : {std::pair{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}, {960, 540}})
    {
        EXPECT_EQ(screen.At(x, y), kRed) << x << ", " << y;
    }
}

TEST_F(CameraTest, FullscreenMagnifiesByTheScreenScale)
{
    ASSERT_EQ(NEToogleFullScreen(true), 1);
    NextFrame();
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    // 20 world units at (100, 50) become 30 pixels around (960 + 150, 540 + 75).
    DrawSquare(100, 50, 20);
    Pixels screen = ReadPixels(0, 0, 1920, 1080);
    const Rgba black = {0, 0, 0, 255};
    EXPECT_EQ(screen.At(1110, 615), kRed);
    EXPECT_EQ(screen.At(1110 - 14, 615 - 14), kRed);
    EXPECT_EQ(screen.At(1110 + 14, 615 + 14), kRed);
    EXPECT_EQ(screen.At(1110 - 16, 615), black);
    EXPECT_EQ(screen.At(1110 + 16, 615), black);
    EXPECT_EQ(screen.At(1110, 615 + 16), black);
}

TEST_F(CameraTest, WorldMatrixUploadsAreColumnMajor)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);

    NEGfxSetPosition(3, 4);
    EXPECT_EQ(BoundUniform("uWorldMatrix"),
              (Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 0, 1}));

    NEMtx33 affine = {{{1, 2, 3}, {4, 5, 6}, {0, 0, 1}}};
    NEGfxSetTransform(&affine);
    EXPECT_EQ(BoundUniform("uWorldMatrix"),
              (Matrix{1, 4, 0, 0, 2, 5, 0, 0, 0, 0, 1, 0, 3, 6, 0, 1}));

    const float rowMajor[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    NEGfxSetTransform3D(rowMajor);
    EXPECT_EQ(BoundUniform("uWorldMatrix"),
              (Matrix{0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}));
}

TEST_F(CameraTest, TransformRotatesAndScalesAroundItsTranslation)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    // A 200x20 bar turned a quarter turn counter-clockwise stands upright at (100, 0).
    NEMtx33 m = {{{0, -20, 100}, {200, 0, 0}, {0, 0, 1}}};
    NEGfxSetTransform(&m);
    NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    EXPECT_EQ(ReadPixel(kWidth / 2 + 100, kHeight / 2 + 90), kRed);
    EXPECT_NE(ReadPixel(kWidth / 2 + 100 + 90, kHeight / 2), kRed);
}

TEST(GraphicsStartTest, ReportsOpenGLAndKeepsTheReferenceSize)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(NESysInit(nullptr, kShowNormal, kWidth, kHeight, 0, kFrameRate, nullptr), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Graphics: OpenGL\n"), std::string::npos);
    EXPECT_EQ(NEGetWindowWidth(), kWidth);
    EXPECT_EQ(NEGetWindowHeight(), kHeight);
    // The colour program is bound after start-up.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_NE(program, 0);
    ASSERT_EQ(NEToogleFullScreen(true), 1);
    EXPECT_EQ(NEGetWindowWidth(), kWidth);
    EXPECT_EQ(NEGetWindowHeight(), kHeight);
    NESysExit();
}

} // namespace
