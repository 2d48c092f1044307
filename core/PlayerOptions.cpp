/*
 * Carries the Options choices between the settings and the running game: ApplySavedOptions reads
 * them in, SaveOptions takes them from the application and the mixer. Both use the same four
 * names, so an option added to one belongs in the other.
 */
#include "core/PlayerOptions.h"

#include "core/Audio.h"
#include "core/GameApp.h"

namespace
{
// Flags are kept as 0 or 1.
constexpr int kOff = 0;
constexpr int kOn = 1;
} // namespace

void ApplySavedOptions()
{
    Settings& settings = gGameApp->settings;
    // With nothing stored, the defaults give fullscreen, both volumes at kVolumeSteps and no mute.
    gGameApp->fullscreen = settings.GetInt(kFullscreenSetting, kOn, kOff, kOn) == kOn;
    const int music = settings.GetInt(kMusicVolumeSetting, kVolumeSteps, 0, kVolumeSteps);
    const int effects = settings.GetInt(kEffectVolumeSetting, kVolumeSteps, 0, kVolumeSteps);
    SetVolumeLevels(music, effects, kMusicVolumeNormal);
    SetSoundMuted(settings.GetInt(kMutedSetting, kOff, kOff, kOn) == kOn);
}

void SaveOptions()
{
    Settings& settings = gGameApp->settings;
    settings.SetInt(kFullscreenSetting, gGameApp->fullscreen ? kOn : kOff);
    settings.SetInt(kMutedSetting, gGameApp->muted ? kOn : kOff);
    settings.SetInt(kMusicVolumeSetting, gAudio.musicLevel);
    settings.SetInt(kEffectVolumeSetting, gAudio.effectLevel);
    settings.Save();
}
