#pragma once

#include "engine/NEFrameRate.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"
#include "entity/Scene.h"
#include "support/GameRunTest.h"

#include <cmath>

// The real game with a scene of the test's own made current, driven through GameFrame with
// the scripted mouse. Positions are given in reference-window pixels and turned into the
// window pixels the mouse reports, whatever the screen scale (the game starts fullscreen).
class WidgetRunTest : public GameRunTest
{
protected:
    static constexpr int kLeftButton = 1;

    void SetUp() override
    {
        GameRunTest::SetUp();
        app->requestedScene = &scene;
        Frames(1);
    }

    // Puts the cursor where the game reads (x, y) in reference-window pixels.
    static void MoveCursorTo(float x, float y)
    {
        NETestSetCursorPosition(static_cast<int>(std::ceil(x * gNEScreenScaleX)),
                                static_cast<int>(std::ceil(y * gNEScreenScaleY)));
    }

    // Sets the left mouse button and runs one frame.
    void MouseFrame(bool down)
    {
        NETestSetMouseButton(kLeftButton, down);
        Frames(1);
    }

    // A press and a release at the cursor, one frame each.
    void ClickFrames()
    {
        MouseFrame(true);
        MouseFrame(false);
    }

    // Runs one frame whose frame time is the given seconds: a frame of that length is
    // measured first, and GameFrame reads it as the previous frame's time.
    void FrameLasting(double seconds)
    {
        NEFrameRateControllerStart();
        NETestAdvanceClock(seconds);
        NEFrameRateControllerEnd();
        Frames(1);
    }

    // The scene the widgets are added to.
    Scene scene;
};
