// Fonts: face mapping, text placement, colour, size, culling and the state around a print.

#include "graphics/GfxTestSupport.h"

#include "engine/NEFont.h"
#include "engine/NETexture.h"

#include <climits>
#include <string>

using namespace gfxtest;

namespace
{

// The bounding box of the pixels that differ from the black background.
struct Ink
{
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    int count = 0;

    int Height() const { return maxY - minY + 1; }
};

Ink FindInk(const Pixels& pixels)
{
    Ink ink;
    for (int y = pixels.y0; y < pixels.y0 + pixels.height; ++y)
    {
        for (int x = pixels.x0; x < pixels.x0 + pixels.width; ++x)
        {
            Rgba c = pixels.At(x, y);
            if (c.r + c.g + c.b == 0)
            {
                continue;
            }
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            ++ink.count;
        }
    }
    return ink;
}

class FontTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // As a text component draws: blending by opacity, the texture program, white tint.
        NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        NEGfxSetTintColor(1, 1, 1, 1);
        NEGfxSetTransparency(1);
    }

    void TearDown() override
    {
        for (NEGfxFont font : fonts)
        {
            NEGfxDestroyFont(font);
        }
        EngineTest::TearDown();
    }

    NEGfxFont Font(const char* face, int height, bool bold = false, bool italic = false)
    {
        NEGfxFont font = NEGfxCreateFont(face, height, bold, italic);
        EXPECT_NE(font, 0u) << face;
        fonts.push_back(font);
        return font;
    }

    // The ink of one print on a fresh frame.
    Ink PrintInk(NEGfxFont font, const std::string& text, int x, int y)
    {
        NESysFrameStart();
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        NEGfxPrint(font, text.c_str(), x, y, 1, 1, 1);
        Ink ink = FindInk(ReadPixels(0, 0, ScaledWidth(), ScaledHeight()));
        NESysFrameEnd();
        return ink;
    }

    static int ScaledWidth() { return int(kWidth * gNEScreenScaleX); }
    static int ScaledHeight() { return int(kHeight * gNEScreenScaleY); }

    std::vector<NEGfxFont> fonts;
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;
};

TEST_F(FontTest, GameFacesMapToInstalledLookAlikes)
{
    struct FaceCase
    {
        const char* requested;
        bool bold;
        const char* family;
    };
    const FaceCase cases[] = {
        {"Gill Sans MT", false, "Gillius ADF"},
        {"Gill Sans MT", true, "Gillius ADF"},
        {"Courier New", false, "Liberation Mono"},
        {"Liberation Mono", false, "Liberation Mono"},
    };
    for (const FaceCase& c : cases)
    {
        EXPECT_STREQ(NEGfxFontFamily(Font(c.requested, 20, c.bold)), c.family) << c.requested;
    }
    for (const FaceCase& c : cases)
    {
        EXPECT_FALSE(NEGfxFontIsSubstitute(Font(c.requested, 20, c.bold))) << c.requested;
    }
    // An unknown face still gives a usable font, and says that it stands in for another.
    NEGfxFont fallback = Font("No Such Face At All", 20);
    EXPECT_STRNE(NEGfxFontFamily(fallback), "");
    EXPECT_TRUE(NEGfxFontIsSubstitute(fallback));
    EXPECT_GT(PrintInk(fallback, "Hello", 0, 0).count, 0);
}

TEST_F(FontTest, TextIsDrawnInItsColourWithItsBaselineAtThePosition)
{
    NEGfxFont font = Font("Gill Sans MT", 40);
    NEGfxPrint(font, "HHHH", -100, 50, 0.25f, 1.0f, 0.25f);
    Pixels frame = ReadPixels(0, 0, kWidth, kHeight);
    Ink ink = FindInk(frame);
    ASSERT_GT(ink.count, 0);
    // The pen starts at x = -100 and the letters stand on the baseline y = 50.
    EXPECT_GE(ink.minX, cx - 100);
    EXPECT_LE(ink.minX, cx - 100 + 8);
    EXPECT_NEAR(ink.minY, cy + 50, 1);
    // Capital H stands about 0.7 em tall.
    EXPECT_GT(ink.Height(), 40 * 0.55);
    EXPECT_LT(ink.Height(), 40 * 0.85);

    // Fully covered pixels are exactly the colour; edges are the colour at less opacity.
    int solid = 0;
    for (int y = ink.minY; y <= ink.maxY; ++y)
    {
        for (int x = ink.minX; x <= ink.maxX; ++x)
        {
            Rgba c = frame.At(x, y);
            EXPECT_LE(c.r, c.g);
            EXPECT_NEAR(c.r, c.b, 1);
            if (c.g == 255)
            {
                EXPECT_EQ(c, (Rgba{64, 255, 64, 255}));
                ++solid;
            }
        }
    }
    EXPECT_GT(solid, 100);
}

TEST_F(FontTest, HeightFollowsTheRequestedPixelSize)
{
    int small = PrintInk(Font("Gill Sans MT", 20), "H", 0, 0).Height();
    int large = PrintInk(Font("Gill Sans MT", 60), "H", 0, 0).Height();
    EXPECT_NEAR(double(large) / small, 3.0, 0.25);
}

TEST_F(FontTest, FullscreenScalesTheTextWithTheWorld)
{
    NEGfxFont font = Font("Gill Sans MT", 40);
    Ink windowed = PrintInk(font, "HHHH", -100, 50);
    ASSERT_EQ(NEToogleFullScreen(true), 1);
    Ink fullscreen = PrintInk(font, "HHHH", -100, 50);
    // The anchor is scaled with the world, 960 - 1.5 x 100 and 540 + 1.5 x 50, and the glyphs
    // are rasterised 1.5 times as large, not stretched.
    EXPECT_NEAR(fullscreen.minX - 810, (windowed.minX - (cx - 100)) * 1.5, 1.5);
    EXPECT_NEAR(fullscreen.minY, 615, 1);
    EXPECT_NEAR(fullscreen.Height(), windowed.Height() * 1.5, 1.5);
    EXPECT_NEAR(fullscreen.maxX - fullscreen.minX, (windowed.maxX - windowed.minX) * 1.5, 2);
    // Back in the window the glyphs are made at their own size again.
    ASSERT_EQ(NEToogleFullScreen(false), 1);
    Ink again = PrintInk(font, "HHHH", -100, 50);
    EXPECT_EQ(again.Height(), windowed.Height());
    EXPECT_EQ(again.minX, windowed.minX);
    EXPECT_EQ(again.maxX, windowed.maxX);
}

TEST_F(FontTest, MeasureMatchesTheDrawnInkAtEveryScale)
{
    struct Line
    {
        const char* face;
        int size;
        bool bold;
        const char* text;
    };
    const Line lines[] = {
        {"Gill Sans MT", 32, true, "How To Play"},
        {"Gill Sans MT", 16, false, "Are you sure?"},
        {"Gill Sans MT", 48, true, "Unmute Sound"},
        {"Courier New", 14, false, "gap at 1.5x"},
    };
    for (const Line& line : lines)
    {
        NEGfxFont font = Font(line.face, line.size, line.bold);
        for (bool fullscreen : {false, true})
        {
            SCOPED_TRACE(std::string(line.text) + (fullscreen ? " fullscreen" : " windowed"));
            ASSERT_EQ(NEToogleFullScreen(fullscreen), 1);
            const float sx = gNEScreenScaleX;
            const float sy = gNEScreenScaleY;
            // The pen starts at x = -200 and the baseline is y = 0, the middle of the frame.
            Ink ink = PrintInk(font, line.text, -200, 0);
            NEGfxTextExtent extent = NEGfxMeasureText(font, line.text);
            const float penX = (640 - 200) * sx;
            const float baseY = 360 * sy;
            EXPECT_NEAR(penX + extent.inkLeft * sx, ink.minX, 1);
            EXPECT_NEAR(penX + extent.inkRight * sx, ink.maxX + 1, 1);
            EXPECT_NEAR(baseY + extent.inkTop * sy, ink.maxY + 1, 1);
            EXPECT_NEAR(baseY + extent.inkBottom * sy, ink.minY, 1);
            EXPECT_GT(extent.advance, extent.inkRight - 2);
        }
        // In window pixels the measure hardly depends on the scale it was rasterised at.
        ASSERT_EQ(NEToogleFullScreen(false), 1);
        NEGfxTextExtent windowed = NEGfxMeasureText(font, line.text);
        ASSERT_EQ(NEToogleFullScreen(true), 1);
        NEGfxTextExtent fullscreen = NEGfxMeasureText(font, line.text);
        EXPECT_NEAR(fullscreen.advance, windowed.advance, 0.5);
        EXPECT_NEAR(fullscreen.inkLeft + fullscreen.inkRight, windowed.inkLeft + windowed.inkRight,
                    1.5);
    }
}

TEST_F(FontTest, MeasureOfLinesWithoutInk)
{
    NEGfxFont font = Font("Gill Sans MT", 32);
    NEGfxTextExtent space = NEGfxMeasureText(font, " ");
    EXPECT_GT(space.advance, 4.0f);
    EXPECT_EQ(space.inkRight, space.inkLeft);
    EXPECT_FLOAT_EQ(NEGfxMeasureText(font, "   ").advance, 3 * space.advance);
    for (NEGfxTextExtent empty :
         {NEGfxMeasureText(font, ""), NEGfxMeasureText(font, nullptr), NEGfxMeasureText(0, "Hi")})
    {
        EXPECT_EQ(empty.advance, 0.0f);
        EXPECT_EQ(empty.inkLeft, 0.0f);
        EXPECT_EQ(empty.inkRight, 0.0f);
        EXPECT_EQ(empty.inkTop, 0.0f);
        EXPECT_EQ(empty.inkBottom, 0.0f);
    }
    // A leading space moves the ink by its advance.
    EXPECT_NEAR(NEGfxMeasureText(font, " H").inkLeft,
                NEGfxMeasureText(font, "H").inkLeft + space.advance, 0.5);
}

TEST_F(FontTest, TextAnchoredUpToAWindowLeftOfTheViewStillShows)
{
    NEGfxFont font = Font("Courier New", 32);
    std::string line(255, 'M'); // about 19 pixels a letter: far wider than two windows
    // Anchored 100 pixels left of the view: the part that reaches in is drawn.
    Ink near = PrintInk(font, line, -640 - 100, 0);
    EXPECT_EQ(near.minX, 0);
    EXPECT_GT(near.maxX, 600);
    // The furthest anchor still drawn, and the first one culled.
    EXPECT_GT(PrintInk(font, line, -1919, 0).count, 0);
    EXPECT_EQ(PrintInk(font, line, -1920, 0).count, 0);
}

TEST_F(FontTest, TextAnchoredAboveTheViewIsCulled)
{
    NEGfxFont font = Font("Courier New", 32);
    // On the top row the descenders still reach into the view; one row higher nothing is drawn.
    EXPECT_GT(PrintInk(font, "gggg", 0, 359).count, 0);
    EXPECT_EQ(PrintInk(font, "gggg", 0, 360).count, 0);
    EXPECT_EQ(PrintInk(font, "HHHH", 640, 0).count, 0);
    EXPECT_GT(PrintInk(font, "HHHH", 600, 0).count, 0);
}

TEST_F(FontTest, CameraMovesTheTextWithTheWorld)
{
    NEGfxFont font = Font("Gill Sans MT", 40);
    Ink still = PrintInk(font, "HH", 0, 0);
    NEGfxSetCamPosition(100, -50);
    Ink moved = PrintInk(font, "HH", 0, 0);
    EXPECT_EQ(moved.minX, still.minX - 100);
    EXPECT_EQ(moved.minY, still.minY + 50);
}

TEST_F(FontTest, AtMost255CharactersAreDrawn)
{
    NEGfxFont font = Font("Courier New", 8); // about 5 pixels a letter
    auto frame = [&](int length)
    {
        NESysFrameStart();
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        NEGfxPrint(font, std::string(size_t(length), 'M').c_str(), -640, 0, 1, 1, 1);
        std::vector<unsigned char> data = ReadPixels(0, 0, kWidth, kHeight).data;
        NESysFrameEnd();
        return data;
    };
    std::vector<unsigned char> limit = frame(255);
    EXPECT_EQ(frame(300), limit);
    EXPECT_NE(frame(254), limit);
}

TEST_F(FontTest, BoldAddsInkAndItalicLeansRight)
{
    Ink regular = PrintInk(Font("Gill Sans MT", 48), "lllll", 0, 0);
    Ink bold = PrintInk(Font("Gill Sans MT", 48, true), "lllll", 0, 0);
    EXPECT_GT(bold.count, regular.count * 1.1);

    // The top of an italic l stands further right than its foot.
    NEGfxFont italic = Font("Gill Sans MT", 48, false, true);
    NESysFrameStart();
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    NEGfxPrint(italic, "l", 0, 0, 1, 1, 1);
    Pixels frame = ReadPixels(0, 0, kWidth, kHeight);
    Ink ink = FindInk(frame);
    ASSERT_GT(ink.count, 0);
    auto rowCentre = [&](int y)
    {
        double sum = 0, weight = 0;
        for (int x = ink.minX; x <= ink.maxX; ++x)
        {
            sum += x * frame.At(x, y).g;
            weight += frame.At(x, y).g;
        }
        return sum / weight;
    };
    EXPECT_GT(rowCentre(ink.maxY - 2) - rowCentre(ink.minY + 2), 4.0);
}

TEST_F(FontTest, StylesMissingFromAFamilyAreSynthesised)
{
    // This family has bold and italic faces, but no bold italic one.
    const char* family = "Linux Biolinum O";
    Ink italic = PrintInk(Font(family, 48, false, true), "lllll", 0, 0);
    Ink boldItalic = PrintInk(Font(family, 48, true, true), "lllll", 0, 0);
    EXPECT_GT(boldItalic.count, italic.count * 1.1);
    // Its leaning strokes make the line wider than the upright bold one.
    Ink bold = PrintInk(Font(family, 48, true, false), "lllll", 0, 0);
    EXPECT_GT(boldItalic.maxX - boldItalic.minX, bold.maxX - bold.minX);
}

TEST_F(FontTest, TintOpacityFadesText)
{
    NEGfxFont font = Font("Gill Sans MT", 40);
    NEGfxSetTintColor(1, 1, 1, 0.5f);
    NEGfxPrint(font, "HHHH", 0, 0, 0, 1, 0);
    Pixels frame = ReadPixels(0, 0, kWidth, kHeight);
    int brightest = 0;
    for (size_t i = 1; i < frame.data.size(); i += 4)
    {
        brightest = std::max(brightest, int(frame.data[i]));
    }
    EXPECT_NEAR(brightest, 128, 1);
}

TEST_F(FontTest, PrintRestoresTheRenderState)
{
    const unsigned char texel[] = {0, 0, 255, 255};
    NEGfxTexture* texture = NEGfxTextureLoadFromMemory(texel, 1, 1);
    NEGfxVertexList* quad = UnitQuad(Pack(255, 0, 0, 255));
    NEGfxFont font = Font("Gill Sans MT", 30);
    auto drawBoth = [&]()
    {
        NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
        PlaceQuad(-200, 0, 50, 50);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
        NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
        PlaceQuad(200, 0, 50, 50);
        NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
        Rgba pair[2] = {ReadPixel(cx - 200, cy), ReadPixel(cx + 200, cy)};
        return std::pair{pair[0], pair[1]};
    };
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    NEGfxTextureSet(texture, 0.5f, 0);
    NEGfxSetTintColor(0.5f, 1, 1, 1);
    NEGfxSetBlendMode(NE_GFX_BLEND_OFF);
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    NEGfxSetBlendColor(0, 1, 0, 0.5f);
    auto before = drawBoth();

    NEGfxPrint(font, "Restored", -600, 300, 1, 1, 0);

    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), *texture->textureName);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(drawBoth(), before);
    EXPECT_EQ(before.first, (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(before.second, (Rgba{128, 128, 0, 255}));
    GLint after = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &after);
    EXPECT_EQ(after, program);

    NEGfxMeshFree(quad);
    NEGfxTextureUnload(texture);
}

TEST_F(FontTest, ReleasedFontsAndNullTextDrawNothing)
{
    NEGfxFont font = NEGfxCreateFont("Gill Sans MT", 30, false, false);
    NEGfxPrint(font, nullptr, 0, 0, 1, 1, 1);
    EXPECT_EQ(FindInk(ReadPixels(0, 0, kWidth, kHeight)).count, 0);
    NEGfxDestroyFont(font);
    NEGfxDestroyFont(font);
    NEGfxDestroyFont(0);
    EXPECT_STREQ(NEGfxFontFamily(font), "");
    EXPECT_EQ(PrintInk(font, "Gone", 0, 0).count, 0);
    // Handles of released fonts are not handed out again.
    NEGfxFont next = Font("Gill Sans MT", 30);
    EXPECT_NE(next, font);
}

} // namespace
