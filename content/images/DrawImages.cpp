// Draws every image of the game into the build's assets folder, checks that the images it
// draws are exactly those the asset manifest lists and that the list of image paths handed
// to the level and data authors names only images that are drawn, and writes a contact
// sheet of the whole set for review.
//
// Usage: draw_images <assets folder> <asset manifest> <paths list> <contact sheet> [filter]
// With a filter only the images whose path contains it are drawn, and no sheet is written.

#include "content/AssetManifest.h"
#include "content/images/ContactSheet.h"
#include "content/images/ImageCatalog.h"
#include "content/images/ImageFamilies.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr const char* AssetsPrefix = "assets/";
constexpr const char* GraphicsPrefix = "assets/graphics/";
constexpr unsigned WorkerCount = 2;

ImageCatalog BuildCatalog()
{
    ImageCatalog catalog;
    AddBackgroundImages(catalog);
    AddGuiImages(catalog);
    AddTitleImages(catalog);
    AddInfoPageImages(catalog);
    AddPartyPortraits(catalog);
    AddEnemyPortraits(catalog);
    AddShipImages(catalog);
    AddSeaImages(catalog);
    AddIslandImages(catalog);
    AddWalkerImages(catalog);
    AddParticleImages(catalog);
    AddIconImages(catalog);
    return catalog;
}

bool IsImagePath(const std::string& text)
{
    const std::string png = ".png";
    return text.rfind(AssetsPrefix, 0) == 0 && text.size() > png.size() &&
           text.compare(text.size() - png.size(), png.size(), png) == 0;
}

// The catalogue draws every image file the manifest lists under assets/graphics/, and no
// other image.
bool CheckManifest(const ImageCatalog& catalog, const std::string& manifestPath)
{
    const auto manifest = ReadAssetManifest(manifestPath);
    if (!manifest)
    {
        std::fprintf(stderr, "draw_images: cannot read %s\n", manifestPath.c_str());
        return false;
    }
    const std::vector<std::string> listed = ManifestFilesUnder(*manifest, GraphicsPrefix);
    bool agree = true;
    for (const std::string& path : listed)
    {
        if (catalog.Find(path) == nullptr)
        {
            std::fprintf(stderr, "draw_images: %s lists %s, which is not drawn\n",
                         manifestPath.c_str(), path.c_str());
            agree = false;
        }
    }
    for (const ImageSpec& image : catalog.Images())
    {
        if (std::find(listed.begin(), listed.end(), image.path) == listed.end())
        {
            std::fprintf(stderr, "draw_images: %s is drawn but not listed in %s\n",
                         image.path.c_str(), manifestPath.c_str());
            agree = false;
        }
    }
    return agree;
}

// Every image path quoted in the list file must be an image that is drawn.
bool CheckPathList(const ImageCatalog& catalog, const std::string& listPath)
{
    std::ifstream list(listPath);
    if (!list)
    {
        std::fprintf(stderr, "draw_images: cannot read %s\n", listPath.c_str());
        return false;
    }
    bool allDrawn = true;
    std::string line;
    while (std::getline(list, line))
    {
        std::size_t open = line.find('`');
        while (open != std::string::npos)
        {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos)
            {
                break;
            }
            const std::string quoted = line.substr(open + 1, close - open - 1);
            if (IsImagePath(quoted) && catalog.Find(quoted) == nullptr)
            {
                std::fprintf(stderr, "draw_images: %s names %s, which is not drawn\n",
                             listPath.c_str(), quoted.c_str());
                allDrawn = false;
            }
            open = line.find('`', close + 1);
        }
    }
    return allDrawn;
}

cairo_surface_t* Render(const ImageSpec& image)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    image.draw(cr, image.width, image.height);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        std::fprintf(stderr, "draw_images: drawing %s failed: %s\n", image.path.c_str(),
                     cairo_status_to_string(status));
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

bool Save(cairo_surface_t* surface, const std::filesystem::path& assetsDir,
          const std::string& gamePath)
{
    const std::filesystem::path file =
        assetsDir / gamePath.substr(std::string(AssetsPrefix).size());
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
    {
        std::fprintf(stderr, "draw_images: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// Draws and saves the selected images on a few worker threads; each image is independent
// and its pixels depend only on its own drawing code, so the output is the same every run.
bool DrawAll(const std::vector<const ImageSpec*>& selected, const std::filesystem::path& assetsDir,
             std::vector<DrawnImage>& drawn)
{
    drawn.assign(selected.size(), DrawnImage{});
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&]()
    {
        for (std::size_t i = next++; i < selected.size(); i = next++)
        {
            cairo_surface_t* surface = Render(*selected[i]);
            if (surface == nullptr || !Save(surface, assetsDir, selected[i]->path))
            {
                failed = true;
            }
            drawn[i] = DrawnImage{selected[i]->path, surface};
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < WorkerCount; ++i)
    {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    return !failed;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || argc > 6)
    {
        std::fprintf(stderr, "usage: draw_images <assets folder> <asset manifest> <paths list> "
                             "<contact sheet> [filter]\n");
        return 2;
    }
    const std::filesystem::path assetsDir = argv[1];
    const char* contactSheet = argv[4];
    const std::string filter = argc == 6 ? argv[5] : "";

    const ImageCatalog catalog = BuildCatalog();
    if (!CheckManifest(catalog, argv[2]) || !CheckPathList(catalog, argv[3]))
    {
        return 1;
    }
    std::vector<const ImageSpec*> selected;
    for (const ImageSpec& image : catalog.Images())
    {
        if (image.path.find(filter) != std::string::npos)
        {
            selected.push_back(&image);
        }
    }
    std::vector<DrawnImage> drawn;
    bool ok = DrawAll(selected, assetsDir, drawn);
    if (ok && filter.empty() && !WriteContactSheet(drawn, contactSheet))
    {
        std::fprintf(stderr, "draw_images: cannot write %s\n", contactSheet);
        ok = false;
    }
    for (DrawnImage& image : drawn)
    {
        cairo_surface_destroy(image.surface);
    }
    return ok ? 0 : 1;
}
