#pragma once

#include "core/GameConstants.h"
#include "entity/Scene.h"
#include "tests/support/DrawnPixels.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

// Frames of the scaled window read back from the screen, and where the ink of a text stands
// in them: for the tests that check a line is centred on what it belongs to.

// White glyph pixels (and their mostly covered edges); the red and blue button faces, the
// bars' fills and the yellow pointer have at least one channel well below this.
constexpr int kInkThreshold = 170;
// How much a pixel must change, over its three channels, to count as a text's own.
constexpr int kTextChangeThreshold = 96;

// A frame of the whole scaled window, read back; rows from the top of the screen.
struct Frame
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const
    {
        return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    }

    bool IsInk(int x, int y) const
    {
        const unsigned char* p = At(x, y);
        return p[0] > kInkThreshold && p[1] > kInkThreshold && p[2] > kInkThreshold;
    }
};

// A frame's pixels that differ clearly from those of the same frame drawn without a text.
struct TextOnlyFrame
{
    const Frame& with;
    const Frame& without;

    bool IsInk(int x, int y) const
    {
        const unsigned char* p = with.At(x, y);
        const unsigned char* q = without.At(x, y);
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) >
               kTextChangeThreshold;
    }
};

// The bounding box of the ink inside a screen rectangle.
struct InkBox
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool Empty() const { return right < left; }
    double CentreX() const { return (left + right + 1) * 0.5; }
    double CentreY() const { return (top + bottom + 1) * 0.5; }
    int Height() const { return bottom - top + 1; }
};

// The ink of a frame (or a text-only frame) inside the rectangle, clipped to the frame.
template <typename Pixels>
InkBox FindInk(const Pixels& frame, int left, int top, int right, int bottom, int width, int height)
{
    InkBox box;
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(right, width); ++x)
        {
            if (frame.IsInk(x, y))
            {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// One frame of a scene's drawing as it stands, read back.
inline Frame DrawFrame(Scene& scene)
{
    Frame frame;
    frame.width = static_cast<int>(kViewWidth * gNEScreenScaleX);
    frame.height = static_cast<int>(kViewHeight * gNEScreenScaleY);
    frame.rgba = ReadDrawnPixels([&] { scene.Draw(); }, 0, 0, frame.width, frame.height);
    return frame;
}
