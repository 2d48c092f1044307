#pragma once

namespace synth
{

// The responses a Biquad can be tuned to.
enum class FilterType
{
    LowPass,
    HighPass,
    BandPass,
};

// A second-order filter (12 dB per octave) with resonance, from the usual audio-EQ
// cookbook formulas. Retuning is allowed between samples for sweeps.
class Biquad
{
public:
    Biquad(FilterType type, double frequency, double q);

    // Recomputes the coefficients for a new centre or corner frequency and resonance.
    void Tune(double frequency, double q);
    // Filters one sample.
    float Process(float input);

private:
    FilterType type;
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

} // namespace synth
