#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

// A sound effect handle embedded in whatever makes the sound. It shares its sample
// through the mixer's sample table and plays, pauses and halts only the channels it
// started itself.
class SoundRecord
{
public:
    // Play loop count that repeats until the sound is stopped.
    static constexpr int kLoopForever = -1;

    // Frees the sample on Release; Load always leaves it false (the table keeps samples).
    bool owned = false;
    // Set by Pause, cleared by Resume; scenes read it before resuming a loop.
    bool paused = false;
    // True once Load attached a sample.
    bool loaded = false;
    // The shared sample.
    Mix_Chunk* chunk = nullptr;
    // Channels started by this record that may still be playing; empty when silent.
    std::vector<int> channels;
    // Stereo position: -1 full left, 0 centre, 1 full right.
    double pan = 0.0;
    // The record's own volume on the mixer's 0-128 scale.
    std::uint8_t volume = 128;

    // Attaches the sample of the path, loading it on first use; false when it cannot load.
    bool Load(const std::string& path);
    // Plays the sample (0 once, n extra repeats, -1 forever); the channel, or -1.
    int Play(int loops);
    // Stores the volume and sets it, scaled by the master volume (the player's effect
    // volume) as Play scales it, on the record's channels still playing it.
    void SetVolume(int newVolume);
    // Halts the record's channels still playing its sample and forgets all its channels.
    void Stop();
    // Marks the record paused and pauses its channels still playing its sample.
    void Pause();
    // Clears paused and resumes its channels still playing its sample.
    void Resume();
    // Forgets every channel that is neither playing nor paused.
    void PruneChannels();
    // Stops the sound and detaches the sample (freeing it only when owned).
    void Release();

private:
    // True when the channel is still mixing this record's sample.
    bool PlaysOurSample(int channel) const;
};
