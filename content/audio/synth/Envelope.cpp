/*
 * Computes loudness curves as pure functions of time, so samples may be evaluated in any order.
 */
#include "content/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth
{
namespace
{

// Level of the attack-decay-sustain part while the gate is held.
double HeldLevel(const Adsr& env, double t)
{
    // With an attack of 0 this branch is skipped, which also avoids dividing by zero.
    if (t < env.attack)
    {
        return t / env.attack;
    }
    const double intoDecay = t - env.attack;
    if (intoDecay < env.decay)
    {
        return 1.0 - (1.0 - env.sustain) * (intoDecay / env.decay);
    }
    return env.sustain;
}

} // namespace

float Adsr::At(double t, double gate) const
{
    if (t < 0.0)
    {
        return 0.0f;
    }
    if (t < gate)
    {
        return static_cast<float>(HeldLevel(*this, t));
    }
    const double released = t - gate;
    if (released >= release)
    {
        return 0.0f;
    }
    const double fade = 1.0 - released / release;
    // Release starts from the level reached at the gate, so a note let go during its attack does
    // not jump. Squaring makes it drop quickly at first: halfway through, a quarter remains.
    return static_cast<float>(HeldLevel(*this, gate) * fade * fade);
}

float ExpDecay(double t, double halfLife)
{
    return static_cast<float>(std::exp2(-std::max(0.0, t) / halfLife));
}

} // namespace synth
