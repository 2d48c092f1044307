#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace synth
{

// One note as an instrument voice sees it.
struct NoteEvent
{
    double frequency = 440.0; // hertz
    double seconds = 0.5;     // how long the note is held
    float velocity = 1.0f;    // loudness, 0 ... 1
    std::uint32_t seed = 1;   // seed for the voice's own noise, fixed per note
};

// An instrument: renders one note as mono samples, including its release or ring-out.
using Voice = std::function<std::vector<float>(const NoteEvent&)>;

} // namespace synth
