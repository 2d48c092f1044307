#include "engine/NEOpaqueAreas.h"

#include "engine/NETexture.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr unsigned char kOpaqueAlpha = 255;
// Boxes are made of square cells of this many texels a side: fine enough to follow a round
// shape, coarse enough that a large image is looked over quickly.
constexpr int kCellTexels = 16;
// Boxes smaller than this many cells hide too little to be worth cutting other quads around.
constexpr int kMinBoxCells = 4;

struct CellBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Area() const { return width * height; }
};

// Counts of texels that are not fully opaque over the image's leading rectangles.
class NotOpaqueCounts
{
public:
    NotOpaqueCounts(const unsigned char* rgba, int width, int height)
        : w(width), h(height), sums(static_cast<size_t>(width + 1) * (height + 1), 0)
    {
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const size_t texel = (static_cast<size_t>(y) * w + x) * kChannels;
                const int notOpaque = rgba[texel + kAlpha] != kOpaqueAlpha ? 1 : 0;
                At(x + 1, y + 1) = notOpaque + At(x, y + 1) + At(x + 1, y) - At(x, y);
            }
        }
    }

    // Whether every texel of the rectangle [x0, x1) x [y0, y1), clipped to the image, is opaque.
    bool AllOpaque(int x0, int y0, int x1, int y1) const
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, w);
        y1 = std::min(y1, h);
        return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0) == 0;
    }

private:
    int& At(int x, int y) { return sums[static_cast<size_t>(y) * (w + 1) + x]; }
    int At(int x, int y) const { return sums[static_cast<size_t>(y) * (w + 1) + x]; }

    int w;
    int h;
    std::vector<int> sums;
};

// The largest box of free cells (the grid holds 1 for a free cell), by the histogram of free
// cells standing above each cell of a row.
CellBox LargestFreeBox(const std::vector<int>& free, int columns, int rows)
{
    CellBox best;
    std::vector<int> heights(columns, 0);
    std::vector<int> starts;
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < columns; ++x)
        {
            heights[x] = free[static_cast<size_t>(y) * columns + x] != 0 ? heights[x] + 1 : 0;
        }
        starts.clear();
        for (int x = 0; x <= columns; ++x)
        {
            const int height = x < columns ? heights[x] : 0;
            while (!starts.empty() && heights[starts.back()] >= height)
            {
                const int tallest = heights[starts.back()];
                starts.pop_back();
                const int left = starts.empty() ? 0 : starts.back() + 1;
                const CellBox box{left, y - tallest + 1, x - left, tallest};
                if (box.Area() > best.Area())
                {
                    best = box;
                }
            }
            starts.push_back(x);
        }
    }
    return best;
}
// A box of cells in texture coordinates, a texel in from the image's edges: a repeating
// texture's filter reaches round to the other side there.
NEGfxTextureBox ToTextureBox(const CellBox& box, int width, int height)
{
    const int x0 = std::max(box.x * kCellTexels, 1);
    const int y0 = std::max(box.y * kCellTexels, 1);
    const int x1 = std::min((box.x + box.width) * kCellTexels, width - 1);
    const int y1 = std::min((box.y + box.height) * kCellTexels, height - 1);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1) / w,
            static_cast<float>(y1) / h};
}
} // namespace

int NEGfxFindOpaqueAreas(const unsigned char* rgba, int width, int height, NEGfxTextureBox* boxes,
                         int maxBoxes)
{
    if (rgba == nullptr || width <= 0 || height <= 0 || maxBoxes <= 0)
    {
        return 0;
    }
    const NotOpaqueCounts counts(rgba, width, height);
    if (counts.AllOpaque(0, 0, width, height))
    {
        boxes[0] = {0.0f, 0.0f, 1.0f, 1.0f};
        return 1;
    }
    // A cell is free when it and the texels around it in the image are opaque.
    const int columns = (width + kCellTexels - 1) / kCellTexels;
    const int rows = (height + kCellTexels - 1) / kCellTexels;
    std::vector<int> free(static_cast<size_t>(columns) * rows, 0);
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < columns; ++x)
        {
            const int x0 = x * kCellTexels;
            const int y0 = y * kCellTexels;
            const int x1 = std::min(x0 + kCellTexels, width);
            const int y1 = std::min(y0 + kCellTexels, height);
            free[static_cast<size_t>(y) * columns + x] =
                counts.AllOpaque(x0 - 1, y0 - 1, x1 + 1, y1 + 1) ? 1 : 0;
        }
    }
    int count = 0;
    while (count < maxBoxes)
    {
        const CellBox box = LargestFreeBox(free, columns, rows);
        if (box.Area() < kMinBoxCells)
        {
            break;
        }
        for (int y = box.y; y < box.y + box.height; ++y)
        {
            std::fill_n(free.begin() + static_cast<long>(y) * columns + box.x, box.width, 0);
        }
        boxes[count++] = ToTextureBox(box, width, height);
    }
    return count;
}
