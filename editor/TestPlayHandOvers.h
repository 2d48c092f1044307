#pragma once

#include "core/PlayHandOvers.h"

// The play scenes' hand-overs while the editor plays the level being edited: Escape (or a
// loss of the focus) and the end of the game, won or lost, lead back to the editor instead
// of the pause menu and the end screen.
class TestPlayHandOvers : public PlayHandOvers
{
public:
    // Hand-overs that lead to editor.
    explicit TestPlayHandOvers(Scene& editor);

    // The editor.
    Scene* PauseMenuOver(Scene* from) override;
    // The editor.
    Scene* GameOverScreen(int reason) override;

private:
    Scene& editor;
};
