#pragma once

#include "entity/ParticleEmitter.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"
#include "gui/FocusNavigator.h"
#include "menus/ControlsPage.h"
#include "menus/HowToPlayKeys.h"
#include "menus/OptionsVolumes.h"

#include <vector>

struct MusicRecord;

// The main menu: six pages of buttons (main, options, controls, how to play, credits, quit
// confirmation) over a swaying background with a wandering cross that leaves fading dots.
// Play starts a new game at sea behind a loading screen; Quit ends the game. Everything is
// placed in window pixels, with the camera kept at (0, 0).
class MainMenu : public Scene
{
public:
    Sprite logo;
    Sprite background;
    Sprite panel;

    // Main page.
    Button playButton;
    Button optionsButton;
    Button howToPlayButton;
    Button creditsButton;
    Button quitButton;
    // Options page.
    Button muteButton;
    Button fullscreenButton;
    // The music and effect volumes, below Windowed.
    OptionsVolumes volumes;
    Button optionsBackButton;
    // Opens the Controls page, whose buttons and texts it holds.
    Button controlsButton;
    ControlsPage controls;
    // How-to-play and credits pages.
    Button howToPlayBackButton;
    Button creditsBackButton;
    // Quit confirmation page.
    Button confirmQuitButton;
    Button cancelQuitButton;

    Sprite howToPlayImage;
    // The how-to-play page's key caps and words, over its picture.
    HowToPlayKeys howToPlayKeys;
    Sprite creditsImage;
    // "Are you sure?" on the quit page.
    Text confirmText;
    // The keyboard focus over the open page's buttons.
    FocusNavigator focus;
    // Drawn over everything from the click on Play until the overworld has loaded.
    Sprite loadingScreen;
    // The menu's music, registered as "MainMenu".
    MusicRecord* menuMusic = nullptr;
    // Phase of the background's sway.
    float swayPhase = 0.0f;
    // The wandering cross and the dots it leaves behind.
    Sprite cross;
    ParticleEmitter dots;
    NEVec2 crossVelocity = {0.0f, 0.0f};
    float crossSpeed = 75.0f;
    // Direction of travel in radians (0 is straight down the screen).
    float crossHeading = 0.0f;
    // Set by Play: the next update loads the overworld.
    bool loading = false;
    // Set by Update when the Controls page took this frame's keys for a new binding, so
    // that nothing else reads them.
    bool controlsTookKeys = false;

    // Called by the application at start-up: builds the sprites, buttons, music, cross and
    // dots.
    void Initialize() override;
    // Called by the application at exit: drops the dots.
    void Unload() override;
    // Called by the main loop when the menu becomes current: main page, Play re-armed,
    // captions matching the settings, menu music.
    void Enter() override;
    // Called by the main loop every frame: the pending game start, the buttons and their
    // focus, the sway, the dots and the cross.
    void Update() override;
    // Called by the main loop after Update: background, dots, cross, panel, the page's
    // picture, the focus ring, the buttons and pointer, and the loading screen while loading.
    void Draw() override;

    // Page changes, bound to the buttons' clicks; each takes the clicked button.
    void ShowMainPage(Button* clicked);
    void ShowOptionsPage(Button* clicked);
    void ShowControlsPage(Button* clicked);
    void ShowHowToPlayPage(Button* clicked);
    void ShowCreditsPage(Button* clicked);
    void ShowQuitPage(Button* clicked);
    // Arms the loading screen and disarms Play until the menu is entered again.
    void StartGame(Button* clicked);
    // Ends the game after this frame.
    void QuitGame(Button* clicked);
    // Mutes or unmutes sound and music, and updates the caption.
    void ToggleMute(Button* clicked);
    // Switches between fullscreen and a window, and updates the caption.
    void ToggleFullscreen(Button* clicked);

    // The picture over the panel: the open image page's picture, else the game's logo.
    Sprite* PagePicture();
    // True while the quit confirmation page is open.
    bool IsQuitPageOpen() const;
    // True while the options page is open.
    bool IsOptionsPageOpen() const;

private:
    // Sets up the background, panel, logo, picture pages, confirmation text and loading
    // screen.
    void SetUpPictures();
    // Sets up the thirteen buttons, the volumes and the Controls page and binds their clicks.
    void SetUpButtons();
    // Places the cross at random with a random heading and lets it drop dots.
    void SetUpCross();
    // The mute and fullscreen captions and the volumes for the current settings.
    void RefreshCaptions();
    // Queues changes so that exactly the given buttons are in the scene at the next update,
    // with the focus on the first and back as the page's way back.
    void ShowPage(const std::vector<Button*>& page, Button* back);
    // Moves the cross, turns it a little at random and wraps it around the window.
    void WanderCross(float dt);
    // Every button of every page.
    std::vector<Button*> AllButtons();
};
