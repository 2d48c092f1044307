#pragma once

namespace synth
{

// A one-pole filter: a gentle 6 dB per octave low-pass, with the matching high-pass
// taken as the remainder. Cheap enough to run per note.
class OnePole
{
public:
    explicit OnePole(double cutoff = 1000.0);

    // Moves the corner frequency in hertz.
    void SetCutoff(double cutoff);
    // Filters one sample and returns the low-passed value.
    float LowPass(float input);
    // Filters one sample and returns the high-passed value.
    float HighPass(float input);

private:
    float coefficient = 0.0f;
    float state = 0.0f;
};

} // namespace synth
