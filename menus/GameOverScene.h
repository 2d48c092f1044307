#pragma once

#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "gui/Button.h"
#include "gui/FocusNavigator.h"

struct MusicRecord;

// The end of a voyage, lost or won: a background and a title for the reason, and two
// buttons, Restart Game (a new game at sea at once) and Quit To Menu. The game-over
// background pulses; the victory one stands still. Every game end starts its music from
// the beginning: the victory music once, the game-over music looping. Everything is placed
// in window pixels, with the camera kept at (0, 0).
class GameOverScene : public Scene
{
public:
    // Why the game ended, written by the scene that ends it before requesting this one:
    // one of the kGameOver reasons of core/GameConstants.h.
    int reason = 0;
    Button restartButton;
    Button quitToMenuButton;
    Sprite gameOverBackground;
    Sprite victoryBackground;
    // The titles, one per reason.
    Sprite starvedImage;
    Sprite dehydratedImage;
    Sprite diedImage;
    Sprite victoryImage;
    Sprite panel;
    // The keyboard focus over the two buttons; back leaves for the main menu.
    FocusNavigator focus;
    // Set once Initialize has built the scene; cleared by Unload.
    bool initialized = false;
    // Phase of the game-over background's pulse; it carries on from one game end to the next.
    float pulsePhase = 0.0f;
    // The two tracks, registered as "Victory" and "GameOver"; null when they cannot load.
    MusicRecord* victoryMusic = nullptr;
    MusicRecord* gameOverMusic = nullptr;

    // Called by the application at start-up: builds the pictures, the buttons and the music
    // once.
    void Initialize() override;
    // Called by the application at exit: lets the next Initialize build the scene again.
    void Unload() override;
    // Called by the main loop at every game end: the music for the reason, from its start,
    // and the focus on Restart Game.
    void Enter() override;
    // Called by the main loop every frame: the buttons and their focus.
    void Update() override;
    // Called by the main loop every frame: the background and title for the reason, the
    // panel, the focus ring, the buttons and the pointer; then the pulse advances for the
    // next frame.
    void Draw() override;

    // Button operations, each taking the clicked button.
    // A new game at sea, requested in this frame.
    void RestartGame(Button* clicked);
    // Leaves for the main menu.
    void QuitToMenu(Button* clicked);

    // The background drawn for the current reason.
    Sprite* Background();
    // The title drawn for the current reason, or null for a reason the game does not know.
    Sprite* Title();

private:
    // Sets up the backgrounds, the titles and the panel.
    void SetUpPictures();
    // Sets up both buttons, binds their clicks and queues them for good.
    void SetUpButtons();
};
