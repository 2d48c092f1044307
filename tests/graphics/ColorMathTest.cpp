// The colour formulas of the two programs: blend colour mixed in by its fourth component,
// tint multiplying, transparency scaling only the opacity.

#include "graphics/GfxTestSupport.h"

#include "engine/NETexture.h"

using namespace gfxtest;

namespace
{

// The vertex colour and texel every case starts from: (51, 102, 153) at opacity 128.
constexpr unsigned char kSource[4] = {51, 102, 153, 128};

// One row of the table: the uniform values in red, green, blue, opacity order, and the centre
// pixel they should give in steps of 0 to 255.
struct ColorCase
{
    const char* name;
    float blend[4];
    float tint[4];
    float transparency;
    Rgba expected;
};

// The blend is a mix: half blue turns red 51 into 25.5, stored as 26, and blue 153 into (153 +
// 255) / 2 = 204. The last row fixes the order: a full white blend gives 255 in each colour, and
// the tint then gives 128, 64, 255. Tinting first would leave plain white.
const ColorCase kCases[] = {
    {"no blend, no tint", {0, 0, 0, 0}, {1, 1, 1, 1}, 1, {51, 102, 153, 128}},
    {"full red blend keeps opacity", {1, 0, 0, 1}, {1, 1, 1, 1}, 1, {255, 0, 0, 128}},
    {"half blue blend", {0, 0, 1, 0.5f}, {1, 1, 1, 1}, 1, {26, 51, 204, 128}},
    {"tint halves red and opacity", {0, 0, 0, 0}, {0.5f, 1, 1, 0.5f}, 1, {26, 102, 153, 64}},
    {"transparency scales only opacity", {0, 0, 0, 0}, {1, 1, 1, 1}, 0.5f, {51, 102, 153, 64}},
    {"tint and transparency multiply", {0, 0, 0, 0}, {1, 1, 1, 0.5f}, 0.5f, {51, 102, 153, 32}},
    {"blend then tint", {1, 1, 1, 1}, {0.5f, 0.25f, 1, 1}, 1, {128, 64, 255, 128}},
};

class ColorMathTest : public EngineTest
{
protected:
    // Draws a 100x100 quad at the centre with blending off (so the opacity lands in the frame)
    // and returns the centre pixel.
    Rgba DrawCase(int mode, const ColorCase& c)
    {
        NEGfxSetBlendMode(NE_GFX_BLEND_OFF);
        // The mode comes before the setters because each program keeps its own uniforms; values
        // set earlier would go to whichever program was current then.
        NEGfxSetRenderMode(mode);
        NEGfxSetBlendColor(c.blend[0], c.blend[1], c.blend[2], c.blend[3]);
        NEGfxSetTintColor(c.tint[0], c.tint[1], c.tint[2], c.tint[3]);
        NEGfxSetTransparency(c.transparency);
        PlaceQuad(0, 0, 100, 100);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
        return ReadPixel(kWidth / 2, kHeight / 2);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        quad = UnitQuad(Pack(kSource[0], kSource[1], kSource[2], kSource[3]));
        // The texel equals the vertex colour, so both programs can share one table. A texture
        // program that also multiplied by the vertex colour would give red 51 * 51 / 255 = 10, not
        // 51.
        texel = NEGfxTextureLoadFromMemory(kSource, 1, 1);
    }

    void TearDown() override
    {
        NEGfxMeshFree(quad);
        NEGfxTextureUnload(texel);
        EngineTest::TearDown();
    }

    NEGfxVertexList* quad = nullptr;
    NEGfxTexture* texel = nullptr;
};

TEST_F(ColorMathTest, ColorProgramAppliesBlendTintAndTransparency)
{
    for (const ColorCase& c : kCases)
    {
        EXPECT_TRUE(Near(DrawCase(NE_GFX_RENDER_COLOR, c), c.expected, 1)) << c.name;
    }
}

TEST_F(ColorMathTest, TextureProgramAppliesBlendTintAndTransparency)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    // DrawCase sets no texture, so this one has to last through all the rows.
    NEGfxTextureSet(texel, 0, 0);
    for (const ColorCase& c : kCases)
    {
        EXPECT_TRUE(Near(DrawCase(NE_GFX_RENDER_TEXTURE, c), c.expected, 1)) << c.name;
    }
}

TEST_F(ColorMathTest, UniformsStayWithTheProgramTheyWereSetIn)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    NEGfxTextureSet(texel, 0, 0);
    NEGfxSetBlendColor(1, 0, 0, 1);
    // The colour program never saw the red blend colour.
    EXPECT_EQ(DrawCase(NE_GFX_RENDER_COLOR, kCases[0]), kCases[0].expected);
}

TEST_F(ColorMathTest, SettersWithoutAProgramChangeNothing)
{
    NEGfxSetRenderMode(NE_GFX_RENDER_NONE);
    NEGfxSetTintColor(0, 0, 0, 0);
    NEGfxSetBlendColor(1, 0, 0, 1);
    NEGfxSetTransparency(0);
    // OpenGL raises an error when a uniform is set with no program bound, so a clean queue shows
    // that the setters held back.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    for (int mode : {NE_GFX_RENDER_COLOR, NE_GFX_RENDER_TEXTURE})
    {
        // No uniforms are set in this loop. The source colour comes out unchanged only if both
        // programs still hold their starting values: no blend, white tint, full transparency
        // factor.
        NEGfxSetRenderMode(mode);
        NEGfxTextureSet(texel, 0, 0);
        NEGfxSetBlendMode(NE_GFX_BLEND_OFF);
        PlaceQuad(0, 0, 100, 100);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
        EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), (Rgba{51, 102, 153, 128})) << mode;
    }
}

TEST_F(ColorMathTest, BlendModesCombineWithTheFrame)
{
    struct BlendCase
    {
        int mode;
        Rgba expected; // over a background of (0, 0, 200), drawing (51, 102, 153) at 128
    };
    // Opacity 128 weighs about 0.502. Alpha blending gives blue 153 * 0.502 + 200 * 0.498 = 176;
    // additive keeps the whole background, 77 + 200, which is capped at 255.
    const BlendCase cases[] = {
        {NE_GFX_BLEND_OFF, {51, 102, 153, 128}},
        {NE_GFX_BLEND_ALPHA, {26, 51, 176, -1}},
        {NE_GFX_BLEND_ADDITIVE, {26, 51, 255, -1}},
    };
    for (const BlendCase& c : cases)
    {
        NEGfxSetBackgroundColor(0, 0, 200.0f / 255.0f);
        NESysFrameStart();
        NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
        NEGfxSetBlendMode(c.mode);
        PlaceQuad(0, 0, 100, 100);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
        Rgba pixel = ReadPixel(kWidth / 2, kHeight / 2);
        Rgba expected = c.expected;
        // A negative opacity in the table means "not checked": copying the pixel's own value makes
        // that channel match.
        if (expected.a < 0)
        {
            expected.a = pixel.a; // the frame's own opacity depends on the blend of alpha
        }
        EXPECT_TRUE(Near(pixel, expected, 1)) << "mode " << c.mode << " got " << pixel;
        NESysFrameEnd();
    }
}

TEST_F(ColorMathTest, UnknownBlendModeKeepsTheCurrentOne)
{
    NEGfxSetBlendMode(NE_GFX_BLEND_ADDITIVE);
    NEGfxSetBlendMode(7);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    // A destination factor of one marks additive blending, so mode 7 neither turned blending off
    // nor replaced the factors.
    EXPECT_EQ(destination, GL_ONE);
}

} // namespace
