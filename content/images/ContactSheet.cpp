/*
 * Places a set of finished images on one wide sheet, each under a caption, and saves it as a PNG.
 * Layout runs first because the sheet's height must be known before its surface is created; it
 * returns one position per image in the same order, which the drawing loop reads by index. The
 * images' surfaces are only read, so they stay with the caller.
 */
#include "content/images/ContactSheet.h"

#include "content/images/Lettering.h"
#include "content/images/Paint.h"

#include <algorithm>

namespace
{
constexpr int SheetWidth = 3400;
constexpr int Gap = 24;
constexpr int LabelHeight = 22;
constexpr double CheckerSize = 16.0;
// Room for the caption of a small image.
constexpr int LabelMinWidth = 260;

struct Placement
{
    int x = 0;
    int y = 0;
};

// Shelf layout in catalog order: images fill a row until the next would pass the width.
std::vector<Placement> Layout(const std::vector<DrawnImage>& images, int& sheetHeight)
{
    std::vector<Placement> places;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const DrawnImage& image : images)
    {
        const int w = cairo_image_surface_get_width(image.surface);
        const int h = cairo_image_surface_get_height(image.surface) + LabelHeight;
        // Testing x > Gap keeps an image wider than the sheet from opening an empty row. Two
        // images 1600 wide share a row, since the second ends at 3248 and 3248 + 24 is within
        // 3400; a third starts the next one.
        if (x > Gap && x + w + Gap > SheetWidth)
        {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += std::max(w, LabelMinWidth) + Gap;
        rowHeight = std::max(rowHeight, h);
    }
    sheetHeight = y + rowHeight + Gap;
    return places;
}

void PaintChecker(cairo_t* cr, double width, double height)
{
    SetColor(cr, Hex(0x7A7A7A));
    cairo_paint(cr);
    SetColor(cr, Hex(0x8A8A8A));
    for (double y = 0.0; y < height; y += CheckerSize)
    {
        const int row = static_cast<int>(y / CheckerSize);
        // Odd rows start one square in, which makes the checker.
        for (double x = (row % 2) * CheckerSize; x < width; x += 2.0 * CheckerSize)
        {
            cairo_rectangle(cr, x, y, CheckerSize, CheckerSize);
        }
    }
    cairo_fill(cr);
}

std::string FileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

bool WriteContactSheet(const std::vector<DrawnImage>& images, const std::string& path)
{
    int height = 0;
    const std::vector<Placement> places = Layout(images, height);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    PaintChecker(cr, SheetWidth, height);

    TextStyle label{"DejaVu Sans", "Book", 13.0, Palette::White};
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        const DrawnImage& image = images[i];
        const int w = cairo_image_surface_get_width(image.surface);
        const int h = cairo_image_surface_get_height(image.surface);
        const std::string caption =
            FileName(image.path) + "  " + std::to_string(w) + "x" + std::to_string(h);
        DrawText(cr, label, places[i].x, places[i].y + 15, caption, Align::Left);
        cairo_set_source_surface(cr, image.surface, places[i].x, places[i].y + LabelHeight);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // If cairo could not create the sheet, the drawing calls do nothing and this status carries
    // the failure to the caller.
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}
