#pragma once

class Button;

// What the buttons of more than one menu do: the sound and display toggles with their
// captions, each kept in the player's settings when changed, starting a new game at sea, going back
// to the main menu and quitting.

// Gives the mute button the caption for the current setting: "Unmute Sound" while muted,
// else "Mute Sound".
void ShowMuteCaption(Button& muteButton);
// Gives the fullscreen button the caption for the current setting: "Windowed" while
// fullscreen, else "Fullscreen".
void ShowFullscreenCaption(Button& fullscreenButton);
// Mutes or unmutes sound and music, updates the mute button's caption and saves the choice.
void ToggleMuteSetting(Button& muteButton);
// Switches between fullscreen and a window, updates the fullscreen button's caption and
// saves the choice.
void ToggleFullscreenSetting(Button& fullscreenButton);
// A new game: fresh play state, the sea loaded and initialised anew and requested.
void StartNewGame();
// Requests the main menu.
void ReturnToMainMenu();
// Ends the game after this frame.
void QuitToDesktop();
