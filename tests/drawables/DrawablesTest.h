#pragma once

#include "core/GameConstants.h"
#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"
#include "support/GameRunTest.h"

#include <GL/gl.h>
#include <vector>

// The game started for real and switched to a window of the reference size, so that one
// world pixel is one frame pixel; drawables are drawn into a frame and read back.
class DrawablesTest : public GameRunTest
{
protected:
    static constexpr int kWidth = kViewWidth;
    static constexpr int kHeight = kViewHeight;

    // The lit (non-black) area of a frame, in window pixels from the top-left corner.
    struct LitArea
    {
        int left = kWidth;
        int top = kHeight;
        int right = -1;
        int bottom = -1;
        bool Empty() const { return right < left; }
    };

    void SetUp() override
    {
        GameRunTest::SetUp();
        // Every frame here is read back.
        NETestSetFramePresentation(true);
        app->fullscreen = false;
        NEToogleFullScreen(false);
    }

    // Starts a frame cleared to black.
    static void BeginFrame() { NESysFrameStart(); }

    // Reads the frame drawn so far, then presents it.
    LitArea EndFrame()
    {
        std::vector<unsigned char> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
        // Quads still waiting in the engine's batch belong to the picture.
        NEGfxFlush();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        NESysFrameEnd();
        LitArea area;
        for (int row = 0; row < kHeight; ++row)
        {
            for (int x = 0; x < kWidth; ++x)
            {
                const unsigned char* p = &rgba[(static_cast<size_t>(row) * kWidth + x) * 4];
                if (p[0] + p[1] + p[2] == 0)
                {
                    continue;
                }
                const int y = kHeight - 1 - row; // OpenGL rows start at the bottom
                area.left = std::min(area.left, x);
                area.right = std::max(area.right, x);
                area.top = std::min(area.top, y);
                area.bottom = std::max(area.bottom, y);
            }
        }
        return area;
    }
};
