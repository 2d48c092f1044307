#pragma once

#include "engine/NEExport.h"

#include <cstddef>
#include <string>
#include <vector>

// Decoded images: 8-bit red, green, blue and opacity per pixel, rows top first, tightly packed.
struct NEImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Decodes a PNG file into image. On failure returns false, leaves image empty and describes
// the problem in error (when error is not null).
NE_API bool NEImageLoad(const char* path, NEImage* image, std::string* error);
// Decodes a PNG held in memory, as NEImageLoad does for a file.
NE_API bool NEImageDecode(const void* data, size_t size, NEImage* image, std::string* error);
