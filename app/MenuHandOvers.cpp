/*
 * Hands out the application's own pause and game-over scenes, storing the scene to return to or
 * the reason in them first.
 */
#include "app/MenuHandOvers.h"

#include "core/GameApp.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"

MenuHandOvers::MenuHandOvers(GameApp& owner) : app(owner) {}

Scene* MenuHandOvers::PauseMenuOver(Scene* from)
{
    app.pauseScene->returnScene = from;
    return app.pauseScene.get();
}

Scene* MenuHandOvers::GameOverScreen(int reason)
{
    app.gameOverScene->reason = reason;
    return app.gameOverScene.get();
}
