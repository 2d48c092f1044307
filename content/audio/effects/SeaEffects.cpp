/*
 * Synthesises the sea sounds in code: two ambience loops, surf and the wash around a boat, and two
 * one-shot hull impacts. Layers of filtered noise, thuds and splashes are rendered, mixed by time
 * and pan, then given their final level. The loops bring whatever passes their end back into the
 * start, while the impacts fade out instead. Noise seeds are fixed constants, and no state carries
 * over from one call to the next.
 */
#include "content/audio/effects/EffectParts.h"
#include "content/audio/effects/Effects.h"

#include "content/audio/synth/Biquad.h"
#include "content/audio/synth/Envelope.h"
#include "content/audio/synth/Mastering.h"
#include "content/audio/synth/Noise.h"
#include "content/audio/synth/OnePole.h"
#include "content/audio/synth/Oscillator.h"

#include <cmath>

namespace effects
{

using namespace synth;

namespace
{

constexpr double kOceanLoopSeconds = 16.0;
constexpr double kBoatLoopSeconds = 6.0;
constexpr int kRetuneInterval = 32;

// One wave rolling in: noise that brightens as it rises, bursts at the crest and hisses
// out while the filter closes.
std::vector<float> OceanWave(double seconds, double crestAt, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(seed);
    Biquad surf(FilterType::LowPass, 400.0, 0.6);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // Squaring this ramp makes the swell start slowly: halfway to the crest rise is 0.5, level
        // 0.25 and the cutoff 300 + 3200 * 0.25 = 1100 Hz. crestAt must lie above zero and below
        // seconds, since it divides here and shortens the decay time below.
        const double rise = std::min(1.0, t / crestAt);
        const double afterCrest = std::max(0.0, t - crestAt);
        const double level = rise * rise * ExpDecay(afterCrest, (seconds - crestAt) * 0.3);
        // Tuning once per 32 frames spares recomputing the filter for each sample. Frame 0 is
        // included, so the 400 Hz given at construction never shapes the output.
        if (n % kRetuneInterval == 0)
        {
            surf.Tune(300.0 + 3200.0 * level, 0.6);
        }
        out[n] = surf.Process(noise.Pink() * 3.0f) * static_cast<float>(level);
    }
    return out;
}

} // namespace

StereoBuffer MakeOceanWavesLoop()
{
    const std::size_t loopFrames = SecondsToFrames(kOceanLoopSeconds);
    static constexpr LoopEvent kWaves[] = {
        {1.5, 1.0f, -0.5f}, {5.6, 0.8f, 0.55f}, {9.1, 0.95f, -0.2f}, {14.2, 0.85f, 0.35f}};
    StereoBuffer waves(loopFrames);
    std::uint32_t seed = 100;
    for (const LoopEvent& wave : kWaves)
    {
        // Two decorrelated renderings of the same wave give it stereo width.
        waves.MixMono(SecondsToFrames(wave.at), OceanWave(5.5, 1.6, seed), wave.gain,
                      wave.pan - 0.4f);
        waves.MixMono(SecondsToFrames(wave.at), OceanWave(5.5, 1.6, seed + 1), wave.gain,
                      wave.pan + 0.4f);
        // Each wave uses up two seeds, so a step of 2 keeps the eight renderings on distinct
        // seeds, 100 to 107.
        seed += 2;
    }
    // The last wave starts at 14.2 s and lasts 5.5 s, ending 3.7 s past the 16 s loop; folding
    // that onto the opening lets it die away across the seam.
    WrapTail(waves, loopFrames);
    StereoBuffer out = NoiseBedLoop(kOceanLoopSeconds, 4.0, 420.0, 7);
    out.MixStereo(0, waves, 0.9f);
    // Comes last because the level is measured on bed and waves together; the gains above only set
    // their balance.
    NormalizeRms(out, kAmbienceRms);
    return out;
}

StereoBuffer MakeBoatWavesLoop()
{
    const std::size_t loopFrames = SecondsToFrames(kBoatLoopSeconds);
    // Bow wash: bright hiss that swells with each pitch of the bow (three per loop).
    StereoBuffer wash(loopFrames + SecondsToFrames(kBedFadeSeconds));
    Noise leftNoise(31);
    Noise rightNoise(32);
    Biquad leftBand(FilterType::BandPass, 1800.0, 0.5);
    Biquad rightBand(FilterType::BandPass, 2100.0, 0.5);
    for (std::size_t n = 0; n < wash.Frames(); ++n)
    {
        // Three whole cycles per loop bring the sine back to the same phase at loopFrames as at
        // frame 0, so the swell matches where the crossfade joins end and start. A fractional
        // count would blend two different levels there.
        const double phase = static_cast<double>(n) / loopFrames * 3.0;
        const float pitch = 0.55f + 0.45f * static_cast<float>(std::sin(kTwoPi * phase));
        wash.left[n] = leftBand.Process(leftNoise.Pink()) * pitch * 1.5f;
        wash.right[n] = rightBand.Process(rightNoise.Pink()) * pitch * 1.5f;
    }
    CrossfadeLoop(wash, loopFrames, SecondsToFrames(kBedFadeSeconds));

    // Slaps of water against the hull, irregular like real chop.
    static constexpr LoopEvent kSlaps[] = {
        {0.15, 0.9f, -0.6f}, {0.85, 0.6f, 0.5f},  {1.5, 1.0f, -0.3f},
        {2.35, 0.7f, 0.6f},  {2.9, 0.8f, -0.5f},  {3.7, 0.95f, 0.3f},
        {4.3, 0.6f, -0.6f},  {5.05, 0.85f, 0.5f}, {5.6, 0.5f, -0.1f}};
    StereoBuffer slaps(loopFrames);
    std::uint32_t seed = 40;
    for (const LoopEvent& slap : kSlaps)
    {
        std::vector<float> hit = Thud(75.0, 0.25, seed);
        AddAt(hit, Splash(0.45, seed + 1), 0, 0.9f);
        slaps.MixMono(SecondsToFrames(slap.at), hit, slap.gain * 0.5f, slap.pan);
        seed += 2;
    }
    WrapTail(slaps, loopFrames);
    StereoBuffer out = NoiseBedLoop(kBoatLoopSeconds, 3.0, 420.0, 9);
    out.Scale(0.6f);
    out.MixStereo(0, wash, 0.7f);
    out.MixStereo(0, slaps, 1.0f);
    NormalizeRms(out, kAmbienceRms);
    return out;
}

StereoBuffer MakeBoatCrashLight()
{
    std::vector<float> bump = Thud(92.0, 0.5, 51);
    AddAt(bump, Thud(205.0, 0.3, 52), SecondsToFrames(0.008), 0.6f);
    AddAt(bump, Splash(0.7, 53), SecondsToFrames(0.03), 0.35f);
    StereoBuffer out;
    out.MixMono(0, bump, 1.0f, -0.1f);
    out.MixMono(SecondsToFrames(0.02), Splash(0.6, 54), 0.25f, 0.4f);
    // There is no fade-in, so the impact keeps its sharp attack; the 50 ms fade-out lets the end
    // reach silence without a click.
    FadeEdges(out, 0, SecondsToFrames(0.05));
    NormalizePeak(out, 0.75f);
    return out;
}

StereoBuffer MakeBoatCrashHeavy()
{
    // The hull gives: a deep blow, splinters flying, a groan of timber and a big splash.
    std::vector<float> hull = Thud(64.0, 0.9, 61);
    AddAt(hull, Thud(140.0, 0.4, 62), SecondsToFrames(0.01), 0.7f);
    std::vector<float> groan(SecondsToFrames(0.7));
    Oscillator timber(Waveform::Saw);
    Biquad grain(FilterType::BandPass, 520.0, 5.0);
    for (std::size_t n = 0; n < groan.size(); ++n)
    {
        // x runs from 0 to just under 1. The pitch sinks from 115 towards 75 Hz with a 3 percent
        // wobble, under a half-sine envelope that starts and ends near silence; at x = 0.5 the
        // wobble is zero, giving 95 Hz at full envelope.
        const double x = static_cast<double>(n) / groan.size();
        const double wobble = 1.0 + 0.03 * std::sin(kTwoPi * 13.0 * x);
        groan[n] = grain.Process(timber.Next((115.0 - 40.0 * x) * wobble)) *
                   static_cast<float>(std::sin(kPi * x));
    }
    AddAt(hull, groan, SecondsToFrames(0.12), 0.7f);
    StereoBuffer out;
    out.MixMono(0, hull, 1.0f, 0.0f);
    out.MixMono(0, Splinters(1.1, 60, 63), 0.55f, -0.45f);
    out.MixMono(SecondsToFrames(0.01), Splinters(1.0, 50, 64), 0.5f, 0.45f);
    out.MixMono(SecondsToFrames(0.06), Splash(1.3, 65), 0.4f, -0.3f);
    out.MixMono(SecondsToFrames(0.08), Splash(1.2, 66), 0.4f, 0.3f);
    FadeEdges(out, 0, SecondsToFrames(0.1));
    NormalizePeak(out);
    return out;
}

} // namespace effects
