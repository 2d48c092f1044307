#pragma once

// The choices of the menus' Options page that last from one run to the next: fullscreen,
// mute, and the music and effect volumes, kept in the player's settings (GameApp settings).

// Their names in the settings file.
inline constexpr const char* kFullscreenSetting = "fullscreen";
inline constexpr const char* kMutedSetting = "muted";
inline constexpr const char* kMusicVolumeSetting = "musicVolume";
inline constexpr const char* kEffectVolumeSetting = "effectVolume";

// Called by GameInit once the settings are read and the mixer is open: the fullscreen flag
// (fullscreen unless the player chose a window), mute and the volumes as the player left
// them, the volumes applied to the mixer.
void ApplySavedOptions();
// Called when the player changes an option: stores the current choices in the settings and
// writes the settings file.
void SaveOptions();
