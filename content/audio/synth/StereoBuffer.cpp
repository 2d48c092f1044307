/*
 * Adds mono or stereo signals into a pair of float channels that grow on demand. Both mixers first
 * lengthen the buffer to hold the end of the new signal, then add sample by sample, so sounds
 * overlap and the sums are not limited to [-1, 1]. Frames() reads only the left channel, so both
 * vectors must keep equal lengths.
 */
#include "content/audio/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth
{

std::size_t SecondsToFrames(double seconds)
{
    // Negative times count as zero; others round to the nearest frame, so 0.5 s gives 22050.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

StereoBuffer::StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

void StereoBuffer::Resize(std::size_t frames)
{
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
}

void StereoBuffer::MixMono(std::size_t start, const std::vector<float>& mono, float gain, float pan)
{
    // Equal-power law: the centre sits 3 dB down in each channel.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * 3.141592653589793;
    const float leftGain = gain * static_cast<float>(std::cos(angle));
    const float rightGain = gain * static_cast<float>(std::sin(angle));
    if (start + mono.size() > Frames())
    {
        Resize(start + mono.size());
    }
    for (std::size_t i = 0; i < mono.size(); ++i)
    {
        left[start + i] += mono[i] * leftGain;
        right[start + i] += mono[i] * rightGain;
    }
}

void StereoBuffer::MixStereo(std::size_t start, const StereoBuffer& other, float gain)
{
    if (start + other.Frames() > Frames())
    {
        Resize(start + other.Frames());
    }
    for (std::size_t i = 0; i < other.Frames(); ++i)
    {
        left[start + i] += other.left[i] * gain;
        right[start + i] += other.right[i] * gain;
    }
}

void StereoBuffer::Scale(float factor)
{
    for (std::size_t i = 0; i < Frames(); ++i)
    {
        left[i] *= factor;
        right[i] *= factor;
    }
}

} // namespace synth
