/*
 * Keeps the image list in order of addition, one entry per path, and wraps drawing functions with
 * a brush texture.
 */
#include "content/images/ImageCatalog.h"

#include "content/images/Paint.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// How strongly the brush marks lighten and darken the paint.
constexpr double BrushStrength = 0.1;
} // namespace

DrawFunction Brushed(DrawFunction draw)
{
    return [draw](cairo_t* cr, double width, double height)
    {
        draw(cr, width, height);
        // The seed comes from the size alone, so a 96 by 96 image gets 760320 on every build.
        Rng rng(static_cast<std::uint64_t>(width * 7919 + height));
        BrushTexture(cr, rng, width, height, BrushStrength);
    };
}

void ImageCatalog::Add(const std::string& path, int width, int height, DrawFunction draw)
{
    if (Find(path) != nullptr)
    {
        std::fprintf(stderr, "draw_images: %s is catalogued twice\n", path.c_str());
        std::exit(1);
    }
    images.push_back(ImageSpec{path, width, height, std::move(draw)});
}

const ImageSpec* ImageCatalog::Find(const std::string& path) const
{
    for (const ImageSpec& image : images)
    {
        if (image.path == path)
        {
            // Points into the vector, so a later Add may leave it dangling.
            return &image;
        }
    }
    return nullptr;
}
