#pragma once

#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"

#include <GL/gl.h>

#include <cstddef>
#include <vector>

// Draws one frame with draw and reads back a rectangle of its window pixels, RGBA rows from
// the bottom (x and y count from the bottom-left corner). That frame is presented even when
// the test runs its other frames without presentation, so a test that only now and then
// looks at the picture pays for a real frame only then.
template <typename Draw>
std::vector<unsigned char> ReadDrawnPixels(Draw&& draw, int x, int y, int width, int height)
{
    const bool presenting = NETestIsFramePresentation();
    NETestSetFramePresentation(true);
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    NESysFrameStart();
    draw();
    NEGfxFlush();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    NESysFrameEnd();
    NETestSetFramePresentation(presenting);
    return rgba;
}
