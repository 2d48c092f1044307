#include "engine/NEImage.h"

#include <png.h>

namespace
{

// Largest side accepted from a file; larger images are refused rather than allocated.
constexpr png_uint_32 kMaxImageSide = 16384;

// Reports libpng's message for a failed read and releases the read.
bool Failed(png_image& control, std::string* error)
{
    if (error != nullptr)
    {
        *error = control.message;
    }
    png_image_free(&control);
    return false;
}

// Finishes a read started on control: converts to 8-bit RGBA, top row first.
bool FinishRead(png_image& control, NEImage* image, std::string* error)
{
    if (control.width > kMaxImageSide || control.height > kMaxImageSide)
    {
        png_image_free(&control);
        if (error != nullptr)
        {
            *error = "image larger than " + std::to_string(kMaxImageSide) + " pixels a side";
        }
        return false;
    }
    control.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(control));
    if (!png_image_finish_read(&control, nullptr, pixels.data(), 0, nullptr))
    {
        return Failed(control, error);
    }
    image->width = static_cast<int>(control.width);
    image->height = static_cast<int>(control.height);
    image->pixels = std::move(pixels);
    return true;
}

} // namespace

bool NEImageLoad(const char* path, NEImage* image, std::string* error)
{
    *image = NEImage{};
    png_image control = {};
    control.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&control, path))
    {
        return Failed(control, error);
    }
    return FinishRead(control, image, error);
}

bool NEImageDecode(const void* data, size_t size, NEImage* image, std::string* error)
{
    *image = NEImage{};
    png_image control = {};
    control.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&control, data, size))
    {
        return Failed(control, error);
    }
    return FinishRead(control, image, error);
}
