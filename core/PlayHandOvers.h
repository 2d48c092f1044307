#pragma once

class Scene;

// The screens above the play scenes that the sea, the islands and the battles hand over
// to: the pause menu and the end of the game. The play scenes sit below the menus and
// include none of them, so they reach those screens through this; the application's run
// makes the one it uses with its scenes.
class PlayHandOvers
{
public:
    virtual ~PlayHandOvers() = default;
    // The pause menu, set to go back to from when resumed, for the caller to show.
    virtual Scene* PauseMenuOver(Scene* from) = 0;
    // The game's end screen, set to one of the kGameOver reasons, for the caller to show.
    virtual Scene* GameOverScreen(int reason) = 0;
};

// Called by the play scenes from their Update: opens the pause menu over the scene from the
// next frame when Escape was pressed or the window lost the focus (another window was
// picked, or the game was minimised).
void OpenPauseMenuWhenAsked(Scene* from);
// Called by the play scenes when the game ends: the end screen shows the reason (one of the
// kGameOver reasons) from the next frame.
void ShowGameOver(int reason);
