/*
 * Carries out the menu actions shared between scenes by changing settings at once and saving them,
 * while scene changes and quitting are only recorded as requests on gGameApp.
 */
#include "menus/MenuActions.h"

#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/PlayerOptions.h"
#include "engine/NESystem.h"
#include "entity/GameState.h"
#include "gui/Button.h"
#include "menus/MainMenu.h"
#include "world/overworld/Overworld.h"

namespace
{
constexpr const char* kMuteCaption = "Mute Sound";
constexpr const char* kUnmuteCaption = "Unmute Sound";
constexpr const char* kFullscreenCaption = "Fullscreen";
constexpr const char* kWindowedCaption = "Windowed";
} // namespace

void ShowMuteCaption(Button& muteButton)
{
    // The caption names what a click will do, not the present state.
    muteButton.SetText(gGameApp->muted ? kUnmuteCaption : kMuteCaption);
}

void ShowFullscreenCaption(Button& fullscreenButton)
{
    fullscreenButton.SetText(gGameApp->fullscreen ? kWindowedCaption : kFullscreenCaption);
}

void ToggleMuteSetting(Button& muteButton)
{
    SetSoundMuted(!gGameApp->muted);
    // Has to follow the change, because the caption is chosen from the new value of muted.
    ShowMuteCaption(muteButton);
    SaveOptions();
}

void ToggleFullscreenSetting(Button& fullscreenButton)
{
    gGameApp->fullscreen = !gGameApp->fullscreen;
    NEToogleFullScreen(gGameApp->fullscreen);
    ShowFullscreenCaption(fullscreenButton);
    SaveOptions();
}

void StartNewGame()
{
    ResetGameState();
    gGameApp->overworld->Load();
    gGameApp->overworld->Initialize();
    // Requested last, once the sea is loaded and initialised. The application keeps ownership; the
    // request is a plain pointer.
    gGameApp->requestedScene = gGameApp->overworld.get();
}

void ReturnToMainMenu()
{
    gGameApp->requestedScene = gGameApp->mainMenu.get();
}

void QuitToDesktop()
{
    gGameApp->exitRequested = true;
}
