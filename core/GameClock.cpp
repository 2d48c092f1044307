/*
 * Forwards the frame clock to gGameApp, with neutral fallbacks while it is null.
 */
#include "core/GameClock.h"

#include "core/GameApp.h"

float GameFrameTime()
{
    return gGameApp != nullptr ? gGameApp->ScaledFrameTime() : 0.0f;
}

double GameFrameSeconds()
{
    return gGameApp != nullptr ? gGameApp->frameTime : 0.0;
}

double GameTimeScale()
{
    return gGameApp != nullptr ? gGameApp->timeScale : 1.0;
}

// Stored unscaled: 0.02 at time scale 0.5 makes GameFrameTime return 0.01.
void SetGameFrameSeconds(double seconds)
{
    if (gGameApp != nullptr)
    {
        gGameApp->frameTime = seconds;
    }
}
