/*
 * Renders the battle sounds by layering short mono parts into a stereo buffer, each part with its
 * own start time, gain and pan. The finished mix goes through Finish, which adds the room and sets
 * the level, so the layer gains mainly set the balance within one sound. Seeds are fixed, and the
 * layers of a sound get different ones, so it repeats exactly without two layers sharing the same
 * noise.
 */
#include "content/audio/effects/EffectParts.h"
#include "content/audio/effects/Effects.h"

#include "content/audio/synth/Biquad.h"
#include "content/audio/synth/Drums.h"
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

constexpr float kTrimThreshold = 0.002f; // about -54 dB: tails end before the next turn
const ReverbSettings kBattleRoom{0.45f, 0.5f, 0.18f, 1.0f};

// Finishes a one-shot combat sound: a little room, trimmed tail, common loudness.
StereoBuffer Finish(StereoBuffer out)
{
    // Reverb lengthens the sound, so it comes before the trim, and it changes the peak, so the
    // level is set last. The trim threshold therefore applies to the level before normalising:
    // lower layer gains also cut the tail sooner.
    ApplyReverb(out, kBattleRoom, 0.6);
    TrimSilence(out, kTrimThreshold);
    NormalizePeak(out);
    return out;
}

// A bright burst of noise: the moment a blade bites.
std::vector<float> Cut(double seconds, std::uint32_t seed)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(seed);
    Biquad edge(FilterType::HighPass, 2500.0, 0.8);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // The decay time is a fifth of the length, 0.024 s for a 0.12 s cut, so the burst has
        // nearly died out when the buffer ends.
        out[n] = edge.Process(noise.White()) * ExpDecay(t, seconds * 0.2);
    }
    return out;
}

} // namespace

StereoBuffer MakeAttackSlash()
{
    StereoBuffer out;
    out.MixMono(0, Whoosh(0.22, 700.0, 3600.0, 301), 0.6f, -0.4f);
    // The hit lands just after the swing peaks: Whoosh is loudest at 0.45 of its length, here
    // 0.099 s, and has fallen to about a third by 0.15 s. Thud and cut share this frame so they
    // are heard as one blow.
    const std::size_t impact = SecondsToFrames(0.15);
    out.MixMono(impact, Thud(105.0, 0.3, 302), 0.9f, 0.1f);
    out.MixMono(impact, Cut(0.12, 303), 0.5f, 0.3f);
    return Finish(out);
}

StereoBuffer MakeAttackBlow()
{
    StereoBuffer out;
    out.MixMono(0, Whoosh(0.3, 260.0, 1100.0, 311), 0.7f, 0.3f);
    const std::size_t impact = SecondsToFrames(0.22);
    out.MixMono(impact, Thud(58.0, 0.55, 312), 1.0f, 0.0f);
    out.MixMono(impact, Thud(150.0, 0.25, 313), 0.6f, -0.1f);
    out.MixMono(impact, Splinters(0.25, 25, 314), 0.4f, 0.2f);
    return Finish(out);
}

StereoBuffer MakeAttackClash()
{
    StereoBuffer out;
    out.MixMono(0, Whoosh(0.16, 1200.0, 4200.0, 321), 0.5f, 0.4f);
    const std::size_t impact = SecondsToFrames(0.11);
    out.MixMono(impact, MetalRing(1870.0, 0.9), 0.5f, -0.2f);
    out.MixMono(impact, MetalRing(2440.0, 0.7), 0.35f, 0.3f);
    out.MixMono(impact, Cut(0.06, 322), 0.6f, 0.0f);
    out.MixMono(impact, Thud(210.0, 0.15, 323), 0.4f, 0.0f);
    return Finish(out);
}

StereoBuffer MakeFlee()
{
    // Feet scrambling away across the deck while the sound moves off to the right.
    StereoBuffer out;
    double at = 0.0;
    double gap = 0.16;
    for (int step = 0; step < 8; ++step)
    {
        // Over the eight steps distance falls from 1.0 to 0.3 and pan moves from -0.5 to 0.55,
        // while the drum pitch alternates between 130 and 145 Hz like two different feet.
        const float distance = 1.0f - 0.1f * step;
        const float pan = -0.5f + 0.15f * step;
        out.MixMono(SecondsToFrames(at),
                    RenderFrameDrum({130.0 + 15.0 * (step % 2), 0.1, distance, 330u + step}), 0.7f,
                    pan);
        at += gap;
        // Each gap is 8% shorter than the last, so the runner speeds up: steps start at 0, 0.16
        // and 0.307 s, and the eighth at 0.884 s.
        gap *= 0.92;
    }
    out.MixMono(0, Whoosh(0.45, 400.0, 1800.0, 341), 0.5f, -0.6f);
    out.MixMono(SecondsToFrames(0.35), Whoosh(0.4, 600.0, 2600.0, 342), 0.4f, 0.6f);
    out.MixMono(SecondsToFrames(0.1), Blip(300.0, 900.0, 0.5), 0.2f, 0.0f);
    return Finish(out);
}

StereoBuffer MakeHealSpell()
{
    StereoBuffer out;
    // A rising lydian arpeggio of bells over a swelling pad chord: bright, glassy, kind.
    static constexpr int kArpeggio[] = {69, 73, 76, 80, 83, 87, 88};
    for (int i = 0; i < 7; ++i)
    {
        out.MixMono(SecondsToFrames(0.06 * i),
                    RenderBell({MidiToFrequency(kArpeggio[i]), 0.15, 0.7f, 351u + i}), 0.25f,
                    -0.6f + 0.2f * i);
    }
    static constexpr int kChord[] = {57, 64, 69, 73};
    for (int tone : kChord)
    {
        out.MixMono(0, RenderPad({MidiToFrequency(tone), 0.6, 0.5f, 360u + tone}), 0.12f, 0.0f);
    }
    // Sparkle: very high noise shimmering at a fast tremolo.
    std::vector<float> sparkle(SecondsToFrames(1.3));
    Noise noise(371);
    Biquad glitter(FilterType::BandPass, 9000.0, 3.0);
    for (std::size_t n = 0; n < sparkle.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // Half a sine over 1.3 s, the length of the buffer, so the sparkle fades in from zero and
        // back to zero. Change both numbers together or it ends in a click.
        const double swell = std::sin(kPi * t / 1.3);
        const double tremolo = 0.5 + 0.5 * std::sin(kTwoPi * 17.0 * t);
        sparkle[n] = glitter.Process(noise.White()) * static_cast<float>(swell * tremolo);
    }
    out.MixMono(SecondsToFrames(0.1), sparkle, 0.5f, 0.0f);
    // The echo comes before Finish so that its repeats also get the room and are part of what is
    // trimmed and levelled.
    ApplyEcho(out, 0.18, 0.35f, 0.3f, 0.8);
    return Finish(out);
}

StereoBuffer MakeOffensiveSpell()
{
    // A crackling electric charge that discharges with a falling zap and a thump.
    std::vector<float> zap(SecondsToFrames(0.7));
    Oscillator arc(Waveform::Saw);
    Noise jitter(381);
    Biquad focus(FilterType::BandPass, 1500.0, 1.5);
    for (std::size_t n = 0; n < zap.size(); ++n)
    {
        const double x = static_cast<double>(n) / zap.size();
        // Retuning every 16 frames saves work and is fine enough for this slow sweep, which falls
        // from 2900 Hz to nearly 1080 Hz. Frame 0 retunes too, so the 1500 Hz given above is not
        // heard.
        if (n % 16 == 0)
        {
            focus.Tune(2600.0 * (1.0 - 0.7 * x) + 300.0, 1.5);
        }
        // The base pitch falls from 240 to 80 Hz; a new noise value each frame shakes it, which
        // turns the plain saw into a crackle.
        const double f = (240.0 - 160.0 * x) * (1.0 + 0.35 * jitter.White());
        // Rises over the first 5% (35 ms), then falls in a straight line towards zero; at x = 0.05
        // the level is 0.95.
        const float level = static_cast<float>(std::min(1.0, x * 20.0) * (1.0 - x));
        zap[n] = focus.Process(arc.Next(f)) * level * 1.5f;
    }
    StereoBuffer out;
    // The two sides use different seeds so their cracks fall at different times; one seed would
    // put identical cracks on both sides and draw them to the middle.
    out.MixMono(0, Splinters(0.35, 60, 382), 0.5f, -0.4f);
    out.MixMono(0, Splinters(0.35, 60, 383), 0.5f, 0.4f);
    out.MixMono(SecondsToFrames(0.12), zap, 0.8f, 0.0f);
    out.MixMono(SecondsToFrames(0.14), Thud(55.0, 0.5, 384), 0.7f, 0.0f);
    ApplyEcho(out, 0.11, 0.3f, 0.25f, 0.5);
    return Finish(out);
}

} // namespace effects
