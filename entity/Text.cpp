#include "entity/Text.h"

#include "core/GameLog.h"
#include "engine/NEGraphics.h"
#include "engine/NETexture.h"

#include <set>

namespace
{
// The outline: the line printed this many pixels off to each side and corner, in a near
// black whose opacity is its own times the line's.
constexpr int kOutlineReach = 2;
constexpr Color kOutlineColour = {0.05f, 0.04f, 0.03f, 0.85f};
constexpr int kOutlineSteps[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                    {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Faces whose stand-in or absence the log has noted already.
std::set<std::string> gReportedFaces;

// Notes in the log, once per face, when a font had to be drawn with a face other than the one
// asked for or its look-alikes, or could not be made at all.
void ReportFontProblem(const std::string& face, NEGfxFont font)
{
    const bool missing = font == 0;
    if ((!missing && !NEGfxFontIsSubstitute(font)) || !GameLogOpen() ||
        !gReportedFaces.insert(face).second)
    {
        return;
    }
    if (missing)
    {
        GameLogError("No usable font for \"" + face + "\": its texts stay blank");
        return;
    }
    GameLogWarning("Font \"" + face + "\" is not installed; \"" + NEGfxFontFamily(font) +
                   "\" stands in for it");
}

} // namespace

struct Text::FontHolder
{
    explicit FontHolder(NEGfxFont made) : font(made) {}
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;
    ~FontHolder() { NEGfxDestroyFont(font); }

    NEGfxFont font;
};

void Text::Draw()
{
    NEGfxSetBlendMode(blendMode);
    NEGfxSetRenderMode(renderMode);
    NEGfxSetTransparency(1.0f);
    NEGfxTextureSet(nullptr, 0.0f, 0.0f);

    UpdateWorldPosition();
    // The offset is the top-left of the line; the engine places the baseline.
    const NEVec2 drawing = WorldToDrawing(worldPosition.x, worldPosition.y);
    const int x = static_cast<int>(drawing.x);
    const int y = static_cast<int>(drawing.y) - size;
    if (outlined)
    {
        DrawOutline(x, y);
    }
    NEGfxSetTintColor(color.r, color.g, color.b, color.a);
    NEGfxPrint(fontHandle, text.c_str(), x, y, color.r, color.g, color.b);
}

void Text::DrawOutline(int x, int y) const
{
    const Color& dark = kOutlineColour;
    NEGfxSetTintColor(dark.r, dark.g, dark.b, dark.a * color.a);
    for (const auto& step : kOutlineSteps)
    {
        NEGfxPrint(fontHandle, text.c_str(), x + step[0] * kOutlineReach,
                   y + step[1] * kOutlineReach, dark.r, dark.g, dark.b);
    }
}

int Text::GetType()
{
    return kGraphicsTypeText;
}

void Text::SetFont(int newSize, bool newBold, bool newItalic, const std::string& newFont)
{
    size = newSize;
    font = newFont;
    bold = newBold;
    italic = newItalic;
    if (fontCreated)
    {
        // Destroys the old font now unless another copy still draws with it.
        fontOwner.reset();
        fontCreated = false;
    }
    fontHandle = NEGfxCreateFont(font.c_str(), size, bold, italic);
    ReportFontProblem(font, fontHandle);
    fontOwner = std::make_shared<FontHolder>(fontHandle);
    fontCreated = true;
    ignoreCulling = true;
    color = Color{};
}

NEGfxTextExtent Text::Measure() const
{
    return NEGfxMeasureText(fontHandle, text.c_str());
}

float Text::Width() const
{
    return Measure().advance;
}

void Text::CentreOnX(float x)
{
    const NEGfxTextExtent extent = Measure();
    offset.x = x - (extent.inkLeft + extent.inkRight) * 0.5f;
}

void Text::CentreOn(float x, float y)
{
    CentreOnX(x);
    // The offset is the top of the line; its baseline is size pixels below it, with y down.
    const NEGfxTextExtent extent = Measure();
    offset.y = y - static_cast<float>(size) + (extent.inkTop + extent.inkBottom) * 0.5f;
}
