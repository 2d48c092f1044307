#pragma once

#include "core/GameApp.h"
#include "engine/NEKeys.h"
#include "engine/NETestSeam.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// The real game started for a test through GameInit, with scripted input and the virtual
// clock, so that frames run through GameFrame exactly as in the game; GameExit at the end.
// Frames are not presented (every draw call is made, no pixel is drawn): a test that looks
// at the picture reads it through ReadDrawnPixels (support/DrawnPixels.h), which presents the
// frame it reads, or switches presentation on for all its frames.
class GameRunTest : public ::testing::Test
{
protected:
    // Show command that shows the window normally.
    static constexpr int kShowNormal = 5;

    void SetUp() override
    {
        NETestUseVirtualClock(100.0);
        NETestUseScriptedInput();
        NETestSetFramePresentation(false);
        app = std::make_unique<GameApp>();
        started = app->GameInit(nullptr, kShowNormal);
        ASSERT_TRUE(started);
    }

    void TearDown() override
    {
        if (started)
        {
            app->GameExit();
        }
        gGameApp = nullptr;
        NETestSetFramePresentation(true);
    }

    // Sets keys down (or up) for the following frames.
    static void SetKeys(std::initializer_list<unsigned> keys, bool down)
    {
        for (unsigned key : keys)
        {
            NETestSetKey(key, down);
        }
    }

    // Runs frames through the game's own frame routine.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            app->GameFrame();
        }
    }

    std::unique_ptr<GameApp> app;
    bool started = false;
};
