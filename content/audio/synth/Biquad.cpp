/*
 * Filters a signal one sample at a time from the current input and the last two inputs and
 * outputs. Tune changes only the coefficients and keeps that history, so a sweep continues without
 * restarting the filter.
 */
#include "content/audio/synth/Biquad.h"

#include "content/audio/synth/Oscillator.h"
#include "content/audio/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth
{

Biquad::Biquad(FilterType type, double frequency, double q) : type(type)
{
    Tune(frequency, q);
}

void Biquad::Tune(double frequency, double q)
{
    const double nyquistSafe = std::clamp(frequency, 10.0, kSampleRate * 0.45);
    const double w = kTwoPi * nyquistSafe / kSampleRate;
    const double cosW = std::cos(w);
    // The floor on q keeps this division finite when q is zero or negative.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (type)
    {
    case FilterType::LowPass:
        b0 = (1.0 - cosW) * 0.5;
        b1 = 1.0 - cosW;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0 + cosW) * 0.5;
        b1 = -(1.0 + cosW);
        b2 = b0;
        break;
    case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // The branches above set undivided values, with b2 copied from b0, so scaling by a0 must come
    // after them.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cosW / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float input)
{
    const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first; otherwise both slots would hold the newest sample.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return static_cast<float>(output);
}

} // namespace synth
