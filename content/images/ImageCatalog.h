#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Draws one image onto a transparent surface of the catalogued size.
using DrawFunction = std::function<void(cairo_t* cr, double width, double height)>;

// The drawing followed by a faint dappling of brush marks over what it painted, for the
// hand-painted surface of the world's objects (not for tiles, which must repeat cleanly).
DrawFunction Brushed(DrawFunction draw);

// One image of the game: where the game loads it from, its pixel size and how to draw it.
struct ImageSpec
{
    std::string path;
    int width = 0;
    int height = 0;
    DrawFunction draw;
};

// The list of every image the content build draws, filled by the image families.
class ImageCatalog
{
public:
    // Adds an image; path is the game's path, starting with "assets/".
    void Add(const std::string& path, int width, int height, DrawFunction draw);

    // Every image in the order the families added them.
    const std::vector<ImageSpec>& Images() const { return images; }

    // The image with this path, or null.
    const ImageSpec* Find(const std::string& path) const;

private:
    std::vector<ImageSpec> images;
};
