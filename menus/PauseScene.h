#pragma once

#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"
#include "gui/FocusNavigator.h"
#include "menus/ControlsPage.h"
#include "menus/HowToPlayKeys.h"
#include "menus/OptionsVolumes.h"

#include <vector>

// The pause menu over a play scene: Resume, the options and how-to-play pages of the main
// menu, and a quit page that leaves for the main menu or the desktop. The play scene stays
// loaded underneath; resuming makes it current again. While the menu is open the music
// plays at half volume and every sound effect is stopped. Everything is placed in window
// pixels, with the camera kept at (0, 0).
class PauseScene : public Scene
{
public:
    // The scene that opened the menu (not owned); Resume and the pause action
    // (Escape) go back to it.
    Scene* returnScene = nullptr;
    Sprite logo;
    Sprite background;
    Sprite panel;

    // Main page.
    Button resumeButton;
    Button optionsButton;
    Button howToPlayButton;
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
    // How-to-play page.
    Button howToPlayBackButton;

    Sprite howToPlayImage;
    // The how-to-play page's key caps and words, over its picture.
    HowToPlayKeys howToPlayKeys;

    // Quit page.
    Button quitToMenuButton;
    Button quitToDesktopButton;
    Button cancelQuitButton;

    // "Are you sure?" on the quit page.
    Text confirmText;
    // The keyboard focus over the open page's buttons; back goes back a page, and resumes on
    // the main page.
    FocusNavigator focus;
    // Phase of the background's sway; it carries on from one opening to the next.
    float swayPhase = 0.0f;
    // Set by Update when the Controls page took this frame's keys for a new binding, so
    // that nothing else reads them.
    bool controlsTookKeys = false;

    // Called by the application at start-up: builds the sprites, the text and the buttons
    // and queues the main page.
    void Initialize() override;
    // Called by the application at exit: releases the pictures' storage.
    void Unload() override;
    // Called by the main loop when the menu opens: the main page at once, Resume re-armed,
    // half music volume, captions matching the settings, every sound effect stopped.
    void Enter() override;
    // Called by the main loop when the menu is left: the music back to full volume unless
    // muted.
    void Exit() override;
    // Called by the main loop every frame: the buttons, the sway, and the pause action
    // (Escape) to resume, else the buttons' focus.
    void Update() override;
    // Called by the main loop after Update: background, panel, the page's picture, the
    // confirmation on the quit page, the volumes on the options page, the focus ring, the
    // buttons and the pointer.
    void Draw() override;

    // Button operations, each taking the clicked button.
    // Goes back to the scene that opened the menu and disarms Resume until the next opening.
    void ResumeGame(Button* clicked);
    void ShowMainPage(Button* clicked);
    void ShowOptionsPage(Button* clicked);
    void ShowControlsPage(Button* clicked);
    void ShowHowToPlayPage(Button* clicked);
    void ShowQuitPage(Button* clicked);
    // Mutes or unmutes sound and music, and updates the caption.
    void ToggleMute(Button* clicked);
    // Switches between fullscreen and a window, and updates the caption.
    void ToggleFullscreen(Button* clicked);
    // Leaves the game for the main menu, whose Play starts a new one.
    void QuitToMenu(Button* clicked);
    // Ends the game after this frame.
    void QuitGame(Button* clicked);

    // The picture over the panel: the how-to-play image on its page, else the logo.
    Sprite* PagePicture();
    // True while the quit page is open.
    bool IsQuitPageOpen() const;
    // True while the options page is open.
    bool IsOptionsPageOpen() const;

private:
    // Sets up the logo, background, panel, how-to-play image and confirmation text.
    void SetUpPictures();
    // Sets up the twelve buttons, the volumes and the Controls page and binds their clicks.
    void SetUpButtons();
    // The mute and fullscreen captions and the volumes for the current settings.
    void RefreshCaptions();
    // Queues changes so that exactly the given buttons are in the scene at the next update,
    // with the focus on the first and back as the page's way back.
    void ShowPage(const std::vector<Button*>& page, Button* back);
    // Every button of every page.
    std::vector<Button*> AllButtons();
};
