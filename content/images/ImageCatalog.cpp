#include "content/images/ImageCatalog.h"

#include <cstdio>
#include <cstdlib>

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
            return &image;
        }
    }
    return nullptr;
}
