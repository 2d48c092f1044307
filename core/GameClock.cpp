/*
 * Forwards to the application's scaled frame time; motion stands still until gGameApp is set.
 */
#include "core/GameClock.h"

#include "core/GameApp.h"

float GameFrameTime()
{
    return gGameApp != nullptr ? gGameApp->ScaledFrameTime() : 0.0f;
}
