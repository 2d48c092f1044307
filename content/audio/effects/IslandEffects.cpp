/*
 * Renders the island's two loops and its two pickup sounds. The loops are built to an exact frame
 * count: whatever rings past the end is cross-faded or wrapped back to the start, and loudness is
 * set last by RMS so both sit at the same ambience level. The pickups are one-shots: layers are
 * mixed, given a little room, trimmed and set to a common peak. Helpers above the makers build
 * single events such as a cry or a footstep, and the makers place them in time and across the
 * stereo field.
 */
#include "content/audio/effects/EffectParts.h"
#include "content/audio/effects/Effects.h"

#include "content/audio/synth/Biquad.h"
#include "content/audio/synth/Envelope.h"
#include "content/audio/synth/Instruments.h"
#include "content/audio/synth/Mastering.h"
#include "content/audio/synth/Noise.h"
#include "content/audio/synth/Notation.h"
#include "content/audio/synth/Oscillator.h"
#include "content/audio/synth/Reverb.h"

#include <cmath>

namespace effects
{

using namespace synth;

namespace
{

constexpr double kIslandLoopSeconds = 20.0;
constexpr double kStepSeconds = 0.35; // two steps per cycle of the walking animation
// Keep this even: the feet alternate sides, and an odd count would put two steps on the same side
// across the seam. Eight steps of 0.35 s make a 2.8 s loop.
constexpr int kStepsPerLoop = 8;
constexpr double kFirstStepSeconds = 0.05; // the loop seam falls in the quiet between steps
constexpr float kPickupPeak = 0.8f;

// Wind moving through leaves: band-passed pink noise with gusts that repeat per loop.
StereoBuffer WindLoop(double loopSeconds, std::uint32_t seed)
{
    const std::size_t loopFrames = SecondsToFrames(loopSeconds);
    StereoBuffer wind(loopFrames + SecondsToFrames(kBedFadeSeconds));
    Noise leftNoise(seed);
    Noise rightNoise(seed + 1);
    Biquad leftLeaves(FilterType::BandPass, 2400.0, 0.7);
    Biquad rightLeaves(FilterType::BandPass, 2900.0, 0.7);
    for (std::size_t n = 0; n < wind.Frames(); ++n)
    {
        const double phase = static_cast<double>(n) / loopFrames;
        // Gusts run 2 and 5 whole cycles per loop, so they line up at the seam; the weights keep
        // the sum between 0 and 1.
        const double gust =
            0.5 + 0.3 * std::sin(kTwoPi * 2.0 * phase) + 0.2 * std::sin(kTwoPi * 5.0 * phase + 1.3);
        wind.left[n] = leftLeaves.Process(leftNoise.Pink()) * static_cast<float>(gust);
        // The right side moves against the left, between 1.0 and 0.5, so a gust seems to travel
        // across instead of pulsing in the middle.
        wind.right[n] =
            rightLeaves.Process(rightNoise.Pink()) * static_cast<float>(1.0 - gust * 0.5);
    }
    CrossfadeLoop(wind, loopFrames, SecondsToFrames(kBedFadeSeconds));
    return wind;
}

// A sea gull's cry: a nasal tone arching up and down, with a rough edge.
std::vector<float> GullCry(double seconds, double pitch, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Oscillator reed(Waveform::Saw);
    Biquad nasal(FilterType::BandPass, pitch * 2.0, 2.5);
    Noise rough(seed);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double x = static_cast<double>(n) / out.size();
        // The power moves the top of the arch forward to about 37% of the cry, giving a quick rise
        // and a longer fall.
        const double arc = std::sin(kPi * std::pow(x, 0.7));
        // Pitch and loudness follow the same arch: at 1100 Hz the cry climbs from 825 to about
        // 1265 Hz and back, with slight noise on the pitch for the rough edge.
        const double f = pitch * (0.75 + 0.4 * arc) * (1.0 + 0.02 * rough.White());
        out[n] = nasal.Process(reed.Next(f)) * static_cast<float>(arc * arc) * 2.0f;
    }
    return out;
}

// A small songbird: a few fast upward chirps.
std::vector<float> Chirps(int count, double pitch)
{
    const double chirpSeconds = 0.07;
    const double gapSeconds = 0.05;
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
    {
        // Every second chirp is 6% higher. Chirps start 0.12 s apart and AddAt extends the empty
        // vector for each; a count of 0 gives an empty result.
        const double lift = 1.0 + 0.06 * (i % 2);
        AddAt(out, Blip(pitch * lift, pitch * 1.5 * lift, chirpSeconds),
              SecondsToFrames(i * (chirpSeconds + gapSeconds)), 0.6f);
    }
    return out;
}

// One footstep on sand and grass: heel, then the roll onto the toes, both crunching.
std::vector<float> Footstep(std::uint32_t seed)
{
    std::vector<float> step = Thud(115.0, 0.08, seed);
    Noise noise(seed + 1);
    Biquad grit(FilterType::BandPass, 1900.0, 0.9);
    std::vector<float> crunch(SecondsToFrames(0.16));
    for (std::size_t n = 0; n < crunch.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // Heel at once, toes 60 ms later; sparse gating makes grains rather than hiss.
        const float heel = ExpDecay(t, 0.018);
        // The test on t is needed: before 0.06 s the decay would get a negative time and be far
        // louder than 1 instead of silent.
        const float toe = t > 0.06 ? 0.6f * ExpDecay(t - 0.06, 0.02) : 0.0f;
        // Around a third of the frames pass at full level and the rest at a quarter.
        const float grains = noise.Uniform() < 0.35f ? 1.0f : 0.25f;
        crunch[n] = grit.Process(noise.White()) * (heel + toe) * grains * 2.5f;
    }
    AddAt(step, crunch, 0, 1.0f);
    return step;
}

} // namespace

StereoBuffer MakeIslandAmbienceLoop()
{
    const std::size_t loopFrames = SecondsToFrames(kIslandLoopSeconds);
    StereoBuffer out = NoiseBedLoop(kIslandLoopSeconds, 3.0, 260.0, 71); // distant surf
    // This gain and the ones below only balance surf, wind and birds; NormalizeRms sets the final
    // loudness.
    out.Scale(0.7f);
    out.MixStereo(0, WindLoop(kIslandLoopSeconds, 73), 0.5f);

    // Birds get their own buffer so that reverb reaches them alone; the surf and wind are already
    // closed loops and a new tail would disturb their seam.
    StereoBuffer birds(loopFrames);
    static constexpr LoopEvent kGulls[] = {
        {2.1, 0.5f, -0.7f}, {2.6, 0.4f, -0.6f}, {11.4, 0.45f, 0.65f}, {17.8, 0.35f, 0.2f}};
    std::uint32_t seed = 80;
    for (const LoopEvent& gull : kGulls)
    {
        // Seeds 80 to 83 also vary the pitch: 1100, 1130, 1160 and 1190 Hz.
        birds.MixMono(SecondsToFrames(gull.at), GullCry(0.38, 1100.0 + 30.0 * (seed % 4), seed),
                      gull.gain, gull.pan);
        ++seed;
    }
    static constexpr LoopEvent kSongbirds[] = {{0.8, 0.3f, 0.5f},  {5.3, 0.35f, -0.4f},
                                               {7.9, 0.25f, 0.7f}, {13.6, 0.3f, -0.6f},
                                               {15.2, 0.3f, 0.4f}, {19.3, 0.25f, -0.2f}};
    int count = 3;
    for (const LoopEvent& bird : kSongbirds)
    {
        birds.MixMono(SecondsToFrames(bird.at), Chirps(count, 3100.0 + 250.0 * count), bird.gain,
                      bird.pan);
        // Steps through 3, 2, 5, 4, 3, 2 chirps for the six birds, and since pitch depends on
        // count, longer calls are also higher: 3850 Hz for three chirps, 4350 Hz for five.
        count = 2 + (count + 1) % 4;
    }
    ApplyReverb(birds, {0.6f, 0.5f, 0.35f, 1.0f}, 1.5);
    // The last bird calls at 19.3 s, so its reverb rings past 20 s. Folding that tail onto the
    // start, after the reverb and before the mix, lets it continue across the seam.
    WrapTail(birds, loopFrames);
    out.MixStereo(0, birds, 1.0f);
    NormalizeRms(out, kAmbienceRms);
    return out;
}

StereoBuffer MakeFootstepsLoop()
{
    const std::size_t loopFrames = SecondsToFrames(kStepSeconds * kStepsPerLoop);
    StereoBuffer out(loopFrames);
    for (int i = 0; i < kStepsPerLoop; ++i)
    {
        const float pan = i % 2 == 0 ? -0.15f : 0.15f;
        // (i * 5) % 3 cycles through 0, 2, 1, giving gains of 0.85, 1.0 and 0.925. A pattern of
        // three against two feet keeps the walk from sounding mechanical.
        const float gain = 0.85f + 0.15f * static_cast<float>((i * 5) % 3) / 2.0f;
        // Footstep uses its seed and the next one, so seeds three apart keep the noise of
        // different steps separate.
        out.MixMono(SecondsToFrames(kFirstStepSeconds + i * kStepSeconds), Footstep(200 + 3 * i),
                    gain, pan);
    }
    // The last step starts at 2.5 s and ends at 2.66 s, inside the 2.8 s loop; wrapping matters
    // once steps are made longer or later.
    WrapTail(out, loopFrames);
    NormalizeRms(out, kAmbienceRms);
    return out;
}

StereoBuffer MakeFoodPickup()
{
    // The island plays this for carrots and for the prize alike: a light, crisp snap and a
    // bright pop, then a quick rising marimba figure.
    StereoBuffer out;
    std::vector<float> snap = Thud(360.0, 0.08, 91);
    AddAt(snap, Splinters(0.1, 18, 92), 0, 0.4f);
    out.MixMono(0, snap, 0.45f, 0.0f);
    out.MixMono(SecondsToFrames(0.03), Blip(520.0, 1040.0, 0.14), 0.45f, 0.0f);
    static constexpr int kFigure[] = {79, 83, 86}; // G major, rising
    for (int i = 0; i < 3; ++i)
    {
        // Notes start at 0.08, 0.15 and 0.22 s, each a little stronger than the last and moving
        // from left to right.
        out.MixMono(SecondsToFrames(0.08 + 0.07 * i),
                    RenderMarimba({MidiToFrequency(kFigure[i]), 0.12, 0.85f + 0.05f * i, 93u + i}),
                    0.6f, -0.3f + 0.3f * i);
    }
    ApplyReverb(out, {0.4f, 0.5f, 0.2f, 1.0f}, 0.6);
    // A quarter of the threshold used for the combat sounds, so the last note rings out longer
    // before it is cut.
    TrimSilence(out, 0.0005f);
    NormalizePeak(out, kPickupPeak);
    return out;
}

StereoBuffer MakeShipPartsPickup()
{
    StereoBuffer out;
    std::vector<float> trunk = Thud(105.0, 0.4, 95);
    // The second, higher knock comes 30 ms after the first, so the trunk is heard to land and
    // settle.
    AddAt(trunk, Thud(240.0, 0.2, 96), SecondsToFrames(0.03), 0.5f);
    out.MixMono(0, trunk, 0.9f, 0.0f);
    out.MixMono(SecondsToFrames(0.02), MetalRing(1320.0, 0.5), 0.25f, 0.4f);
    static constexpr int kChime[] = {72, 76, 79, 84}; // C major, rising to the octave
    for (int i = 0; i < 4; ++i)
    {
        // Bells follow 75 ms apart from 0.12 s, after the clunk has made its impact, and spread
        // from left to right.
        out.MixMono(SecondsToFrames(0.12 + 0.075 * i),
                    RenderBell({MidiToFrequency(kChime[i]), 0.2, 0.8f, 97u + i}), 0.3f,
                    -0.3f + 0.2f * i);
    }
    ApplyReverb(out, {0.5f, 0.4f, 0.25f, 1.0f}, 0.8);
    TrimSilence(out, 0.0005f);
    NormalizePeak(out, kPickupPeak);
    return out;
}

} // namespace effects
