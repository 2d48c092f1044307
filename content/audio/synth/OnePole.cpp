/*
 * Smooths a signal by moving a stored value part of the way towards each input; a higher cutoff
 * moves it further.
 */
#include "content/audio/synth/OnePole.h"

#include "content/audio/synth/Oscillator.h"
#include "content/audio/synth/StereoBuffer.h"

#include <cmath>

namespace synth
{

OnePole::OnePole(double cutoff)
{
    SetCutoff(cutoff);
}

void OnePole::SetCutoff(double cutoff)
{
    coefficient = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kSampleRate));
}

float OnePole::LowPass(float input)
{
    state += coefficient * (input - state);
    return state;
}

float OnePole::HighPass(float input)
{
    // This advances the same state as LowPass, so calling both for one sample would step the
    // filter twice.
    return input - LowPass(input);
}

} // namespace synth
