/*
 * Synthesises percussion hits sample by sample. The kick, snare, frame drum and tom add a falling
 * sine to filtered noise, while the hats, shaker and cymbal use filtered noise alone. Layers fade
 * by half-lives counted from the strike, and the length of a hit never depends on the written note
 * length. Phase, noise and filter state are local to each call, so hits do not influence one
 * another.
 */
#include "content/audio/synth/Drums.h"

#include "content/audio/synth/Biquad.h"
#include "content/audio/synth/Envelope.h"
#include "content/audio/synth/Noise.h"
#include "content/audio/synth/OnePole.h"
#include "content/audio/synth/Oscillator.h"
#include "content/audio/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth
{
namespace
{

// A sine whose pitch falls exponentially from startHz toward endHz, with a decaying level.
float SweptSine(double& phase, double t, double startHz, double endHz, double sweepHalfLife)
{
    // With 140 Hz falling to 44 Hz and a half-life of 0.03 s, the pitch after 0.03 s is halfway,
    // at 92 Hz.
    const double frequency = endHz + (startHz - endHz) * ExpDecay(t, sweepHalfLife);
    // Phase is summed in cycles because the frequency changes every sample. The caller starts it
    // at 0 and calls once per sample, in order.
    phase += frequency / kSampleRate;
    // The sine is returned at full level; callers multiply in their own decay.
    return static_cast<float>(std::sin(kTwoPi * phase));
}

// Short linear fade at the very start so no hit begins with a step.
float Onset(double t)
{
    // Reaches full level after half a millisecond.
    return static_cast<float>(std::min(1.0, t * 2000.0));
}

} // namespace

std::vector<float> RenderKick(const NoteEvent& note)
{
    // 0.6 s is 7.5 half-lives of the body, which leaves about half a percent of its level at the
    // cut.
    std::vector<float> out(SecondsToFrames(0.6));
    Noise click(note.seed);
    OnePole clickTone(2500.0);
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const float body = SweptSine(phase, t, 140.0, 44.0, 0.03) * ExpDecay(t, 0.08);
        // The click halves every 3 ms, so after 30 ms it is down to about a thousandth and only
        // the body is heard.
        const float attack = clickTone.LowPass(click.White()) * ExpDecay(t, 0.003) * 0.6f;
        out[n] = (body + attack) * note.velocity * Onset(t);
    }
    return out;
}

std::vector<float> RenderSnare(const NoteEvent& note)
{
    std::vector<float> out(SecondsToFrames(0.4));
    Noise noise(note.seed);
    Biquad rattle(FilterType::HighPass, 1800.0, 0.7);
    Biquad crack(FilterType::BandPass, 4200.0, 0.9);
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // Drawn once per sample so that both filters shape the same noise; a second draw would
        // feed them unrelated signals.
        const float white = noise.White();
        const float tone = SweptSine(phase, t, 260.0, 185.0, 0.02) * ExpDecay(t, 0.03);
        const float wires =
            (rattle.Process(white) + 0.5f * crack.Process(white)) * ExpDecay(t, 0.055);
        out[n] = (0.6f * tone + 0.8f * wires) * note.velocity * Onset(t);
    }
    return out;
}

namespace
{

// Metallic noise with the given decay: the common body of both hi-hats.
std::vector<float> HatNoise(const NoteEvent& note, double seconds, double halfLife)
{
    std::vector<float> out(SecondsToFrames(seconds));
    Noise noise(note.seed);
    Biquad sizzle(FilterType::HighPass, 7000.0, 0.8);
    Biquad metal(FilterType::BandPass, 10500.0, 2.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const float white = noise.White();
        out[n] = (sizzle.Process(white) + 0.6f * metal.Process(white)) * ExpDecay(t, halfLife) *
                 note.velocity * 0.6f * Onset(t);
    }
    return out;
}

} // namespace

std::vector<float> RenderHat(const NoteEvent& note)
{
    return HatNoise(note, 0.12, 0.014);
}

std::vector<float> RenderOpenHat(const NoteEvent& note)
{
    // Five half-lives leave about 3 percent of the level at the end, which PlayNotes then fades to
    // zero.
    return HatNoise(note, 0.6, 0.12);
}

std::vector<float> RenderFrameDrum(const NoteEvent& note)
{
    std::vector<float> out(SecondsToFrames(0.5));
    Noise noise(note.seed);
    OnePole skin(900.0);
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // MIDI note 43, about 98 Hz, starts near 157 Hz and drops to its pitch within a few
        // hundredths of a second.
        const float body =
            SweptSine(phase, t, note.frequency * 1.6, note.frequency, 0.015) * ExpDecay(t, 0.07);
        const float slap = skin.LowPass(noise.White()) * ExpDecay(t, 0.012);
        out[n] = (body + 0.9f * slap) * note.velocity * Onset(t);
    }
    return out;
}

std::vector<float> RenderTom(const NoteEvent& note)
{
    // Lower drums ring longer: 73.4 Hz gives about 0.16 s. The limits take over below 40 Hz and
    // above 150 Hz.
    const double ring = std::clamp(12.0 / note.frequency, 0.08, 0.3); // half-life
    // Five half-lives bring the body to 1/32 of its level, so the buffer grows with the ring.
    std::vector<float> out(SecondsToFrames(ring * 5.0));
    Noise noise(note.seed);
    OnePole head(1500.0);
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const float body =
            SweptSine(phase, t, note.frequency * 1.5, note.frequency, 0.02) * ExpDecay(t, ring);
        const float stick = head.LowPass(noise.White()) * ExpDecay(t, 0.008);
        out[n] = (body + 0.5f * stick) * note.velocity * Onset(t);
    }
    return out;
}

std::vector<float> RenderShaker(const NoteEvent& note)
{
    std::vector<float> out(SecondsToFrames(0.12));
    Noise noise(note.seed);
    Biquad beads(FilterType::BandPass, 6500.0, 1.2);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // A 12 ms rise replaces the Onset fade of the other drums, so the sound swells in rather
        // than striking.
        const float swell = static_cast<float>(std::min(1.0, t / 0.012));
        out[n] = beads.Process(noise.White()) * swell * ExpDecay(t, 0.022) * note.velocity;
    }
    return out;
}

std::vector<float> RenderCymbal(const NoteEvent& note)
{
    // About five and a half half-lives, leaving roughly 2 percent of the level for the caller's
    // tail fade.
    std::vector<float> out(SecondsToFrames(2.5));
    Noise noise(note.seed);
    Biquad wash(FilterType::HighPass, 4500.0, 0.7);
    Biquad ring(FilterType::BandPass, 8200.0, 4.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const float white = noise.White();
        out[n] = (wash.Process(white) + 0.8f * ring.Process(white)) * ExpDecay(t, 0.45) *
                 note.velocity * 0.5f * Onset(t);
    }
    return out;
}

} // namespace synth
