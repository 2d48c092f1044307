/*
 * Turns a rendered mix into a finished sound: it measures levels, scales or limits them, and
 * shapes the ends of the buffer. The functions share no state beyond the buffer passed in, so the
 * caller decides their order. Scaling and limiting apply one gain to left and right alike, which
 * keeps the stereo balance steady. Wrapping and cross-fading make a loop, while trimming and edge
 * fades suit sounds that end.
 */
#include "content/audio/synth/Mastering.h"

#include "content/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace synth
{
namespace
{

constexpr double kTrimFadeSeconds = 0.01;
constexpr double kLimiterLookAheadSeconds = 0.0015;

} // namespace

float PeakLevel(const StereoBuffer& buffer)
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
    {
        peak = std::max({peak, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    }
    return peak;
}

float RmsLevel(const StereoBuffer& buffer)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
    {
        sum += buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i];
    }
    // Each frame adds two samples to the sum, hence the doubled count. Returning 0 for an empty
    // buffer avoids 0 / 0 and makes NormalizeRms leave it alone.
    return buffer.Frames() == 0 ? 0.0f
                                : static_cast<float>(std::sqrt(sum / (2.0 * buffer.Frames())));
}

void NormalizeRms(StereoBuffer& buffer, float rms)
{
    const float current = RmsLevel(buffer);
    if (current > 0.0f)
    {
        // Going from 0.2 to 0.1 scales by 0.5. Peaks move by the same factor and are not held to a
        // ceiling here.
        buffer.Scale(rms / current);
    }
}

void NormalizePeak(StereoBuffer& buffer, float peak)
{
    const float current = PeakLevel(buffer);
    if (current > 0.0f)
    {
        buffer.Scale(peak / current);
    }
}

void Limit(StereoBuffer& buffer, float threshold, double releaseSeconds)
{
    const std::size_t frames = buffer.Frames();
    const std::size_t lookAhead =
        std::max<std::size_t>(1, SecondsToFrames(kLimiterLookAheadSeconds));
    // The gain each frame needs on its own.
    std::vector<float> needed(frames);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float level = std::max(std::fabs(buffer.left[i]), std::fabs(buffer.right[i]));
        needed[i] = level > threshold ? threshold / level : 1.0f;
    }
    // The smallest need within the look-ahead window (a sliding minimum), averaged over the
    // same window: the average of minima that all cover frame i is at most its own need.
    std::vector<float> ahead(frames);
    std::deque<std::size_t> window;
    for (std::size_t k = frames; k-- > 0;)
    {
        // From front to back the indices fall and the gains rise, so the front is the window's
        // minimum. An entry with a gain no smaller than the new one can go, because it also leaves
        // the window sooner.
        while (!window.empty() && needed[window.back()] >= needed[k])
        {
            window.pop_back();
        }
        window.push_back(k);
        if (window.front() > k + lookAhead)
        {
            window.pop_front();
        }
        ahead[k] = needed[window.front()];
    }
    // After releaseSeconds the remaining distance to full gain has shrunk to about 37 percent.
    const float recovery =
        static_cast<float>(1.0 - std::exp(-1.0 / (releaseSeconds * kSampleRate)));
    double sum = 0.0;
    float gain = 1.0f;
    for (std::size_t i = 0; i < frames; ++i)
    {
        // The sum holds ahead minus 1 over the last lookAhead frames, with places before the
        // buffer counting as gain 1. Adding lookAhead back below gives their plain average.
        sum += ahead[i] - (i >= lookAhead ? ahead[i - lookAhead] : 1.0f);
        const float smooth = static_cast<float>((sum + static_cast<double>(lookAhead)) / lookAhead);
        // A falling average is followed at once, while a rise is held to the release curve.
        gain = std::min(smooth, gain + (1.0f - gain) * recovery);
        buffer.left[i] *= gain;
        buffer.right[i] *= gain;
    }
}

void WrapTail(StereoBuffer& buffer, std::size_t loopFrames)
{
    for (std::size_t i = loopFrames; i < buffer.Frames(); ++i)
    {
        // The modulo lets a tail longer than the loop wrap repeatedly: with loopFrames 100, frames
        // 150 and 250 both land on frame 50.
        buffer.left[i % loopFrames] += buffer.left[i];
        buffer.right[i % loopFrames] += buffer.right[i];
    }
    buffer.Resize(loopFrames);
}

void CrossfadeLoop(StereoBuffer& buffer, std::size_t loopFrames, std::size_t fadeFrames)
{
    buffer.Resize(loopFrames + fadeFrames);
    for (std::size_t i = 0; i < fadeFrames; ++i)
    {
        const double t = (static_cast<double>(i) + 0.5) / fadeFrames;
        // Squared sine and cosine sum to 1, which keeps the power of two unrelated noises level
        // through the fade.
        const float in = static_cast<float>(std::sin(t * kPi * 0.5));
        const float out = static_cast<float>(std::cos(t * kPi * 0.5));
        buffer.left[i] = buffer.left[i] * in + buffer.left[loopFrames + i] * out;
        buffer.right[i] = buffer.right[i] * in + buffer.right[loopFrames + i] * out;
    }
    buffer.Resize(loopFrames);
}

void FadeEdges(StereoBuffer& buffer, std::size_t fadeInFrames, std::size_t fadeOutFrames)
{
    const std::size_t frames = buffer.Frames();
    for (std::size_t i = 0; i < std::min(fadeInFrames, frames); ++i)
    {
        const float gain = static_cast<float>(i) / fadeInFrames;
        buffer.left[i] *= gain;
        buffer.right[i] *= gain;
    }
    for (std::size_t i = 0; i < std::min(fadeOutFrames, frames); ++i)
    {
        const float gain = static_cast<float>(i) / fadeOutFrames;
        buffer.left[frames - 1 - i] *= gain;
        buffer.right[frames - 1 - i] *= gain;
    }
}

void TrimSilence(StereoBuffer& buffer, float threshold)
{
    std::size_t end = buffer.Frames();
    while (end > 0 && std::fabs(buffer.left[end - 1]) < threshold &&
           std::fabs(buffer.right[end - 1]) < threshold)
    {
        --end;
    }
    // The cut comes before the fade because FadeEdges counts back from the last frame. The minimum
    // stops a buffer with little silence from growing.
    buffer.Resize(std::min(buffer.Frames(), end + SecondsToFrames(kTrimFadeSeconds)));
    FadeEdges(buffer, 0, SecondsToFrames(kTrimFadeSeconds));
}

} // namespace synth
