#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The game's mixer: shared sample table, master effect volume, music table.
// Sound effects are played through SoundRecord (core/SoundRecord.h).

// Mixer settings used when the audio device is opened.
inline constexpr int kAudioFrequency = 44100;
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioChunkSize = 2048;

// The mixer's full volume for channels and music.
inline constexpr int kMixerMaxVolume = 128;
// Music volume while playing, while the pause menu is open, and while muted.
inline constexpr int kMusicVolumeNormal = 64;
inline constexpr int kMusicVolumePaused = 32;
inline constexpr int kMusicVolumeMuted = 0;

// The player's volumes, in steps from silent (0) to full (kVolumeSteps): full music plays at
// the volumes above, full effects at their own volume; each step below takes a tenth off.
inline constexpr int kVolumeSteps = 10;

// A music stream registered under a name; it lives until AudioFreeAll.
struct MusicRecord
{
    std::string name;
    Mix_Music* stream = nullptr;
};

// Everything the mixer module keeps between calls.
struct AudioState
{
    // Loaded samples by FNV-1a hash of their path; they stay until AudioFreeAll.
    std::map<std::uint32_t, Mix_Chunk*> soundTable;
    // Channels started by any SoundRecord and not yet seen finished.
    std::vector<int> activeChannels;
    // Factor applied to every effect's volume (0 while muted).
    double masterVolume = 1.0;
    // Registered music by name.
    std::map<std::string, std::unique_ptr<MusicRecord>> musicTable;
    // The track the scenes started last; null before the first.
    MusicRecord* currentMusic = nullptr;
    // True once AudioOpen opened a sound device. Without one the game runs silent: no
    // sample or music is loaded, and nothing is reported beyond AudioOpen's one line.
    bool deviceOpen = false;
    // Paths whose sample could not be loaded; each is reported once and not tried again.
    std::set<std::string> failedSounds;
    // The player's music and effect volumes, 0 to kVolumeSteps.
    int musicLevel = kVolumeSteps;
    int effectLevel = kVolumeSteps;
};

// The mixer module's state.
extern AudioState gAudio;

// 32-bit FNV-1a hash of the path's bytes; the sample table's key.
std::uint32_t HashSoundPath(const std::string& path);

// Starts the audio subsystem and opens the mixer (44100 Hz, 16-bit, stereo, OGG). When no
// sound device can be opened, says once on standard output and in the log that the game runs
// without sound and why, and returns false; the game then plays silently.
bool AudioOpen();
// Frees every sample, halts and frees every music track, and empties both tables and the
// list of samples that failed.
void AudioFreeAll();
// Closes the mixer device and stops the audio subsystem.
void AudioClose();

// Adds a channel to activeChannels unless it is listed there already.
void TrackActiveChannel(int channel);
// Removes a channel from activeChannels.
void ForgetActiveChannel(int channel);

// Clamps v to [0, 1] and rescales every playing or paused effect channel to it.
void SetMasterVolume(double v);
// Sets the music volume on the mixer's 0-128 scale.
void SetMusicVolume(int volume);
// Muting: the muted flag, master volume 0 and music volume 0; unmuting restores the
// player's volumes (1 and 64 at full).
void SetSoundMuted(bool muted);
// True while sound effects are muted (false before the application exists).
bool SoundMuted();
// A music volume of the mixer's scale (kMusicVolumeNormal, kMusicVolumePaused) at the
// player's music volume.
int PlayerMusicVolume(int fullVolume);
// Sets the player's volumes (clamped to 0 to kVolumeSteps) and, unless muted, applies them:
// the master effect volume, and the music at PlayerMusicVolume(musicFullVolume).
void SetVolumeLevels(int musicLevel, int effectLevel, int musicFullVolume);

// Loads the music at path under name once; a name registered before returns its record.
// Null for an empty path or name, without a sound device, or when the stream cannot be loaded
// (which the log notes).
MusicRecord* RegisterMusic(const std::string& path, const std::string& name);
// Starts a scene's track looping forever unless it is already the current music.
void PlayMusic(MusicRecord* music);
// Starts a track with the given loop count even when it is current (the game-over screen).
void RestartMusic(MusicRecord* music, int loops);
// The track playing now, or null when none is.
MusicRecord* CurrentMusic();
// Stops the music; the next PlayMusic starts its track.
void StopMusic();
