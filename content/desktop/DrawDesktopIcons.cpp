// draw_desktop_icons OUT_DIR APP_ID: draws the game's icon for the desktop's menus and docks
// into OUT_DIR/hicolor/, as the icon theme lays it out: a PNG at each usual size
// (NxN/apps/APP_ID.png) and a scalable SVG (scalable/apps/APP_ID.svg).

#include "content/images/GameIcon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
// The sizes desktops ask an application icon for.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The size the scalable icon is laid out at.
constexpr int kScalableSize = 64;

// The icon file for one folder of the theme ("48x48", "scalable"), its folder made.
std::filesystem::path IconFile(const std::filesystem::path& outDir, const std::string& folder,
                               const std::string& appId, const char* extension)
{
    const std::filesystem::path folderPath = outDir / "hicolor" / folder / "apps";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    return folderPath / (appId + extension);
}

// Draws the icon on surface at size x size; false when cairo reports a failure.
bool DrawOn(cairo_surface_t* surface, int size)
{
    cairo_t* cr = cairo_create(surface);
    DrawGameIcon(cr, size, size);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn;
}

bool DrawPng(const std::filesystem::path& outDir, const std::string& appId, int size)
{
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = IconFile(outDir, folder, appId, ".png");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    const bool written = DrawOn(surface, size) &&
                         cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

bool DrawSvg(const std::filesystem::path& outDir, const std::string& appId)
{
    const std::filesystem::path file = IconFile(outDir, "scalable", appId, ".svg");
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kScalableSize, kScalableSize);
    const bool drawn = DrawOn(surface, kScalableSize);
    cairo_surface_finish(surface);
    const bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: draw_desktop_icons OUT_DIR APP_ID\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string appId = argv[2];
    bool allWritten = DrawSvg(outDir, appId);
    for (const int size : kIconSizes)
    {
        allWritten = DrawPng(outDir, appId, size) && allWritten;
    }
    if (!allWritten)
    {
        std::fprintf(stderr, "draw_desktop_icons: cannot write the icons under %s\n",
                     outDir.c_str());
        return 1;
    }
    return 0;
}
