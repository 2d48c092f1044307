#pragma once

// Helpers for the drawing tests: the engine started on a real window as the game starts it,
// and pixels read back from the frame being drawn.

#include "core/GameConstants.h"
#include "engine/NEGraphics.h"
#include "engine/NEMesh.h"
#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gfxtest
{

inline constexpr int kWidth = kViewWidth;
inline constexpr int kHeight = kViewHeight;
inline constexpr unsigned int kFrameRate = 60;
inline constexpr int kShowNormal = 1;

struct Rgba
{
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// True when every channel is within tolerance.
inline bool Near(const Rgba& a, const Rgba& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A rectangle of the frame being drawn, read back from the back buffer. Pixel (0, 0) is the
// bottom-left corner of the viewport, as in OpenGL.
struct Pixels
{
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<unsigned char> data;

    Rgba At(int x, int y) const
    {
        size_t i = (static_cast<size_t>(y - y0) * width + (x - x0)) * 4;
        return {data[i], data[i + 1], data[i + 2], data[i + 3]};
    }
};

inline Pixels ReadPixels(int x, int y, int width, int height)
{
    Pixels pixels{x, y, width, height, std::vector<unsigned char>(size_t(width) * height * 4)};
    // Quads still waiting in the engine's batch belong to the picture.
    NEGfxFlush();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

inline Rgba ReadPixel(int x, int y)
{
    return ReadPixels(x, y, 1, 1).At(x, y);
}

// The frame pixel under a world point, for the camera at (camX, camY) and the current scales.
inline void WorldToPixel(float worldX, float worldY, int* x, int* y, float camX = 0, float camY = 0)
{
    *x = static_cast<int>((worldX - camX) * gNEScreenScaleX + kWidth * gNEScreenScaleX / 2);
    *y = static_cast<int>((worldY - camY) * gNEScreenScaleY + kHeight * gNEScreenScaleY / 2);
}

// A packed 0xAARRGGBB colour.
inline unsigned int Pack(int r, int g, int b, int a)
{
    return (unsigned(a) << 24) | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
}

// A unit square as the sprites build it: y up, v = 0 along the top edge.
inline NEGfxVertexList* UnitQuad(unsigned int color = 0xFFFFFFFF, float u = 1, float v = 1)
{
    NEGfxMeshStart();
    NEGfxTriAdd(-0.5f, -0.5f, color, 0, v, 0.5f, -0.5f, color, u, v, -0.5f, 0.5f, color, 0, 0);
    NEGfxTriAdd(0.5f, -0.5f, color, u, v, 0.5f, 0.5f, color, u, 0, -0.5f, 0.5f, color, 0, 0);
    return NEGfxMeshEnd();
}

// World matrix = translation to (x, y) times a scale to width x height.
inline void PlaceQuad(float x, float y, float width, float height)
{
    NEMtx33 m = {{{width, 0, x}, {0, height, y}, {0, 0, 1}}};
    NEGfxSetTransform(&m);
}

// The engine started as the game starts it, on a window of the game's view size, with its second
// frame begun (so that, as in every frame of the game, no program is bound yet).
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(NESysInit(nullptr, kShowNormal, kWidth, kHeight, 0, kFrameRate, nullptr), 1);
        NEGfxSetBackgroundColor(0, 0, 0);
        NESysFrameStart();
        NESysFrameEnd();
        NESysFrameStart();
    }

    void TearDown() override { NESysExit(); }
};

// The engine started as above with a red unit quad to draw.
class RedQuadTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        quad = UnitQuad(Pack(255, 0, 0, 255));
    }

    void TearDown() override
    {
        NEGfxMeshFree(quad);
        EngineTest::TearDown();
    }

    // Ends the frame begun and begins the next, which picks up a changed window size.
    static void NextFrame()
    {
        NESysFrameEnd();
        NESysFrameStart();
    }

    NEGfxVertexList* quad = nullptr;
};

} // namespace gfxtest
