/*
 * Carries boxes of the drawing space onto window pixels, then rounds, clips and measures them
 * there. NEGfxMapToWindow derives a scale and a move per axis from the current projection, view
 * and GL viewport; NEGfxOnWindow applies them, and the other functions take plain boxes. Depth
 * plays no part: points count as lying at z = 0.
 */
#include "engine/NEWindowMap.h"

#include "engine/NEGraphicsInternal.h"

#include <algorithm>
#include <cmath>

bool NEGfxMapToWindow(NEGfxWindowMap& map)
{
    float m[16];
    const float* p = NEGfxProjectionColumns();
    const float* v = NEGfxViewColumns();
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            m[column * 4 + row] = p[row] * v[column * 4] + p[4 + row] * v[column * 4 + 1] +
                                  p[8 + row] * v[column * 4 + 2] + p[12 + row] * v[column * 4 + 3];
        }
    }
    // m[1] and m[4] mix x with y, m[3] and m[7] make w vary; map stays untouched on failure.
    if (m[1] != 0.0f || m[4] != 0.0f || m[3] != 0.0f || m[7] != 0.0f || m[15] == 0.0f)
    {
        return false;
    }
    GLint view[4] = {};
    glGetIntegerv(GL_VIEWPORT, view);
    const float halfWidth = 0.5f * static_cast<float>(view[2]);
    const float halfHeight = 0.5f * static_cast<float>(view[3]);
    map.scaleX = m[0] / m[15] * halfWidth;
    map.moveX = (m[12] / m[15] + 1.0f) * halfWidth + static_cast<float>(view[0]);
    map.scaleY = m[5] / m[15] * halfHeight;
    map.moveY = (m[13] / m[15] + 1.0f) * halfHeight + static_cast<float>(view[1]);
    map.view = {static_cast<float>(view[0]), static_cast<float>(view[1]),
                static_cast<float>(view[0] + view[2]), static_cast<float>(view[1] + view[3])};
    return true;
}

NEGfxBox NEGfxOnWindow(const NEGfxBox& box, const NEGfxWindowMap& map)
{
    const float xa = box.x0 * map.scaleX + map.moveX;
    const float xb = box.x1 * map.scaleX + map.moveX;
    const float ya = box.y0 * map.scaleY + map.moveY;
    const float yb = box.y1 * map.scaleY + map.moveY;
    // A negative scale swaps a box's ends, so they are sorted again.
    return {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

NEGfxBox NEGfxPixelsTouched(const NEGfxBox& box)
{
    return {std::floor(box.x0), std::floor(box.y0), std::ceil(box.x1), std::ceil(box.y1)};
}

NEGfxBox NEGfxPixelsInside(const NEGfxBox& box)
{
    // Centres exactly on an edge are left out: 2.5 to 5.5 gives 3 to 5, pixels 3 and 4.
    return {std::floor(box.x0 - 0.5f) + 1.0f, std::floor(box.y0 - 0.5f) + 1.0f,
            std::ceil(box.x1 - 0.5f), std::ceil(box.y1 - 0.5f)};
}

NEGfxBox NEGfxBoxWithin(const NEGfxBox& box, const NEGfxBox& bounds)
{
    return {std::max(box.x0, bounds.x0), std::max(box.y0, bounds.y0), std::min(box.x1, bounds.x1),
            std::min(box.y1, bounds.y1)};
}

float NEGfxBoxArea(const NEGfxBox& box)
{
    // Each side is clamped by itself, or sides of -2 and -3 would give area 6.
    return std::max(box.x1 - box.x0, 0.0f) * std::max(box.y1 - box.y0, 0.0f);
}
