/*
 * Resets the volumes and answers small queries about the application object's state.
 */
#include "core/GameApp.h"

#include "core/Audio.h"

void GameApp::ResetVolume()
{
    muted = false;
    SetMasterVolume(1.0);
    SetMusicVolume(kMusicVolumeNormal);
}

std::string GameApp::GetGameDirectory() const
{
    return gameDirectory;
}

float GameApp::ScaledFrameTime() const
{
    // Multiplied in double and narrowed to float last.
    return static_cast<float>(frameTime * timeScale);
}
