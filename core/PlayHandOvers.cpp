/*
 * Both functions only store the next scene as a request on the application; control then returns
 * to the calling scene.
 */
#include "core/PlayHandOvers.h"

#include "core/Controls.h"
#include "core/GameApp.h"
#include "engine/NESystem.h"

void OpenPauseMenuWhenAsked(Scene* from)
{
    if (ActionTriggered(Action::Pause) || NESysLostFocus())
    {
        gGameApp->requestedScene = gGameApp->playHandOvers->PauseMenuOver(from);
    }
}

void ShowGameOver(int reason)
{
    gGameApp->requestedScene = gGameApp->playHandOvers->GameOverScreen(reason);
}
