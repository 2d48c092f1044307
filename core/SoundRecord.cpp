/*
 * Plays shared samples through SDL_mixer and remembers the channels each record started. Load
 * takes the sample from gAudio.soundTable, filling the table on first use, and Play needs that
 * chunk. The mixer reuses channel numbers, so the volume, stop, pause and resume methods first
 * check that a remembered channel still carries this record's sample.
 */
#include "core/SoundRecord.h"

#include "core/Audio.h"
#include "core/GameLog.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int kFullPan = 255;
constexpr int kVolumeWrap = 256;

// Left and right gains for a stereo position in [-1, 1].
void PanGains(double pan, int* left, int* right)
{
    *left = kFullPan;
    *right = kFullPan;
    // Only the side away from the sound is lowered: pan 0.5 gives left 127 and right 255. Values
    // beyond 1 either way would give a negative gain, which wraps in Play's cast to Uint8.
    if (pan > 0.0)
    {
        *left = static_cast<int>((1.0 - pan) * kFullPan);
    }
    if (pan < 0.0)
    {
        *right = static_cast<int>((1.0 - std::fabs(pan)) * kFullPan);
    }
}
} // namespace

bool SoundRecord::Load(const std::string& path)
{
    const std::uint32_t hash = HashSoundPath(path);
    auto found = gAudio.soundTable.find(hash);
    if (found == gAudio.soundTable.end())
    {
        // A silent game has said so once; a sample that failed has been reported once.
        if (!gAudio.deviceOpen || gAudio.failedSounds.count(path) != 0)
        {
            return false;
        }
        // The 1 makes SDL_mixer close the file itself. A file that cannot be opened also ends in a
        // null sample.
        Mix_Chunk* sample = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (sample == nullptr)
        {
            const std::string line = "Error loading sound " + path + ": " + Mix_GetError();
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            GameLogWarning(line);
            // Later loads of this path now return false without reading the disk or logging again.
            gAudio.failedSounds.insert(path);
            return false;
        }
        found = gAudio.soundTable.emplace(hash, sample).first;
    }
    chunk = found->second;
    owned = false;
    loaded = true;
    return true;
}

int SoundRecord::Play(int loops)
{
    if (chunk == nullptr)
    {
        return -1;
    }
    // Finished channels go first, since the mixer may hand one of their numbers straight back and
    // the list would then hold it twice.
    PruneChannels();
    // The first -1 takes any free channel and the last sets no time limit. When none is free the
    // sound is skipped.
    const int channel = Mix_PlayChannelTimed(-1, chunk, loops, -1);
    if (channel < 0)
    {
        return -1;
    }
    int left = 0;
    int right = 0;
    PanGains(pan, &left, &right);
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
    Mix_Volume(channel, static_cast<int>(volume * gAudio.masterVolume) % kVolumeWrap);
    channels.push_back(channel);
    TrackActiveChannel(channel);
    return channel;
}

bool SoundRecord::PlaysOurSample(int channel) const
{
    return Mix_GetChunk(channel) == chunk;
}

void SoundRecord::SetVolume(int newVolume)
{
    // The cast keeps the low eight bits, so 256 would be stored as 0.
    volume = static_cast<std::uint8_t>(newVolume);
    for (int channel : channels)
    {
        if (PlaysOurSample(channel))
        {
            Mix_Volume(channel, static_cast<int>(volume * gAudio.masterVolume));
        }
    }
}

void SoundRecord::Stop()
{
    for (int channel : channels)
    {
        if (PlaysOurSample(channel))
        {
            Mix_HaltChannel(channel);
        }
    }
    channels.clear();
}

void SoundRecord::Pause()
{
    paused = true;
    for (int channel : channels)
    {
        if (PlaysOurSample(channel))
        {
            Mix_Pause(channel);
        }
    }
}

void SoundRecord::Resume()
{
    paused = false;
    for (int channel : channels)
    {
        if (PlaysOurSample(channel))
        {
            Mix_Resume(channel);
        }
    }
}

void SoundRecord::PruneChannels()
{
    // A paused channel is kept, so that Resume can still reach it after another Play.
    auto finished = [](int channel) { return !Mix_Playing(channel) && !Mix_Paused(channel); };
    for (int channel : channels)
    {
        if (finished(channel))
        {
            ForgetActiveChannel(channel);
        }
    }
    channels.erase(std::remove_if(channels.begin(), channels.end(), finished), channels.end());
}

void SoundRecord::Release()
{
    Stop();
    if (owned && chunk != nullptr)
    {
        // The table entry goes before the chunk is freed, so a later Load reads the file again
        // instead of attaching a dead pointer.
        std::erase_if(gAudio.soundTable,
                      [this](const auto& entry) { return entry.second == chunk; });
        Mix_FreeChunk(chunk);
    }
    chunk = nullptr;
}
