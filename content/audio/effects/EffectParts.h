#pragma once

#include "content/audio/synth/StereoBuffer.h"

#include <cstdint>
#include <vector>

namespace effects
{

// Loudness (RMS) of the looping ambiences, about -27 dBFS: they sit under the music, which
// the game plays at half volume, instead of drowning it.
constexpr float kAmbienceRms = 0.045f;

// Length of the cross-fade that closes a looping noise bed.
constexpr double kBedFadeSeconds = 1.5;

// A sound event of a loop: when it starts, how loud it is and where it sits.
struct LoopEvent
{
    double at;
    float gain;
    float pan;
};

// A seamless loop of deep brown noise, independent in each channel, low-passed at cutoff.
// It breathes a whole number of times per loop, so the breathing lines up across the seam.
synth::StereoBuffer NoiseBedLoop(double loopSeconds, double breathsPerLoop, double cutoff,
                                 std::uint32_t seed);

// A rush of air: band-passed noise whose centre glides from startHz to endHz while it
// swells and fades, as a blade or a body moving fast.
std::vector<float> Whoosh(double seconds, double startHz, double endHz, std::uint32_t seed);

// Water thrown up and falling back: a noisy burst with a long, darkening hiss.
std::vector<float> Splash(double seconds, std::uint32_t seed);

// A hollow knock of wood or a body blow: a low, quickly dropping tone with a noisy attack.
std::vector<float> Thud(double frequency, double seconds, std::uint32_t seed);

// Cracking and splintering: many tiny band-passed clicks, densest at the start.
std::vector<float> Splinters(double seconds, int count, std::uint32_t seed);

// A struck metal ring (blade, buckle, coin): a few inharmonic partials.
std::vector<float> MetalRing(double frequency, double seconds);

// A single sine tone with a short attack and exponential decay; frequency may glide.
std::vector<float> Blip(double startHz, double endHz, double seconds);

// Adds src into dst starting at a frame, growing dst as needed.
void AddAt(std::vector<float>& dst, const std::vector<float>& src, std::size_t start, float gain);

} // namespace effects
