#include "content/audio/synth/Noise.h"

namespace synth
{

Noise::Noise(std::uint32_t seed) : state(seed == 0 ? 0x9E3779B9u : seed) {}

float Noise::Uniform()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 16777216.0f;
}

float Noise::White()
{
    return Uniform() * 2.0f - 1.0f;
}

float Noise::Pink()
{
    // Paul Kellet's filter bank: a sum of one-pole filters spaced an octave apart.
    const float white = White();
    pink[0] = 0.99886f * pink[0] + white * 0.0555179f;
    pink[1] = 0.99332f * pink[1] + white * 0.0750759f;
    pink[2] = 0.96900f * pink[2] + white * 0.1538520f;
    pink[3] = 0.86650f * pink[3] + white * 0.3104856f;
    pink[4] = 0.55000f * pink[4] + white * 0.5329522f;
    pink[5] = -0.7616f * pink[5] - white * 0.0168980f;
    const float sum =
        pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + white * 0.5362f;
    pink[6] = white * 0.115926f;
    return sum * 0.11f;
}

float Noise::Brown()
{
    // A leaky random walk: the leak keeps it centred without audible drift.
    brown = 0.995f * brown + White() * 0.06f;
    return brown * 1.6f;
}

} // namespace synth
