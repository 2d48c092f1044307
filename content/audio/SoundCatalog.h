#pragma once

#include "content/audio/synth/OggWriter.h"
#include "content/audio/synth/StereoBuffer.h"

#include <string_view>
#include <vector>

// One sound the content build makes: its file name (without ".ogg"), its maker and the
// encoder quality it is written with.
struct SoundEntry
{
    std::string_view name;
    synth::StereoBuffer (*make)();
    float quality;
};

// Every sound effect and music track of the game.
const std::vector<SoundEntry>& SoundCatalog();

// The entry with the given name, or null.
const SoundEntry* FindSound(std::string_view name);
