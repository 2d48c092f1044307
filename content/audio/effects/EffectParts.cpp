/*
 * Synthesises the raw parts the effect makers mix: most are mono sample vectors shaped from
 * filtered noise or sines, and one is a finished stereo noise loop. Each call creates its own
 * generators and filters, so parts share no state and the same arguments give the same samples.
 * The number and order of noise draws is part of a sound: adding or moving one changes the samples
 * after it. Levels are not normalised here; the makers do that after mixing.
 */
#include "content/audio/effects/EffectParts.h"

#include "content/audio/synth/Biquad.h"
#include "content/audio/synth/Envelope.h"
#include "content/audio/synth/Mastering.h"
#include "content/audio/synth/Noise.h"
#include "content/audio/synth/OnePole.h"
#include "content/audio/synth/Oscillator.h"
#include "content/audio/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace effects
{

using namespace synth;

namespace
{

// Frames between filter retunings, a compromise between a smooth sweep and the cost of new
// coefficients.
constexpr int kRetuneInterval = 16;

// Rise-then-fall shape over [0, 1] peaking at peakAt.
float Swell(double x, double peakAt)
{
    // Both branches give 1 at peakAt, so the curve has no jump. peakAt must be below 1, since the
    // fall divides by 1 - peakAt. With peakAt 0.45, x = 0.725 is halfway down the fall and gives
    // 0.25.
    if (x < peakAt)
    {
        return static_cast<float>(std::sin(0.5 * kPi * x / peakAt));
    }
    const double fall = (x - peakAt) / (1.0 - peakAt);
    return static_cast<float>((1.0 - fall) * (1.0 - fall));
}

} // namespace

StereoBuffer NoiseBedLoop(double loopSeconds, double breathsPerLoop, double cutoff,
                          std::uint32_t seed)
{
    const std::size_t loopFrames = SecondsToFrames(loopSeconds);
    // The bed runs past the loop by the fade length, giving CrossfadeLoop sound from beyond the
    // seam to blend with.
    StereoBuffer bed(loopFrames + SecondsToFrames(kBedFadeSeconds));
    Noise leftNoise(seed);
    Noise rightNoise(seed + 1);
    OnePole leftTone(cutoff);
    OnePole rightTone(cutoff);
    for (std::size_t n = 0; n < bed.Frames(); ++n)
    {
        // Phase counts in loops rather than seconds, so frame n and frame n + loopFrames get the
        // same breath, between 0.4 and 1.0. A fractional breathsPerLoop would break that match in
        // the cross-fade.
        const double phase = static_cast<double>(n) / loopFrames * breathsPerLoop;
        const float breath = 0.7f + 0.3f * static_cast<float>(std::sin(kTwoPi * phase));
        bed.left[n] = leftTone.LowPass(leftNoise.Brown()) * breath;
        bed.right[n] = rightTone.LowPass(rightNoise.Brown()) * breath;
    }
    CrossfadeLoop(bed, loopFrames, SecondsToFrames(kBedFadeSeconds));
    return bed;
}

std::vector<float> Whoosh(double seconds, double startHz, double endHz, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(seed);
    Biquad band(FilterType::BandPass, startHz, 1.6);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double x = static_cast<double>(n) / out.size();
        if (n % kRetuneInterval == 0)
        {
            // The glide is geometric, equal musical steps in equal times: from 700 to 3600 Hz it
            // passes about 1587 Hz halfway. Both frequencies must be above zero.
            band.Tune(startHz * std::pow(endHz / startHz, x), 1.6);
        }
        out[n] = band.Process(noise.White()) * Swell(x, 0.45) * 2.0f;
    }
    return out;
}

std::vector<float> Splash(double seconds, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(seed);
    Biquad body(FilterType::LowPass, 6000.0, 0.7);
    OnePole rumble(300.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const double x = t / seconds;
        if (n % kRetuneInterval == 0)
        {
            body.Tune(7000.0 * (1.0 - 0.8 * x) + 400.0, 0.7);
        }
        // Droplets: the noise is gated by a second, sparse noise so the hiss sputters.
        const float white = noise.White();
        // The second draw only sets the gate, while the first feeds both filters, so the hiss and
        // the rumble move together. The gate does not drop below 0.6, so the water sputters
        // without breaking up.
        const float sputter = 0.6f + 0.4f * std::fabs(noise.White());
        const float level = Swell(x, 0.08) * sputter;
        out[n] = (body.Process(white) + 0.6f * rumble.LowPass(white) * 3.0f) * level * 0.6f;
    }
    return out;
}

std::vector<float> Thud(double frequency, double seconds, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(seed);
    Biquad knock(FilterType::BandPass, frequency * 3.2, 2.5);
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const double f = frequency * (1.0 + 0.8 * ExpDecay(t, 0.012));
        // Because the pitch changes, phase is summed frame by frame, in cycles; sin(2 pi f t) with
        // a moving f would give the wrong pitch. The tone starts near 1.8 times frequency and soon
        // settles on it.
        phase += f / kSampleRate;
        const float tone = static_cast<float>(std::sin(kTwoPi * phase)) * ExpDecay(t, 0.06);
        const float attack = knock.Process(noise.White()) * ExpDecay(t, 0.02) * 2.0f;
        // A ramp of a third of a millisecond starts the sound from zero, which avoids a click. The
        // decay times above are fixed, so a larger seconds mostly adds quiet tail.
        out[n] = (tone + attack) * std::min(1.0f, static_cast<float>(t) * 3000.0f);
    }
    return out;
}

std::vector<float> Splinters(double seconds, int count, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise chance(seed);
    for (int i = 0; i < count; ++i)
    {
        // Squaring the position crowds the cracks toward the start.
        const double where = chance.Uniform();
        // A draw of 0.5 lands at 0.2 of the length and halves the level below, so later cracks are
        // both rarer and softer.
        const std::size_t start = SecondsToFrames(where * where * seconds * 0.8);
        const double pitch = 900.0 + 4000.0 * chance.Uniform();
        const float level = (0.4f + 0.6f * chance.Uniform()) * static_cast<float>(1.0 - where);
        // Each crack has its own noise, so its length does not shift the draws that place the next
        // ones.
        Noise grain(seed + 7u * static_cast<std::uint32_t>(i) + 1u);
        Biquad band(FilterType::BandPass, pitch, 4.0);
        const std::size_t length = SecondsToFrames(0.004 + 0.02 * chance.Uniform());
        // The second test cuts off cracks that would pass the end: in a 0.1 s part one may start
        // near 0.08 s and last up to 0.024 s.
        for (std::size_t n = 0; n < length && start + n < out.size(); ++n)
        {
            const double t = static_cast<double>(n) / kSampleRate;
            out[start + n] += band.Process(grain.White()) * ExpDecay(t, 0.003) * level * 4.0f;
        }
    }
    return out;
}

std::vector<float> MetalRing(double frequency, double seconds)
{
    static constexpr double kRatios[] = {1.0, 2.76, 5.4, 8.93};
    static constexpr float kLevels[] = {1.0f, 0.6f, 0.35f, 0.2f};
    std::vector<float> out(SecondsToFrames(seconds));
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k)
        {
            // Higher partials die sooner, as in struck metal: for a 0.9 s ring the decay times run
            // from 0.162 s down to about 0.04 s. The top partial, 8.93 times frequency, must stay
            // below half the sample rate or it folds back as a false tone.
            sum += kLevels[k] * static_cast<float>(std::sin(kTwoPi * frequency * kRatios[k] * t)) *
                   ExpDecay(t, seconds * 0.18 / (1.0 + k));
        }
        out[n] = sum * 0.5f * std::min(1.0f, static_cast<float>(t) * 4000.0f);
    }
    return out;
}

std::vector<float> Blip(double startHz, double endHz, double seconds)
{
    std::vector<float> out(SecondsToFrames(seconds));
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double x = static_cast<double>(n) / out.size();
        // The glide is over after a third of the length and endHz then holds: Blip(300, 900, 0.5)
        // reaches 900 Hz at about 0.17 s.
        phase += startHz * std::pow(endHz / startHz, std::min(1.0, x * 3.0)) / kSampleRate;
        const double t = static_cast<double>(n) / kSampleRate;
        out[n] = static_cast<float>(std::sin(kTwoPi * phase)) * ExpDecay(t, seconds * 0.25) *
                 std::min(1.0f, static_cast<float>(t) * 1000.0f);
    }
    return out;
}

void AddAt(std::vector<float>& dst, const std::vector<float>& src, std::size_t start, float gain)
{
    // Grows dst with silence but never shortens it. src must be a different vector from dst,
    // because the resize would change src while it is being read.
    if (dst.size() < start + src.size())
    {
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        dst[start + i] += src[i] * gain;
    }
}

} // namespace effects
