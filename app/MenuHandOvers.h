#pragma once

#include "core/PlayHandOvers.h"

class GameApp;

// The play scenes' hand-overs as the game has them: the application's pause menu and
// game-over scene.
class MenuHandOvers : public PlayHandOvers
{
public:
    // Hand-overs to the menus of app.
    explicit MenuHandOvers(GameApp& app);

    // The pause menu, going back to from.
    Scene* PauseMenuOver(Scene* from) override;
    // The game-over scene, showing reason.
    Scene* GameOverScreen(int reason) override;

private:
    GameApp& app;
};
