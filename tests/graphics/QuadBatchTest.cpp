// The engine's quad batch: which quads share a draw call, that the order of drawing is kept, and
// that a batched quad gets the pixels the texture program gives it drawn on its own.

#include "engine/NEQuadBatch.h"
#include "engine/NETestSeam.h"
#include "engine/NETexture.h"
#include "graphics/GfxTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using gfxtest::Rgba;

constexpr float kQuadSize = 64.0f;

NEGfxTexture* SolidTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    const unsigned char pixel[4] = {r, g, b, a};
    return NEGfxTextureLoadFromMemory(pixel, 1, 1);
}

// A quad of kQuadSize centred on (x, y) of the drawing space.
NEGfxTexturedQuad QuadAt(float x, float y, float size = kQuadSize)
{
    NEGfxTexturedQuad quad;
    quad.transform = {{{size, 0, x}, {0, size, y}, {0, 0, 1}}};
    return quad;
}

class QuadBatchTest : public gfxtest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        red = SolidTexture(255, 0, 0, 255);
        green = SolidTexture(0, 255, 0, 255);
        NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
    }

    void TearDown() override
    {
        NETestSetQuadBatching(true);
        NEGfxTextureUnload(red);
        NEGfxTextureUnload(green);
        EngineTest::TearDown();
    }

    // Draws one frame with draw and returns its draw calls.
    template <typename Draw> static int CallsOf(Draw draw)
    {
        NESysFrameEnd();
        NESysFrameStart();
        draw();
        NESysFrameEnd();
        const int calls = NEGfxGetFrameDrawCalls();
        NESysFrameStart();
        return calls;
    }

    // Whether a frame drawn by draw comes out the same unbatched and batched.
    template <typename Draw> static bool SamePictureBothWays(Draw draw)
    {
        gfxtest::Pixels pictures[2];
        for (bool batching : {false, true})
        {
            NETestSetQuadBatching(batching);
            NESysFrameEnd();
            NESysFrameStart();
            draw();
            NEGfxFlush();
            pictures[batching] = gfxtest::ReadPixels(0, 0, gfxtest::kWidth, gfxtest::kHeight);
        }
        NETestSetQuadBatching(true);
        return pictures[0].data == pictures[1].data;
    }

    static Rgba PixelAt(float x, float y)
    {
        int px = 0;
        int py = 0;
        gfxtest::WorldToPixel(x, y, &px, &py);
        NEGfxFlush();
        return gfxtest::ReadPixel(px, py);
    }

    NEGfxTexture* red = nullptr;
    NEGfxTexture* green = nullptr;
};

TEST_F(QuadBatchTest, QuadsThatFollowEachOtherWithOneTextureAndBlendShareACall)
{
    NEGfxTexturedQuad faded = QuadAt(0, 0);
    faded.transparency = 0.5f;
    NEGfxTexturedQuad tinted = QuadAt(0, 0);
    tinted.tint[1] = 0.5f;
    struct Case
    {
        const char* name;
        std::vector<std::pair<char, NEGfxTexturedQuad>> quads;
        int calls;
    };
    // 'r' and 'g' draw a quad of the red or green texture; 'c' changes the blend colour and 'a'
    // switches to additive blending before the quad.
    const Case cases[] = {
        {"one texture", {{'r', QuadAt(0, 0)}, {'r', QuadAt(10, 0)}, {'r', QuadAt(20, 0)}}, 1},
        {"textures taking turns",
         {{'r', QuadAt(0, 0)}, {'g', QuadAt(0, 0)}, {'g', QuadAt(5, 0)}, {'r', QuadAt(0, 0)}},
         3},
        {"opaque, faded and tinted quads of one texture",
         {{'r', QuadAt(0, 0)}, {'r', faded}, {'r', tinted}},
         1},
        {"a blend colour between", {{'r', QuadAt(0, 0)}, {'c', QuadAt(0, 0)}}, 2},
        {"a blend mode between", {{'r', QuadAt(0, 0)}, {'a', QuadAt(0, 0)}}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int calls = CallsOf(
            [&]()
            {
                NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
                NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
                NEGfxSetBlendColor(0, 0, 0, 0);
                for (const auto& [kind, quad] : c.quads)
                {
                    if (kind == 'c')
                    {
                        NEGfxSetBlendColor(0, 0, 1, 0.5f);
                    }
                    if (kind == 'a')
                    {
                        NEGfxSetBlendMode(NE_GFX_BLEND_ADDITIVE);
                    }
                    NEGfxQuadDraw(kind == 'g' ? green : red, quad);
                }
            });
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(QuadBatchTest, ManyQuadsDrawInOneCallAndUnbatchedInOneEach)
{
    constexpr int kQuads = 300;
    auto drawAll = [&]()
    {
        for (int i = 0; i < kQuads; ++i)
        {
            NEGfxQuadDraw(red, QuadAt(static_cast<float>(i % 40) * 10.0f, 0, 8.0f));
        }
    };
    EXPECT_EQ(CallsOf(drawAll), 1);
    NETestSetQuadBatching(false);
    EXPECT_EQ(CallsOf(drawAll), kQuads);
}

TEST_F(QuadBatchTest, OtherDrawsKeepTheirPlaceBetweenBatchedQuads)
{
    NEGfxQuadDraw(red, QuadAt(0, 0));
    // A mesh drawn after the waiting red quad covers it.
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    NEGfxVertexList* greenMesh = gfxtest::UnitQuad(gfxtest::Pack(0, 255, 0, 255));
    gfxtest::PlaceQuad(0, 0, kQuadSize / 2, kQuadSize / 2);
    NEGfxMeshDraw(greenMesh, NE_GFX_TRIANGLES);
    // And a red quad drawn after the mesh lies over its left edge.
    NEGfxQuadDraw(red, QuadAt(-kQuadSize / 4, 0, kQuadSize / 4));
    EXPECT_EQ(PixelAt(kQuadSize / 8, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(-kQuadSize / 4, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(kQuadSize / 2 - 4, kQuadSize / 2 - 4), (Rgba{255, 0, 0, 255}));
    NEGfxMeshFree(greenMesh);
}

TEST_F(QuadBatchTest, BatchedQuadsGetThePixelsOfTheTextureProgram)
{
    // Two texels side by side: opaque blue on the left, half-transparent white on the right.
    const unsigned char texels[8] = {0, 0, 255, 255, 255, 255, 255, 128};
    NEGfxTexture* pair = NEGfxTextureLoadFromMemory(texels, 2, 1);
    struct Case
    {
        const char* name;
        float tint[4];
        float transparency;
        float blend[4];
        float offsetU;
        int blendMode;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1, 1}, 1.0f, {0, 0, 0, 0}, 0.0f, NE_GFX_BLEND_ALPHA},
        {"tinted", {1, 0.5f, 0.25f, 1}, 1.0f, {0, 0, 0, 0}, 0.0f, NE_GFX_BLEND_ALPHA},
        {"faded", {1, 1, 1, 0.5f}, 0.5f, {0, 0, 0, 0}, 0.0f, NE_GFX_BLEND_ALPHA},
        {"blend colour", {1, 1, 1, 1}, 1.0f, {1, 0, 0, 0.75f}, 0.0f, NE_GFX_BLEND_ALPHA},
        {"offset past the edge", {1, 1, 1, 1}, 1.0f, {0, 0, 0, 0}, 1.5f, NE_GFX_BLEND_ALPHA},
        {"additive", {1, 1, 1, 1}, 0.5f, {0, 0, 0, 0}, 0.0f, NE_GFX_BLEND_ADDITIVE},
        {"unblended", {1, 0.5f, 1, 0.5f}, 1.0f, {0, 0, 0, 0}, 0.0f, NE_GFX_BLEND_OFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NEGfxTexturedQuad quad = QuadAt(0, 0);
        std::copy(c.tint, c.tint + 4, quad.tint);
        quad.transparency = c.transparency;
        quad.offsetU = c.offsetU;
        std::vector<Rgba> pictures[2];
        for (bool batching : {false, true})
        {
            NETestSetQuadBatching(batching);
            NEGfxSetBackgroundColor(0.2f, 0.4f, 0.6f);
            NESysFrameEnd();
            NESysFrameStart();
            NEGfxSetBlendMode(c.blendMode);
            NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
            NEGfxSetBlendColor(c.blend[0], c.blend[1], c.blend[2], c.blend[3]);
            NEGfxQuadDraw(pair, quad);
            pictures[batching].push_back(PixelAt(-kQuadSize / 4, 0));
            pictures[batching].push_back(PixelAt(kQuadSize / 4, 0));
        }
        for (size_t i = 0; i < pictures[0].size(); ++i)
        {
            EXPECT_TRUE(gfxtest::Near(pictures[0][i], pictures[1][i], 1))
                << "texel " << i << ": unbatched " << pictures[0][i] << ", batched "
                << pictures[1][i];
        }
    }
    NEGfxSetBlendColor(0, 0, 0, 0);
    NEGfxTextureUnload(pair);
}

TEST_F(QuadBatchTest, OnlyTexturesWithEveryTexelFullyOpaqueCountAsOpaque)
{
    const unsigned char opaque[8] = {10, 20, 30, 255, 40, 50, 60, 255};
    const unsigned char almost[8] = {10, 20, 30, 255, 40, 50, 60, 254};
    NEGfxTexture* textures[] = {NEGfxTextureLoadFromMemory(opaque, 2, 1),
                                NEGfxTextureLoadFromMemory(almost, 2, 1),
                                NEGfxTextureLoad("no/such/image.png")};
    EXPECT_TRUE(textures[0]->opaque);
    EXPECT_FALSE(textures[1]->opaque);
    EXPECT_FALSE(textures[2]->opaque) << "a missing image draws transparent";
    for (NEGfxTexture* texture : textures)
    {
        NEGfxTextureUnload(texture);
    }
}
} // namespace

namespace
{
// A square texture of side texels: opaque green inside a transparent frame of border texels.
NEGfxTexture* FramedTexture(int side, int border)
{
    std::vector<unsigned char> texels(static_cast<size_t>(side) * side * 4, 0);
    for (int y = border; y < side - border; ++y)
    {
        for (int x = border; x < side - border; ++x)
        {
            unsigned char* texel = &texels[(static_cast<size_t>(y) * side + x) * 4];
            texel[1] = 255;
            texel[3] = 255;
        }
    }
    return NEGfxTextureLoadFromMemory(texels.data(), side, side);
}

TEST_F(QuadBatchTest, WhatALaterOpaqueQuadHidesIsLeftOutAndThePictureStaysTheSame)
{
    NEGfxTexture* framed = FramedTexture(64, 4);
    NEGfxTexturedQuad faded = QuadAt(0, 0, 320.0f);
    faded.transparency = 0.5f;
    NEGfxTexturedQuad wholeView = QuadAt(0, 0);
    wholeView.transform = {{{gfxtest::kWidth, 0, 0}, {0, gfxtest::kHeight, 0}, {0, 0, 1}}};
    struct Case
    {
        const char* name;
        NEGfxTexturedQuad underQuad;
        NEGfxTexture* over;
        NEGfxTexturedQuad overQuad;
        // The draw calls: none for a red quad hidden whole, one for each of the four pieces
        // of it round a hidden middle, one when nothing hides it; and one for the quad over it,
        // or five for a framed one (its opaque middle unblended, its frame in four pieces).
        int calls;
    };
    const NEGfxTexturedQuad under = QuadAt(0, 0, 300.0f);
    const Case cases[] = {
        {"an opaque quad over all of it", under, green, QuadAt(0, 0, 320.0f), 1},
        {"an opaque quad over its middle", under, green, QuadAt(0, 0, 200.0f), 5},
        {"opaque inside a transparent frame", under, framed, QuadAt(0, 0, 320.0f), 9},
        {"a faded opaque quad", under, green, faded, 2},
        // What reaches beyond the view is never drawn, so it needs no pieces.
        {"an opaque quad over the whole view", QuadAt(0, 0, 4000.0f), green, wholeView, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto draw = [&]()
        {
            NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
            NEGfxQuadDraw(red, c.underQuad);
            NEGfxQuadDraw(c.over, c.overQuad);
        };
        EXPECT_TRUE(SamePictureBothWays(draw)) << "the pictures differ";
        EXPECT_EQ(CallsOf(draw), c.calls);
    }
    NEGfxTextureUnload(framed);
}

TEST_F(QuadBatchTest, ABlendedQuadDrawsItsOpaqueMiddleApartAndThePictureStaysTheSame)
{
    // A framed quad over a red one that fills the view: where the framed texture is opaque the
    // batch draws it in a piece of its own without blending, and the frame round it blended.
    NEGfxTexture* framed = FramedTexture(64, 4);
    NEGfxTexturedQuad wholeView = QuadAt(0, 0);
    wholeView.transform = {{{gfxtest::kWidth, 0, 0}, {0, gfxtest::kHeight, 0}, {0, 0, 1}}};
    NEGfxTexturedQuad faded = QuadAt(0, 0, 320.0f);
    faded.transparency = 0.5f;
    NEGfxTexturedQuad tinted = QuadAt(0, 0, 320.0f);
    tinted.tint[0] = 0.5f;
    struct Case
    {
        const char* name;
        NEGfxTexturedQuad quad;
        int blendMode;
        // The red quad in four pieces round the framed one's opaque middle, or whole; the framed
        // one in its opaque middle and four pieces of frame, or whole.
        int calls;
    };
    const Case cases[] = {
        {"at full opacity", QuadAt(0, 0, 320.0f), NE_GFX_BLEND_ALPHA, 4 + 5},
        {"tinted at full opacity", tinted, NE_GFX_BLEND_ALPHA, 4 + 5},
        {"faded", faded, NE_GFX_BLEND_ALPHA, 1 + 1},
        {"added to what lies under it", QuadAt(0, 0, 320.0f), NE_GFX_BLEND_ADDITIVE, 1 + 1},
        {"too small to be worth cutting", QuadAt(0, 0, 100.0f), NE_GFX_BLEND_ALPHA, 1 + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto draw = [&]()
        {
            NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
            NEGfxQuadDraw(red, wholeView);
            NEGfxSetBlendMode(c.blendMode);
            NEGfxQuadDraw(framed, c.quad);
            NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
        };
        EXPECT_TRUE(SamePictureBothWays(draw)) << "the pictures differ";
        EXPECT_EQ(CallsOf(draw), c.calls);
    }
    NEGfxTextureUnload(framed);
}

TEST_F(QuadBatchTest, AFrameScissorBoxStillClipsWhatFollowsACutQuad)
{
    // The frame draws only inside a scissor box of its own (as an unpresented frame does with
    // an empty one), here one over the right of the middle. A red quad is cut round a green
    // one over its middle, and a smaller red quad of another run follows: both reach left of
    // the box.
    const int box[4] = {gfxtest::kWidth / 2, gfxtest::kHeight / 2 - 100, 200, 200};
    gfxtest::Pixels pictures[2];
    for (bool batching : {false, true})
    {
        NETestSetQuadBatching(batching);
        NESysFrameEnd();
        NESysFrameStart();
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
        NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
        NEGfxQuadDraw(red, QuadAt(0, 0, 300.0f));
        NEGfxQuadDraw(green, QuadAt(0, 0, 200.0f));
        NEGfxQuadDraw(red, QuadAt(0, 0, 100.0f));
        pictures[batching] = gfxtest::ReadPixels(0, 0, gfxtest::kWidth, gfxtest::kHeight);
        glDisable(GL_SCISSOR_TEST);
    }
    const gfxtest::Pixels& batched = pictures[1];
    int touchedOutside = 0;
    for (int y = 0; y < gfxtest::kHeight; ++y)
    {
        for (int x = 0; x < gfxtest::kWidth; ++x)
        {
            const bool inside =
                x >= box[0] && x < box[0] + box[2] && y >= box[1] && y < box[1] + box[3];
            touchedOutside += !inside && batched.At(x, y) != Rgba{0, 0, 0, 255};
        }
    }
    EXPECT_EQ(touchedOutside, 0) << "pixels drawn outside the frame's box";
    EXPECT_TRUE(pictures[0].data == pictures[1].data) << "the pictures differ";
    // Inside the box all three quads show.
    EXPECT_EQ(batched.At(box[0] + 10, box[1] + 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(batched.At(box[0] + 75, box[1] + 100), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(batched.At(box[0] + 125, box[1] + 100), (Rgba{255, 0, 0, 255}));
}

// Whether every texel that a box of texture coordinates reaches, and each texel next to one,
// is opaque in a framed texture.
bool OnlyOpaqueAround(const NEGfxTextureBox& box, int side, int border)
{
    const int x0 = static_cast<int>(box.u0 * static_cast<float>(side)) - 1;
    const int y0 = static_cast<int>(box.v0 * static_cast<float>(side)) - 1;
    const int x1 = static_cast<int>(std::ceil(box.u1 * static_cast<float>(side))) + 1;
    const int y1 = static_cast<int>(std::ceil(box.v1 * static_cast<float>(side))) + 1;
    return x0 >= border && y0 >= border && x1 <= side - border && y1 <= side - border;
}

TEST_F(QuadBatchTest, OpaqueAreasLieWhereTexelsAndTheirNeighboursAreOpaque)
{
    struct Case
    {
        const char* name;
        int side;
        int border;
        // How much of the texture its opaque areas cover at the least.
        float minCover;
    };
    const Case cases[] = {
        {"opaque throughout", 64, 0, 1.0f},
        {"a thin transparent frame", 128, 1, 0.5f},
        {"a wide transparent frame", 128, 40, 0.02f},
        {"transparent throughout", 64, 32, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NEGfxTexture* texture = FramedTexture(c.side, c.border);
        float cover = 0.0f;
        for (int i = 0; i < texture->opaqueAreaCount; ++i)
        {
            const NEGfxTextureBox& box = texture->opaqueAreas[i];
            if (c.border > 0)
            {
                EXPECT_TRUE(OnlyOpaqueAround(box, c.side, c.border)) << "box " << i;
            }
            cover += (box.u1 - box.u0) * (box.v1 - box.v0);
        }
        EXPECT_GE(cover, c.minCover);
        EXPECT_LE(cover, 1.0f);
        if (c.minCover == 0.0f)
        {
            EXPECT_EQ(texture->opaqueAreaCount, 0);
        }
        NEGfxTextureUnload(texture);
    }
}
} // namespace
