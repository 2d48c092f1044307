#include "engine/NEFont.h"

#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NEQuadBatch.h"
#include "engine/NETexture.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kFirstCode = 32;
constexpr int kLastCode = 127;
constexpr int kGlyphCount = kLastCode - kFirstCode + 1;

// Longest text one NEGfxPrint draws; the rest is left out.
constexpr int kMaxPrintLength = 255;

// Atlas width for glyphs of up to 64 pixels; taller rasters get a wider atlas, up to the most.
constexpr int kAtlasWidth = 512;
constexpr int kMaxAtlasWidth = 4096;
constexpr int kGlyphsPerAtlasRow = 8;
// Empty texels around every glyph, so that neighbours never bleed into each other.
constexpr int kAtlasPadding = 1;

// Shear of a synthesised italic (about 12 degrees), in FreeType's 16.16 fixed point.
constexpr FT_Fixed kItalicShear = 0x3800;
constexpr FT_Fixed kFixedOne = 0x10000;

constexpr int kVerticesPerGlyph = 6;
constexpr int kFloatsPerVertex = 4;

// The faces the game names, and the free look-alikes that stand in for them, best first.
struct FaceAlias
{
    const char* requested;
    std::array<const char*, 2> installed;
};

const FaceAlias kFaceAliases[] = {
    // A humanist sans with classical proportions for the interface.
    {"Gill Sans MT", {"Gillius ADF", "Linux Biolinum O"}},
    // A monospace with the same metrics for the editor's inputs.
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
};

struct Glyph
{
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int left = 0; // from the pen to the bitmap's left edge, pixels
    int top = 0;  // from the baseline up to the bitmap's top edge, pixels
    // The unhinted advance, so that a line is as wide at every scale; pixels.
    float advance = 0.0f;
};

struct FaceFile
{
    std::string path;
    int index = 0;
    std::string family;
};

struct FontRecord
{
    FaceFile file;
    int height = 0;
    bool bold = false;
    bool italic = false;
    // Neither the asked-for face nor one of its look-alikes was installed.
    bool substitute = false;
    // The screen scale the atlas was rasterised for.
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    NEGfxTexture* atlas = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    Glyph glyphs[kGlyphCount];
};

// Live fonts by handle - 1; released fonts leave an empty slot so handles are never reused.
std::vector<std::unique_ptr<FontRecord>> gFonts;

// Asks fontconfig for the installed face closest to family in the wanted style. With exact set,
// only a face of that family is accepted.
bool MatchFace(const char* family, bool bold, bool italic, bool exact, FaceFile* out)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
    {
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                 FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch;
    if (found)
    {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const char* name = reinterpret_cast<const char*>(matchedFamily);
        found = !exact || strcasecmp(name, family) == 0;
        *out = {reinterpret_cast<const char*>(file), index, name};
    }
    FcPatternDestroy(match);
    return found;
}

// The face to draw a requested name with: its installed stand-in when the game's reference
// font is not installed, otherwise fontconfig's closest match (a substitute).
bool FindFace(const char* face, bool bold, bool italic, FaceFile* out, bool* substitute)
{
    *substitute = false;
    if (!FcInit())
    {
        return false;
    }
    if (MatchFace(face, bold, italic, true, out))
    {
        return true;
    }
    for (const FaceAlias& alias : kFaceAliases)
    {
        if (strcasecmp(alias.requested, face) != 0)
        {
            continue;
        }
        for (const char* family : alias.installed)
        {
            if (MatchFace(family, bold, italic, true, out))
            {
                return true;
            }
        }
    }
    *substitute = true;
    return MatchFace(face, bold, italic, false, out);
}

// Renders one character into the glyph slot, emboldened when the face itself is not bold;
// its unhinted advance in pixels (widened by the emboldening) goes to advance.
bool RenderGlyph(FT_Face face, int code, bool emboldenSynthetic, float* advance)
{
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
    {
        return false;
    }
    const FT_Pos hintedAdvance = face->glyph->advance.x;
    if (emboldenSynthetic)
    {
        FT_GlyphSlot_Embolden(face->glyph);
    }
    const FT_Pos widening = face->glyph->advance.x - hintedAdvance;
    *advance = static_cast<float>(face->glyph->linearHoriAdvance) / static_cast<float>(kFixedOne) +
               static_cast<float>(widening) / 64.0f;
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

// An atlas wide enough for about eight glyphs of the raster height in a row.
int AtlasWidthFor(float pixelHeight)
{
    int width = kAtlasWidth;
    while (width < kMaxAtlasWidth && static_cast<float>(width) < pixelHeight * kGlyphsPerAtlasRow)
    {
        width *= 2;
    }
    return width;
}

// Places a glyph bitmap in the atlas rows, starting a new row when the current one is full.
struct AtlasPacker
{
    int width = kAtlasWidth;
    int x = kAtlasPadding;
    int y = kAtlasPadding;
    int rowHeight = 0;

    void Place(Glyph& glyph)
    {
        if (x + glyph.width + kAtlasPadding > width)
        {
            x = kAtlasPadding;
            y += rowHeight + kAtlasPadding;
            rowHeight = 0;
        }
        glyph.atlasX = x;
        glyph.atlasY = y;
        x += glyph.width + kAtlasPadding;
        rowHeight = std::max(rowHeight, glyph.height);
    }

    int Height() const { return y + rowHeight + kAtlasPadding; }
};

// Copies the rendered coverage of a glyph into the atlas as white with that opacity, growing the
// atlas downward as rows are added.
void CopyBitmap(const FT_Bitmap& bitmap, const Glyph& glyph, int atlasWidth,
                std::vector<unsigned char>& pixels)
{
    size_t rowBytes = static_cast<size_t>(atlasWidth) * 4;
    size_t needed = static_cast<size_t>(glyph.atlasY + glyph.height + kAtlasPadding) * rowBytes;
    if (pixels.size() < needed)
    {
        pixels.resize(needed, 0);
    }
    for (int row = 0; row < glyph.height; ++row)
    {
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        unsigned char* target = pixels.data() + static_cast<size_t>(glyph.atlasY + row) * rowBytes +
                                static_cast<size_t>(glyph.atlasX) * 4;
        for (int column = 0; column < glyph.width; ++column, target += 4)
        {
            target[0] = target[1] = target[2] = 255;
            target[3] = source[column];
        }
    }
}

// Rasterises the glyphs of codes 32 to 127 into the font's atlas texture, replacing the old one.
void BuildAtlas(FT_Face face, bool syntheticBold, int atlasWidth, FontRecord& font)
{
    std::vector<unsigned char> pixels;
    AtlasPacker packer;
    packer.width = atlasWidth;
    for (int i = 0; i < kGlyphCount; ++i)
    {
        Glyph& glyph = font.glyphs[i];
        glyph = Glyph{};
        if (!RenderGlyph(face, kFirstCode + i, syntheticBold, &glyph.advance))
        {
            glyph.advance = 0.0f;
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        glyph.width =
            std::min(static_cast<int>(slot->bitmap.width), atlasWidth - 2 * kAtlasPadding);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        packer.Place(glyph);
        if (slot->bitmap.buffer != nullptr)
        {
            CopyBitmap(slot->bitmap, glyph, atlasWidth, pixels);
        }
    }
    NEGfxTextureUnload(font.atlas);
    font.atlasWidth = atlasWidth;
    font.atlasHeight = packer.Height();
    pixels.resize(static_cast<size_t>(font.atlasWidth) * font.atlasHeight * 4, 0);
    font.atlas = NEGfxTextureLoadFromMemory(pixels.data(), font.atlasWidth, font.atlasHeight);
}

// Rasterises the font's face at its height times the current screen scale, with the wanted
// style, synthesising what the face lacks.
bool Rasterise(FontRecord& font)
{
    font.scaleX = NEGfxScaleX();
    font.scaleY = NEGfxScaleY();
    const float pixelWidth = static_cast<float>(font.height) * font.scaleX;
    const float pixelHeight = static_cast<float>(font.height) * font.scaleY;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        return false;
    }
    FT_Face face = nullptr;
    // Character sizes in 26.6 points at 72 dots per inch are pixel sizes, fractions allowed.
    bool loaded =
        FT_New_Face(library, font.file.path.c_str(), font.file.index, &face) == 0 &&
        FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(pixelWidth * 64.0f)),
                         static_cast<FT_F26Dot6>(std::lround(pixelHeight * 64.0f)), 72, 72) == 0;
    if (loaded)
    {
        // A family without the wanted style gets it made from the face it has.
        if (font.italic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0)
        {
            FT_Matrix shear = {kFixedOne, kItalicShear, 0, kFixedOne};
            FT_Set_Transform(face, &shear, nullptr);
        }
        const bool syntheticBold = font.bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
        BuildAtlas(face, syntheticBold, AtlasWidthFor(pixelHeight), font);
    }
    if (face != nullptr)
    {
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return loaded;
}

// Rasterises the font again when the screen scale changed since its atlas was made.
void FollowScreenScale(FontRecord& font)
{
    if (font.scaleX != NEGfxScaleX() || font.scaleY != NEGfxScaleY())
    {
        Rasterise(font);
    }
}

// The live font of a handle, or null.
FontRecord* Lookup(NEGfxFont font)
{
    if (font == 0 || font > gFonts.size())
    {
        return nullptr;
    }
    return gFonts[font - 1].get();
}

// The anchor culling of NEGfxPrint: text anchored more than one window to the left of or
// below the view, or past its right or top edge, is not drawn.
bool Culled(int x, int y)
{
    int width = NEGetWindowWidth();
    int height = NEGetWindowHeight();
    float camX = 0.0f;
    float camY = 0.0f;
    NEGfxGetCamPosition(&camX, &camY);
    int halfWidth = width / 2;
    int halfHeight = height / 2;
    return x < static_cast<int>(static_cast<float>(-halfWidth) + camX + 1.0f) - width ||
           x > static_cast<int>(static_cast<float>(halfWidth) + camX - 1.0f) ||
           y < static_cast<int>(static_cast<float>(-halfHeight) + camY + 1.0f) - height ||
           y > static_cast<int>(static_cast<float>(halfHeight) + camY - 1.0f);
}

// Maps between world coordinates and the pixels of the scaled viewport.
struct ScreenMapping
{
    float camX = 0.0f;
    float camY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    ScreenMapping()
    {
        NEGfxGetCamPosition(&camX, &camY);
        scaleX = NEGfxScaleX();
        scaleY = NEGfxScaleY();
        halfWidth = static_cast<float>(NEGfxScaledWidth()) * 0.5f;
        halfHeight = static_cast<float>(NEGfxScaledHeight()) * 0.5f;
    }

    float PixelX(float worldX) const { return (worldX - camX) * scaleX + halfWidth; }
    float PixelY(float worldY) const { return (worldY - camY) * scaleY + halfHeight; }
    float WorldX(float pixelX) const { return (pixelX - halfWidth) / scaleX + camX; }
    float WorldY(float pixelY) const { return (pixelY - halfHeight) / scaleY + camY; }
};

// Appends the two triangles of one glyph: positions in world units, coordinates in the atlas.
void AddGlyphQuad(const FontRecord& font, const Glyph& glyph, const ScreenMapping& map, float penX,
                  float baseY, std::vector<float>& vertices)
{
    float left = map.WorldX(penX + static_cast<float>(glyph.left));
    float right = map.WorldX(penX + static_cast<float>(glyph.left + glyph.width));
    float top = map.WorldY(baseY + static_cast<float>(glyph.top));
    float bottom = map.WorldY(baseY + static_cast<float>(glyph.top - glyph.height));
    float u0 = static_cast<float>(glyph.atlasX) / static_cast<float>(font.atlasWidth);
    float u1 = static_cast<float>(glyph.atlasX + glyph.width) / static_cast<float>(font.atlasWidth);
    float v0 = static_cast<float>(glyph.atlasY) / static_cast<float>(font.atlasHeight);
    float v1 =
        static_cast<float>(glyph.atlasY + glyph.height) / static_cast<float>(font.atlasHeight);
    vertices.insert(vertices.end(),
                    {left,  bottom, u0, v1, right, bottom, u1, v1, left, top, u0, v0,
                     right, bottom, u1, v1, right, top,    u1, v0, left, top, u0, v0});
}

// Calls visit(glyph, pen) for every drawable character of up to 255 characters of text, the pen
// in whole pixels from the line's start (so glyphs stay crisp) after the unhinted advances of
// the characters before it; returns where the pen ends, unrounded.
template <typename Visit> float WalkGlyphs(const FontRecord& font, const char* text, Visit visit)
{
    float pen = 0.0f;
    for (int i = 0; i < kMaxPrintLength && text[i] != '\0'; ++i)
    {
        int code = static_cast<unsigned char>(text[i]);
        if (code < kFirstCode || code > kLastCode)
        {
            continue;
        }
        const Glyph& glyph = font.glyphs[code - kFirstCode];
        visit(glyph, std::round(pen));
        pen += glyph.advance;
    }
    return pen;
}

// The glyph quads of a text line; the line starts on a whole pixel.
std::vector<float> LayOut(const FontRecord& font, const char* text, int x, int y)
{
    ScreenMapping map;
    const float startX = std::round(map.PixelX(static_cast<float>(x)));
    const float baseY = std::round(map.PixelY(static_cast<float>(y)));
    std::vector<float> vertices;
    vertices.reserve(static_cast<size_t>(kMaxPrintLength) * kVerticesPerGlyph * kFloatsPerVertex);
    WalkGlyphs(font, text,
               [&](const Glyph& glyph, float pen)
               {
                   if (glyph.width > 0 && glyph.height > 0)
                   {
                       AddGlyphQuad(font, glyph, map, startX + pen, baseY, vertices);
                   }
               });
    return vertices;
}

// The ink box and advance of a line in the font's raster pixels, as LayOut places it.
NEGfxTextExtent MeasureRaster(const FontRecord& font, const char* text)
{
    NEGfxTextExtent extent;
    bool inked = false;
    extent.advance =
        WalkGlyphs(font, text,
                   [&](const Glyph& glyph, float pen)
                   {
                       if (glyph.width <= 0 || glyph.height <= 0)
                       {
                           return;
                       }
                       const float left = pen + static_cast<float>(glyph.left);
                       const float right = left + static_cast<float>(glyph.width);
                       const float top = static_cast<float>(glyph.top);
                       const float bottom = top - static_cast<float>(glyph.height);
                       extent.inkLeft = inked ? std::min(extent.inkLeft, left) : left;
                       extent.inkRight = inked ? std::max(extent.inkRight, right) : right;
                       extent.inkTop = inked ? std::max(extent.inkTop, top) : top;
                       extent.inkBottom = inked ? std::min(extent.inkBottom, bottom) : bottom;
                       inked = true;
                   });
    return extent;
}

// Draws glyph quads with the texture program, which must be bound. A line without ink (empty,
// or spaces only) costs no draw call.
void DrawQuads(const std::vector<float>& vertices)
{
    const NEGfxProgram* program = NEGfxBoundProgram();
    if (vertices.empty() || program == nullptr || program->aPosition < 0 ||
        program->aTextureCoordinate < 0)
    {
        return;
    }
    auto position = static_cast<GLuint>(program->aPosition);
    auto coordinate = static_cast<GLuint>(program->aTextureCoordinate);
    GLsizei stride = kFloatsPerVertex * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, stride, vertices.data());
    glEnableVertexAttribArray(coordinate);
    glVertexAttribPointer(coordinate, 2, GL_FLOAT, GL_FALSE, stride, vertices.data() + 2);
    NEGfxDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
    glDisableVertexAttribArray(coordinate);
    glDisableVertexAttribArray(position);
}

// What NEGfxPrint changes, so that it can put everything back.
struct SavedState
{
    int renderMode;
    int blendMode;
    GLuint texture;
    float opacity;
    NEGfxUniformValues textureValues;
};

SavedState Save()
{
    SavedState saved = {};
    saved.renderMode = NEGfxCurrentRenderMode();
    saved.blendMode = NEGfxCurrentBlendMode();
    saved.texture = NEGfxBoundTexture();
    // The caller's tint opacity and transparency fade the text, as they fade other drawing.
    const NEGfxProgram* program = NEGfxBoundProgram();
    saved.opacity =
        program != nullptr ? program->values.tint[3] * program->values.transparency : 1.0f;
    return saved;
}

void Restore(const SavedState& saved)
{
    NEGfxUploadValues(saved.textureValues);
    NEGfxBindTexture(saved.texture);
    NEGfxSetBlendMode(saved.blendMode);
    NEGfxSetRenderMode(saved.renderMode);
}

} // namespace

NEGfxFont NEGfxCreateFont(const char* face, int height, bool bold, bool italic)
{
    auto font = std::make_unique<FontRecord>();
    font->height = std::max(height, 1);
    font->bold = bold;
    font->italic = italic;
    if (face == nullptr || !FindFace(face, bold, italic, &font->file, &font->substitute) ||
        !Rasterise(*font))
    {
        std::fprintf(stderr, "NEGfxCreateFont: no usable face for \"%s\"\n",
                     face != nullptr ? face : "");
        return 0;
    }
    gFonts.push_back(std::move(font));
    return static_cast<NEGfxFont>(gFonts.size());
}

void NEGfxDestroyFont(NEGfxFont font)
{
    FontRecord* record = Lookup(font);
    if (record == nullptr)
    {
        return;
    }
    NEGfxTextureUnload(record->atlas);
    gFonts[font - 1].reset();
}

const char* NEGfxFontFamily(NEGfxFont font)
{
    const FontRecord* record = Lookup(font);
    return record != nullptr ? record->file.family.c_str() : "";
}

bool NEGfxFontIsSubstitute(NEGfxFont font)
{
    const FontRecord* record = Lookup(font);
    return record != nullptr && record->substitute;
}

NEGfxTextExtent NEGfxMeasureText(NEGfxFont font, const char* text)
{
    FontRecord* record = Lookup(font);
    if (record == nullptr || text == nullptr)
    {
        return {};
    }
    FollowScreenScale(*record);
    NEGfxTextExtent extent = MeasureRaster(*record, text);
    extent.advance /= record->scaleX;
    extent.inkLeft /= record->scaleX;
    extent.inkRight /= record->scaleX;
    extent.inkTop /= record->scaleY;
    extent.inkBottom /= record->scaleY;
    return extent;
}

void NEGfxPrint(NEGfxFont font, const char* text, int x, int y, float red, float green, float blue)
{
    FontRecord* record = Lookup(font);
    if (record == nullptr || text == nullptr || Culled(x, y))
    {
        return;
    }
    FollowScreenScale(*record);
    NEGfxFlush();
    SavedState saved = Save();
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    // The view follows the camera as it is now, not as it was at the last mode switch.
    SetProjectionAndViewMatrices();
    saved.textureValues = NEGfxBoundProgram()->values;
    if (saved.blendMode == NE_GFX_BLEND_OFF)
    {
        // Glyph edges are partly covered texels: they need blending to look like text.
        NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
    }
    NEGfxSetPosition(0.0f, 0.0f);
    NEGfxSetTintColor(1.0f, 1.0f, 1.0f, saved.opacity);
    NEGfxSetTransparency(1.0f);
    NEGfxSetBlendColor(red, green, blue, 1.0f);
    NEGfxTextureSet(record->atlas, 0.0f, 0.0f);
    DrawQuads(LayOut(*record, text, x, y));
    Restore(saved);
}
