/*
 * Checks text drawing and font handling against the running game. Placement, centring and outline
 * are judged from pixels read back after a draw, with tolerances for the space beside a glyph and
 * for its soft edges. Font ownership is followed through the family name of a handle, which turns
 * empty once the font is destroyed. The remaining tests compare measured widths and count lines in
 * the game's log.
 */
#include "entity/Text.h"
#include "core/GameConstants.h"
#include "drawables/DrawablesTest.h"
#include "entity/Entity.h"
#include "support/DrawnPixels.h"

#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

namespace
{
class TextTest : public DrawablesTest
{
};

TEST_F(TextTest, OffsetIsTheTopLeftOfTheLineWithAndWithoutZoom)
{
    // "MMMM" has neither ascenders above the capitals nor descenders: its glyphs sit in the
    // size-pixel band above the baseline, which the text places size pixels below the offset.
    struct Case
    {
        bool ignoreZoom;
        float zoom;
        // Zoom moves the offset towards the window centre but leaves the glyph size alone. At 0.5
        // the offset (0, 0) goes to (320, 180), and the baseline lies a full 40 pixels below that,
        // at 220, not 20 pixels below.
        int left, baseline;
    };
    const Case cases[] = {
        {true, 0.5f, 0, 40},
        {false, 1.0f, 0, 40},
        {false, 0.5f, 320, 220},
    };
    Text text;
    text.SetFont(40, false, false, kInterfaceFont);
    text.text = "MMMM";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ignoreZoom << " " << c.zoom);
        text.ignoreZoom = c.ignoreZoom;
        app->zoomX = c.zoom;
        app->zoomY = c.zoom;
        BeginFrame();
        text.Draw();
        const LitArea area = EndFrame();
        ASSERT_FALSE(area.Empty());
        EXPECT_GE(area.left, c.left);
        // The first glyph may start a few pixels right of the pen position, so the left edge gets
        // a range and not an exact value.
        EXPECT_LE(area.left, c.left + 8);
        // The baseline is the edge below the last inked row, hence the - 1: for a baseline at 40
        // that row is 39.
        EXPECT_NEAR(area.bottom, c.baseline - 1, 2);
        EXPECT_GE(area.top, c.baseline - 40);
    }
}

TEST_F(TextTest, AttachedTextAddsTheOwnerPosition)
{
    Text text;
    text.SetFont(30, true, false, kInterfaceFont);
    text.text = "MM";
    text.offset = {100.0f, 50.0f};
    Entity owner;
    owner.position = {200.0f, 300.0f};
    owner.SetGraphics(&text);
    BeginFrame();
    owner.Draw();
    const LitArea area = EndFrame();
    ASSERT_FALSE(area.Empty());
    // Owner and offset add up to (300, 350); the size of 30 then puts the baseline at 380 and the
    // last inked row at 379.
    EXPECT_GE(area.left, 300);
    EXPECT_LE(area.left, 308);
    EXPECT_NEAR(area.bottom, 350 + 30 - 1, 2);
}

TEST_F(TextTest, SetFontMakesTheTextAlwaysDrawnAndWhite)
{
    Text text;
    text.color = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_FALSE(text.ignoreCulling);
    text.SetFont(20, false, true, "Courier New");
    EXPECT_TRUE(text.fontCreated);
    EXPECT_TRUE(text.ignoreCulling);
    // Green tells the two colours apart: it was 0 in the red set above and is 1 in white, while
    // red is 1 in both.
    EXPECT_FLOAT_EQ(text.color.g, 1.0f);
    EXPECT_EQ(text.size, 20);
    EXPECT_TRUE(text.italic);
    EXPECT_EQ(text.font, "Courier New");
}

TEST_F(TextTest, ReplacingTheFontDestroysThePreviousOne)
{
    Text text;
    text.SetFont(20, false, false, kInterfaceFont);
    const NEGfxFont first = text.fontHandle;
    // The handle must name a family while its font is alive, or the empty name expected after the
    // replacement would prove nothing.
    ASSERT_STRNE(NEGfxFontFamily(first), "");
    text.SetFont(24, true, false, kInterfaceFont);
    const NEGfxFont second = text.fontHandle;
    EXPECT_STREQ(NEGfxFontFamily(first), "") << "the first font is gone";
    ASSERT_STRNE(NEGfxFontFamily(second), "");
    text.SetFont(28, false, false, "Courier New");
    EXPECT_STREQ(NEGfxFontFamily(second), "") << "the second font is gone";
    EXPECT_STRNE(NEGfxFontFamily(text.fontHandle), "");
}

TEST_F(TextTest, CopiesKeepTheFontUntilTheLastOneLetsGo)
{
    // Held by pointers so that the test decides when each of the two texts is destroyed.
    auto original = std::make_unique<Text>();
    original->SetFont(20, false, false, kInterfaceFont);
    const NEGfxFont font = original->fontHandle;
    auto copy = std::make_unique<Text>(*original);

    // The original lets go of the shared font here by taking another one; its destruction below
    // then releases only that second font.
    original->SetFont(30, false, false, kInterfaceFont);
    EXPECT_STRNE(NEGfxFontFamily(font), "") << "the copy still uses the first font";
    original.reset();
    EXPECT_STRNE(NEGfxFontFamily(font), "");
    EXPECT_EQ(copy->fontHandle, font);
    copy.reset();
    EXPECT_STREQ(NEGfxFontFamily(font), "") << "released with the last copy";
}
} // namespace

TEST_F(TextTest, CentringPutsTheInkInTheMiddleOfThePoint)
{
    // Lines of every shape: descenders, a lone narrow letter, leading and trailing spaces
    // (which move the pen but carry no ink), sizes from the HUD's to the quit question's.
    struct Case
    {
        int size;
        const char* line;
        float x, y;
    };
    const Case cases[] = {
        {48, "Are you sure?", 640.0f, 360.0f},
        {24, "Press F to explore this island", 640.0f, 540.0f},
        {14, "jig", 200.0f, 100.0f},
        {32, "  l  ", 900.0f, 600.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        Text text;
        text.SetFont(c.size, true, false, kInterfaceFont);
        text.text = c.line;
        // An arbitrary height that CentreOnX has to leave alone; CentreOn then replaces it.
        text.offset.y = 17.0f;
        text.CentreOnX(c.x);
        EXPECT_FLOAT_EQ(text.offset.y, 17.0f) << "centring across keeps the height";
        text.CentreOn(c.x, c.y);
        BeginFrame();
        text.Draw();
        const LitArea area = EndFrame();
        ASSERT_FALSE(area.Empty());
        // Both edges are inclusive, so 1 is added before halving: ink on columns 630 to 649 has
        // its middle at (630 + 649 + 1) / 2 = 640.
        EXPECT_NEAR((area.left + area.right + 1) / 2.0, c.x, 1.5);
        EXPECT_NEAR((area.top + area.bottom + 1) / 2.0, c.y, 1.5);
    }
}

TEST_F(TextTest, AnOutlinedLineIsRimmedDarkOnAnyGroundAndFadesWithTheLine)
{
    // The messages that were hard to read, on the grounds they stood on.
    struct Case
    {
        const char* line;
        Color colour;
        Color ground;
    };
    const Case cases[] = {
        {"Enemy's turn!", {1.0f, 1.0f, 1.0f, 1.0f}, {0.93f, 0.86f, 0.66f, 1.0f}},
        {"+20 hunger!", {0.25f, 1.0f, 0.25f, 1.0f}, {0.35f, 0.7f, 0.3f, 1.0f}},
        {"+1 ship health!", {0.5f, 0.75f, 1.0f, 1.0f}, {0.25f, 0.55f, 0.8f, 1.0f}},
    };
    // Counts the dark pixels (channels summing below kDarkSum, darker than any of the grounds
    // and lines) and those of the line's own colour in the frame.
    constexpr int kDarkSum = 200;
    struct Counts
    {
        int dark = 0;
        int own = 0;
    };
    // Draws the line once on a freshly cleared ground and counts over the whole view. The text is
    // copied because the parameter is const; the caller's text stays as it was.
    const auto draw = [](const Text& text, const Color& ground)
    {
        Counts counts;
        const std::vector<unsigned char> rgba = ReadDrawnPixels(
            [&]
            {
                glClearColor(ground.r, ground.g, ground.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                Text drawn = text;
                drawn.Draw();
            },
            0, 0, kWidth, kHeight);
        for (std::size_t i = 0; i < rgba.size(); i += 4)
        {
            const int r = rgba[i];
            const int g = rgba[i + 1];
            const int b = rgba[i + 2];
            counts.dark += r + g + b < kDarkSum ? 1 : 0;
            // The differences of the three channels are added up and must stay below 24 in total,
            // which leaves out glyph edges blended far into the ground or the rim.
            counts.own += std::abs(r - text.color.r * 255) + std::abs(g - text.color.g * 255) +
                                      std::abs(b - text.color.b * 255) <
                                  24
                              ? 1
                              : 0;
        }
        return counts;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        Text text;
        text.SetFont(32, false, false, kInterfaceFont);
        text.text = c.line;
        text.offset = {400.0f, 300.0f};
        text.color = c.colour;
        const Counts plain = draw(text, c.ground);
        text.outlined = true;
        const Counts rimmed = draw(text, c.ground);
        // The plain draw is the control: with no dark pixel here, those counted after switching
        // the outline on belong to the rim.
        EXPECT_EQ(plain.dark, 0);
        EXPECT_GT(plain.own, 100);
        // The rim is at least as big as the glyphs it surrounds, and leaves them their colour.
        EXPECT_GT(rimmed.dark, plain.own);
        EXPECT_GT(rimmed.own, plain.own / 2);
        // The outline stays switched on, so this fails if the rim is drawn at full strength while
        // the line itself has faded out.
        text.color.a = 0.0f;
        EXPECT_EQ(draw(text, c.ground).dark, 0);
    }
}

TEST_F(TextTest, WidthIsTheAdvanceOfTheLine)
{
    Text text;
    text.SetFont(32, true, false, kInterfaceFont);
    // A font is set but the text is still empty, which measures as zero.
    EXPECT_EQ(text.Width(), 0.0f);
    text.text = "Options";
    const float word = text.Width();
    EXPECT_GT(word, 80.0f);
    text.text = "Options Options";
    Text space;
    space.SetFont(32, true, false, kInterfaceFont);
    space.text = " ";
    // Advances simply add up: two words and the space between them, the space counting although it
    // carries no ink.
    EXPECT_NEAR(text.Width(), 2 * word + space.Width(), 0.01);
}

TEST_F(TextTest, AStandInFaceIsNotedInTheLogOnce)
{
    // Counts the places in the log where the needle starts, moving on by one character after each
    // hit.
    auto countNotes = [&](const std::string& needle)
    {
        int count = 0;
        for (size_t at = app->logBuffer.find(needle); at != std::string::npos;
             at = app->logBuffer.find(needle, at + 1))
        {
            ++count;
        }
        return count;
    };
    Text first;
    Text second;
    first.SetFont(20, false, false, "No Such Face Anywhere");
    // Another size and style of the same missing face: the note belongs to the name, so this
    // second request must not add a line.
    second.SetFont(30, true, false, "No Such Face Anywhere");
    EXPECT_EQ(countNotes("WARNING: Font \"No Such Face Anywhere\" is not installed"), 1)
        << app->logBuffer;
    // The game's own faces have their look-alikes installed: nothing to note.
    Text interfaceText;
    interfaceText.SetFont(20, false, false, kInterfaceFont);
    EXPECT_EQ(countNotes(kInterfaceFont), 0) << app->logBuffer;
}
