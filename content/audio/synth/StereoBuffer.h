#pragma once

#include <cstddef>
#include <vector>

namespace synth
{

// Sample rate of every sound the content build makes.
constexpr int kSampleRate = 44100;

// Converts seconds to a whole number of sample frames.
std::size_t SecondsToFrames(double seconds);

// Two channels of float samples, nominally in [-1, 1], at kSampleRate.
class StereoBuffer
{
public:
    StereoBuffer() = default;
    explicit StereoBuffer(std::size_t frames);

    // Number of sample frames held.
    std::size_t Frames() const { return left.size(); }
    // Grows or shrinks both channels to the given length; new frames are silent.
    void Resize(std::size_t frames);
    // Adds a mono signal starting at a frame, placed by an equal-power pan (-1 left ... 1 right).
    void MixMono(std::size_t start, const std::vector<float>& mono, float gain, float pan);
    // Adds another stereo buffer starting at a frame.
    void MixStereo(std::size_t start, const StereoBuffer& other, float gain);
    // Multiplies every sample by a factor.
    void Scale(float factor);

    std::vector<float> left;
    std::vector<float> right;
};

} // namespace synth
