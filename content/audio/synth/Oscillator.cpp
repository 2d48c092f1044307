/*
 * Produces one sample per call from a phase counted in cycles, then advances it by frequency over
 * sample rate, so pitch can change between calls without a jump.
 */
#include "content/audio/synth/Oscillator.h"

#include "content/audio/synth/StereoBuffer.h"

#include <cmath>

namespace synth
{
namespace
{

// Band-limited step correction around a discontinuity at phase 0.
double PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Waveform wave, double startPhase) : wave(wave), phase(startPhase) {}

float Oscillator::Next(double frequency)
{
    const double dt = frequency / kSampleRate;
    double value = 0.0;
    switch (wave)
    {
    case Waveform::Sine:
        value = std::sin(kTwoPi * phase);
        break;
    case Waveform::Triangle:
        value = 1.0 - 4.0 * std::fabs(phase - 0.5);
        break;
    case Waveform::Saw:
        // The jump is rounded to its midpoint: at phase 0 the raw value -1 minus a correction of
        // -1 gives 0.
        value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
    case Waveform::Square:
    {
        // Moves the falling edge at 0.5 to phase 0, where PolyBlep expects a jump.
        const double shifted = std::fmod(phase + 0.5, 1.0);
        value = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
        break;
    }
    }
    phase += dt;
    phase -= std::floor(phase);
    return static_cast<float>(value);
}

} // namespace synth
