/*
 * Wraps SDL_mixer: it opens the sound device, scales effect channels by one master volume and
 * keeps named music tracks, one of them current. State lives in gAudio, apart from the muted flag
 * in gGameApp. The player's levels become mixer volumes through SetMasterVolume and
 * SetMusicVolume. AudioOpen comes before RegisterMusic, which loads nothing new without a device,
 * and AudioFreeAll before AudioClose, which unloads the decoders the streams use.
 */
#include "core/Audio.h"

#include "core/Fnv1a.h"
#include "core/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

AudioState gAudio;

namespace
{
// The base volume of a channel before the current master volume was applied.
double UnscaledChannelVolume(int channel)
{
    // A master volume of 0 cannot be divided back out, so the channel's base is taken as full
    // volume.
    if (gAudio.masterVolume <= 0.0)
    {
        return kMixerMaxVolume;
    }
    // Passing -1 reads the volume without changing it: a channel at 32 under a master of 0.5 has a
    // base of 64.
    return Mix_Volume(channel, -1) / gAudio.masterVolume;
}

// The master effect volume at the player's effect volume.
double PlayerEffectVolume()
{
    return static_cast<double>(gAudio.effectLevel) / kVolumeSteps;
}

// A problem the player should know about at start-up: a line on the terminal and in the log.
void ReportStartupProblem(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (gGameApp != nullptr)
    {
        gGameApp->LogWarning(line);
    }
}
} // namespace

std::uint32_t HashSoundPath(const std::string& path)
{
    return Fnv1aHash(path);
}

bool AudioOpen()
{
    // The mixer is opened only if SDL audio started. Mix_GetError reads SDL's own error text, so
    // the message below fits either failure.
    gAudio.deviceOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kAudioFrequency, AUDIO_S16LSB, kAudioChannels, kAudioChunkSize) == 0;
    if (!gAudio.deviceOpen)
    {
        ReportStartupProblem(std::string("No sound device could be opened (") + Mix_GetError() +
                             "): the game runs without sound.");
        return false;
    }
    // Mix_Init returns a set of format bits, hence the mask. A missing decoder is reported, but
    // the device stays open and the result is still true.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    {
        ReportStartupProblem(std::string("OGG sound cannot be decoded (") + Mix_GetError() +
                             "): the game's sounds and music stay silent.");
    }
    return true;
}

void AudioFreeAll()
{
    for (auto& [hash, chunk] : gAudio.soundTable)
    {
        Mix_FreeChunk(chunk);
    }
    gAudio.soundTable.clear();
    gAudio.activeChannels.clear();
    for (auto& [name, music] : gAudio.musicTable)
    {
        // Halting first keeps Mix_FreeMusic from waiting for a fade-out to finish.
        Mix_HaltMusic();
        Mix_FreeMusic(music->stream);
    }
    gAudio.musicTable.clear();
    gAudio.currentMusic = nullptr;
    gAudio.failedSounds.clear();
}

void AudioClose()
{
    if (gAudio.deviceOpen)
    {
        Mix_CloseAudio();
    }
    gAudio.deviceOpen = false;
    // Done even when deviceOpen is false, since SDL audio may have started before the mixer failed
    // to open.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TrackActiveChannel(int channel)
{
    auto& active = gAudio.activeChannels;
    // A channel listed twice would be rescaled twice by SetMasterVolume: going from 1 to 0.5, 128
    // would end at 32 instead of 64.
    if (std::find(active.begin(), active.end(), channel) == active.end())
    {
        active.push_back(channel);
    }
}

void ForgetActiveChannel(int channel)
{
    auto& active = gAudio.activeChannels;
    active.erase(std::remove(active.begin(), active.end(), channel), active.end());
}

void SetMasterVolume(double v)
{
    const double newMaster = v < 0.0 ? 0.0 : std::min(1.0, v);
    auto& active = gAudio.activeChannels;
    for (std::size_t i = 0; i < active.size();)
    {
        const int channel = active[i];
        if (Mix_Playing(channel) || Mix_Paused(channel))
        {
            Mix_Volume(channel, static_cast<int>(newMaster * UnscaledChannelVolume(channel)));
            ++i;
        }
        else
        {
            // Finished channels are dropped here; i stays put because the next entry moves into
            // this slot.
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Stored only after the loop, because UnscaledChannelVolume divides by the old master volume.
    gAudio.masterVolume = newMaster;
}

void SetMusicVolume(int volume)
{
    Mix_VolumeMusic(volume);
}

void SetSoundMuted(bool muted)
{
    gGameApp->muted = muted;
    SetMasterVolume(muted ? 0.0 : PlayerEffectVolume());
    SetMusicVolume(muted ? kMusicVolumeMuted : PlayerMusicVolume(kMusicVolumeNormal));
}

bool SoundMuted()
{
    return gGameApp != nullptr && gGameApp->muted;
}

int PlayerMusicVolume(int fullVolume)
{
    // Multiplying first keeps the level from being lost in integer division: 64 at level 7 gives
    // 448 / 10 = 44, while 7 / 10 alone would be 0.
    return fullVolume * gAudio.musicLevel / kVolumeSteps;
}

void SetVolumeLevels(int musicLevel, int effectLevel, int musicFullVolume)
{
    gAudio.musicLevel = std::clamp(musicLevel, 0, kVolumeSteps);
    gAudio.effectLevel = std::clamp(effectLevel, 0, kVolumeSteps);
    // While muted, the levels are only remembered; SetSoundMuted(false) applies them later.
    if (!gGameApp->muted)
    {
        SetMasterVolume(PlayerEffectVolume());
        SetMusicVolume(PlayerMusicVolume(musicFullVolume));
    }
}

MusicRecord* RegisterMusic(const std::string& path, const std::string& name)
{
    if (path.empty() || name.empty())
    {
        return nullptr;
    }
    auto found = gAudio.musicTable.find(name);
    if (found != gAudio.musicTable.end())
    {
        return found->second.get();
    }
    if (!gAudio.deviceOpen)
    {
        return nullptr;
    }
    Mix_Music* stream = Mix_LoadMUS(path.c_str());
    if (stream == nullptr)
    {
        if (gGameApp != nullptr)
        {
            gGameApp->LogWarning("Cannot load music " + path + ": " + Mix_GetError());
        }
        return nullptr;
    }
    std::unique_ptr<MusicRecord>& music = gAudio.musicTable[name];
    music = std::make_unique<MusicRecord>(MusicRecord{name, stream});
    return music.get();
}

void PlayMusic(MusicRecord* music)
{
    if (music == nullptr || music == gAudio.currentMusic)
    {
        return;
    }
    gAudio.currentMusic = music;
    Mix_PlayMusic(music->stream, -1);
}

void RestartMusic(MusicRecord* music, int loops)
{
    if (music == nullptr)
    {
        return;
    }
    gAudio.currentMusic = music;
    Mix_PlayMusic(music->stream, loops);
}

MusicRecord* CurrentMusic()
{
    return gAudio.currentMusic;
}

void StopMusic()
{
    if (gAudio.currentMusic != nullptr)
    {
        Mix_HaltMusic();
    }
    gAudio.currentMusic = nullptr;
}
