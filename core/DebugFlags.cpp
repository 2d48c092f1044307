/*
 * Reads the debug switches through gGameApp, testing it for null before each access.
 */
#include "core/DebugFlags.h"

#include "core/GameApp.h"

bool DebugInvulnerable()
{
    return gGameApp != nullptr && gGameApp->debugInvulnerable;
}

bool DebugHeavyHits()
{
    return gGameApp != nullptr && gGameApp->debugHeavyHits;
}
