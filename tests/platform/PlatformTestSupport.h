#pragma once

#include "core/GameConstants.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"

#include "XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

// How long a check waits for the X server's answer: it returns as soon as the answer is
// there, so the patience only has to outlast a loaded two-core machine.
inline constexpr std::chrono::seconds kXPatience{30};

// Processes window messages until done() holds or the patience has run out; true when it held.
// The X server answers asynchronously, so a check of what it sent has to wait for it.
inline bool PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kXPatience;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        NESysUpdate();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A real game window on the test screen: opened like the game opens it (the view size, cap 60,
// the default window procedure) and shut down after the test.
class GameWindowTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = kViewWidth;
    static constexpr int kHeight = kViewHeight;
    static constexpr int kShowNormal = 5;

    void SetUp() override
    {
        ASSERT_TRUE(XServerAvailable()) << "the platform tests need an X server ($DISPLAY)";
        ASSERT_EQ(NESysInit(nullptr, kShowNormal, kWidth, kHeight, 0, 60, nullptr), 1);
        NESysReset();
        window = NETestGetNativeWindow();
        ASSERT_NE(window, 0u);
    }

    void TearDown() override
    {
        NETestUseRealInput();
        NETestUseRealClock();
        NESysExit();
        gNEFullScreen = false;
        gNEScreenScaleX = 1.0f;
        gNEScreenScaleY = 1.0f;
    }

    // One frame as the game runs it, without scene work.
    static void RunFrame()
    {
        NESysFrameStart();
        NESysFrameEnd();
    }

    unsigned long window = 0;
};
