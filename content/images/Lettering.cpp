/*
 * Measures, places and draws single lines of text on a cairo context, and shrinks or wraps text to
 * a given width. FaceFor turns a style into a cached cairo face, which UseFont puts on the
 * context. Both drawing functions call TextWidth first, because it gives the width for alignment
 * and also leaves the font selected. ShadowAndOutline then paints the lower layers and keeps the
 * text path, which the caller fills last.
 */
#include "content/images/Lettering.h"

#include "content/images/Paint.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

namespace
{
// Resolves a family and style through fontconfig; stops the build when the family is
// missing, so that no image is ever set in an unintended fallback face.
cairo_font_face_t* ResolveFace(const std::string& family, const std::string& style)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // fontconfig needs both substitutions before FcFontMatch: first the configured rules, then
    // defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);

    FcChar8* foundFamily = nullptr;
    // FcFontMatch returns the nearest font when the family is missing, so the name found is
    // compared exactly with the one asked for. foundFamily points into match and must be read
    // before match is destroyed.
    if (match == nullptr ||
        FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
        family != reinterpret_cast<const char*>(foundFamily))
    {
        std::fprintf(stderr, "draw_images: font family \"%s\" (%s) is not installed\n",
                     family.c_str(), style.c_str());
        std::exit(1);
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return face;
}

cairo_font_face_t* FaceFor(const std::string& family, const std::string& style)
{
    static std::mutex guard;
    static std::map<std::string, cairo_font_face_t*> faces;
    // The lock is held through ResolveFace, so two threads cannot both resolve the same new face.
    // The map keeps the reference; callers must not destroy the face.
    const std::lock_guard<std::mutex> lock(guard);
    const std::string key = family + "/" + style;
    auto found = faces.find(key);
    if (found != faces.end())
    {
        return found->second;
    }
    cairo_font_face_t* face = ResolveFace(family, style);
    faces.emplace(key, face);
    return face;
}

// Turns the anchor x into the left edge of the text: with x = 100 and width = 40, Center gives 80,
// Right 60 and Left 100.
double AlignedX(double x, double width, Align align)
{
    switch (align)
    {
    case Align::Center:
        return x - width / 2.0;
    case Align::Right:
        return x - width;
    case Align::Left:
        break;
    }
    return x;
}

// Draws the shadow and the outline of the text path; the path stays for the fill.
void ShadowAndOutline(cairo_t* cr, const TextStyle& style, double left, double y,
                      const std::string& text)
{
    if (style.shadow.a > 0.0)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, left + style.shadowOffset, y + style.shadowOffset);
        cairo_text_path(cr, text.c_str());
        SetColor(cr, style.shadow);
        if (style.outlineWidth > 0.0)
        {
            cairo_set_line_width(cr, style.outlineWidth);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    // Starts the path again at the unshifted place, since text is laid out from the current point.
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0.0 && style.outline.a > 0.0)
    {
        // The stroke is centred on the letter edge and the caller's fill then covers its inner
        // half: under an opaque fill, an outlineWidth of 4 shows 2 outside the letter.
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
}
// Selects the style's font face and size on the context, without hinting so that the
// lettering is the same on every machine.
void UseFont(cairo_t* cr, const TextStyle& style)
{
    cairo_set_font_face(cr, FaceFor(style.family, style.style));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}
} // namespace

double TextWidth(cairo_t* cr, const TextStyle& style, const std::string& text)
{
    UseFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

double DrawText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                Align align)
{
    const double width = TextWidth(cr, style, text);
    const double left = AlignedX(x, width, align);
    ShadowAndOutline(cr, style, left, y, text);
    SetColor(cr, style.fill);
    cairo_fill(cr);
    return width;
}

double
DrawTextWithSource(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                   Align align,
                   const std::function<void(cairo_t*, double top, double bottom)>& fillSource)
{
    const double width = TextWidth(cr, style, text);
    const double left = AlignedX(x, width, align);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    ShadowAndOutline(cr, style, left, y, text);
    // The band runs from the ascent to a fifth of the descent: y = 100, ascent 20 and descent 5
    // give 80 to 101. fillSource must leave the path alone, since the fill below uses it.
    fillSource(cr, y - font.ascent, y + font.descent * 0.2);
    cairo_fill(cr);
    return width;
}

// Shrinks its own copy of the style in steps of 1. The loop ends at 6 or below even if the text is
// still too wide, so 6.5 can come back as 5.5.
double FitSize(cairo_t* cr, TextStyle style, const std::string& text, double maxWidth)
{
    while (style.size > 6.0 && TextWidth(cr, style, text) > maxWidth)
    {
        style.size -= 1.0;
    }
    return style.size;
}

std::vector<std::string> WrapText(cairo_t* cr, const TextStyle& style, const std::string& text,
                                  double maxWidth)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word)
    {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than maxWidth gets a line of its own, unbroken; the empty test keeps a
        // blank line from being pushed before it. Text without words gives no lines.
        if (!line.empty() && TextWidth(cr, style, candidate) > maxWidth)
        {
            lines.push_back(line);
            line = word;
        }
        else
        {
            line = candidate;
        }
    }
    if (!line.empty())
    {
        lines.push_back(line);
    }
    return lines;
}
