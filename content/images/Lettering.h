#pragma once

#include "content/images/Palette.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Text for the title images, signs and information pages, set in free fonts found through
// fontconfig. A family that is not installed stops the content build with a clear message
// instead of silently falling back to another face.

enum class Align
{
    Left,
    Center,
    Right
};

// How a run of text looks: face, size, fill, an optional outline and drop shadow.
struct TextStyle
{
    std::string family;
    std::string style = "Regular";
    double size = 16.0;
    Rgba fill = Palette::Ink;
    Rgba outline = Rgba{0.0, 0.0, 0.0, 0.0};
    double outlineWidth = 0.0;
    Rgba shadow = Rgba{0.0, 0.0, 0.0, 0.0};
    double shadowOffset = 0.0;
};

// Width in pixels of the text in the style.
double TextWidth(cairo_t* cr, const TextStyle& style, const std::string& text);

// Draws one line with its baseline at y, aligned on x; returns the drawn width.
double DrawText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                Align align);

// Draws one line whose fill is the current gradient source set by fillSource, on top of
// the style's shadow and outline.
double
DrawTextWithSource(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                   Align align,
                   const std::function<void(cairo_t*, double top, double bottom)>& fillSource);

// The largest size not above the style's whose text fits in maxWidth.
double FitSize(cairo_t* cr, TextStyle style, const std::string& text, double maxWidth);

// Breaks the text into lines no wider than maxWidth, at spaces.
std::vector<std::string> WrapText(cairo_t* cr, const TextStyle& style, const std::string& text,
                                  double maxWidth);
