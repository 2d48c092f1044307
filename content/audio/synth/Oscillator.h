#pragma once

namespace synth
{

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;

// The basic wave shapes an Oscillator can produce.
enum class Waveform
{
    Sine,
    Triangle,
    Saw,
    Square,
};

// A phase-accumulating oscillator. Saw and square edges are smoothed with polyBLEP
// corrections so high notes do not alias into harsh whistles.
class Oscillator
{
public:
    explicit Oscillator(Waveform wave, double startPhase = 0.0);

    // Returns the next sample (in [-1, 1]) at the given frequency in hertz.
    float Next(double frequency);

private:
    Waveform wave;
    double phase; // in cycles, [0, 1)
};

} // namespace synth
