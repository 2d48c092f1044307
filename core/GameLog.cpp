/*
 * Hands log calls on to gGameApp and drops them while it is null.
 */
#include "core/GameLog.h"

#include "core/GameApp.h"

#include <utility>

bool GameLogOpen()
{
    return gGameApp != nullptr;
}

void GameLog(std::string message)
{
    if (gGameApp != nullptr)
    {
        gGameApp->Log(std::move(message));
    }
}

// Buffered even while logEnabled is false, unlike GameLog's lines.
void GameLogWarning(std::string message)
{
    if (gGameApp != nullptr)
    {
        gGameApp->LogWarning(std::move(message));
    }
}

void GameLogError(std::string message)
{
    if (gGameApp != nullptr)
    {
        gGameApp->LogError(std::move(message));
    }
}

// Without this call, lines wait until the buffer reaches 512 characters.
void GameFlushLog()
{
    if (gGameApp != nullptr)
    {
        gGameApp->FlushLog();
    }
}
