#pragma once

#include <cstdint>

namespace synth
{

// Deterministic noise from a seeded xorshift generator, so every build makes the same bytes.
class Noise
{
public:
    explicit Noise(std::uint32_t seed);

    // Uniform value in [0, 1).
    float Uniform();
    // White noise in [-1, 1).
    float White();
    // Pink noise (equal energy per octave), roughly in [-1, 1].
    float Pink();
    // Brown noise (random walk, deep rumble), roughly in [-1, 1].
    float Brown();

private:
    std::uint32_t state;
    float pink[7] = {};
    float brown = 0.0f;
};

} // namespace synth
