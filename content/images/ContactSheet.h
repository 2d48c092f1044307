#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// A drawn image kept in memory for the review sheet.
struct DrawnImage
{
    std::string path;
    cairo_surface_t* surface = nullptr;
};

// Writes one sheet showing every image at its drawn size on a neutral checker, each labelled
// with its file name and size; returns false when the file cannot be written.
bool WriteContactSheet(const std::vector<DrawnImage>& images, const std::string& path);
