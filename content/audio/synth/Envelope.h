#pragma once

namespace synth
{

// Attack-decay-sustain-release envelope; times in seconds, sustain as a level in [0, 1].
struct Adsr
{
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.2;

    // Level at time t after note-on, for a note held for gate seconds.
    float At(double t, double gate) const;
};

// Exponential decay that halves every halfLife seconds.
float ExpDecay(double t, double halfLife);

} // namespace synth
