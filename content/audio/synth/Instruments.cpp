/*
 * Renders single pitched notes to mono sample buffers. The sustained voices share one path:
 * NoteBuffer makes room for the held time plus the release, oscillators fill it, a filter shapes
 * the tone, and ApplyEnvelope sets the loudness last. The pluck, marimba and bell instead decay
 * from the strike by their own rules. Oscillators and filters carry state from sample to sample,
 * so each must be stepped exactly once per sample and in order.
 */
#include "content/audio/synth/Instruments.h"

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

constexpr int kRetuneInterval = 16; // samples between filter retunes in sweeps
constexpr double kPluckReleaseSeconds = 0.12;
constexpr double kCents = 1.0005777895; // frequency ratio of one cent
constexpr double kMinAllPassDelay = 0.1;
constexpr float kPickGain = 1.6f;          // makes up the level the second pole takes
constexpr float kPluckOnsetFrames = 44.0f; // a millisecond: the string starts without a click

// Allocates the output for a note held for gate seconds with a release tail.
std::vector<float> NoteBuffer(double gate, double release)
{
    return std::vector<float>(SecondsToFrames(gate + release), 0.0f);
}

// Frequency multiplier of a vibrato that fades in after delaySeconds.
double Vibrato(double t, double rate, double depth, double delaySeconds)
{
    // With a delay of 0.3 s the vibrato begins at 0.3 s and is full at 0.7 s, so short notes stay
    // steady.
    const double fadeIn = std::clamp((t - delaySeconds) / 0.4, 0.0, 1.0);
    return 1.0 + depth * fadeIn * std::sin(kTwoPi * rate * t);
}

// Adds a sum of detuned oscillators of one waveform to a buffer, with an optional vibrato.
void AddDetunedStack(std::vector<float>& out, Waveform wave, double frequency,
                     const std::vector<double>& detuneCents, double vibratoDepth)
{
    std::vector<Oscillator> stack;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < detuneCents.size(); ++i)
    {
        stack.emplace_back(wave, 0.37 * static_cast<double>(i));
        // Turns cents into a frequency ratio: -9 cents gives about 0.9948, and 1200 would give 2.
        ratios.push_back(std::pow(kCents, detuneCents[i]));
    }
    // Dividing by the number of oscillators keeps the peak level independent of the stack's size.
    // The list must not be empty.
    const float gain = 1.0f / static_cast<float>(detuneCents.size());
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const double vibrato = vibratoDepth > 0.0 ? Vibrato(t, 5.2, vibratoDepth, 0.3) : 1.0;
        float sum = 0.0f;
        for (std::size_t i = 0; i < stack.size(); ++i)
        {
            sum += stack[i].Next(frequency * ratios[i] * vibrato);
        }
        // Adds to what is already there, so the buffer has to start out as zeros, as NoteBuffer
        // provides.
        out[n] += sum * gain;
    }
}

// Multiplies a buffer by an envelope and a loudness.
void ApplyEnvelope(std::vector<float>& out, const Adsr& env, double gate, float velocity)
{
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        out[n] *= env.At(static_cast<double>(n) / kSampleRate, gate) * velocity;
    }
}

} // namespace

// A plucked string built as a loop: a delay line about one period long is filled with noise and
// read round and round. Each pass averages neighbouring samples, which wears down high partials
// faster than low ones, and a gain below one makes the whole string die away.
std::vector<float> RenderPluck(const NoteEvent& note, const PluckTone& tone)
{
    // A short written note is still held for the tone's minimum time, so the string can ring
    // before it is damped.
    const double held = std::max(note.seconds, tone.holdSeconds);
    std::vector<float> out = NoteBuffer(held, kPluckReleaseSeconds);
    const double period = kSampleRate / note.frequency;
    // The loop's two-point average delays by (1 - blend) samples; an all-pass supplies the
    // remaining fraction (kept in [0.1, 1.1), where it is accurate) so the string is in tune.
    const float blend = 0.35f + 0.5f * tone.brightness;
    const double loopDelay = period - (1.0 - blend);
    // Taking off 0.1 before rounding down keeps the remainder out of the range near zero. With a
    // period of 100 and a blend of 0.6, the loop delay is 99.6, the length 99 and the fraction
    // 0.6; a delay of 99.05 would give 98 and 1.05.
    const std::size_t length =
        std::max<std::size_t>(2, static_cast<std::size_t>(loopDelay - kMinAllPassDelay));
    const double fraction = loopDelay - static_cast<double>(length);
    // A fraction of 0.6 gives 0.4 / 1.6 = 0.25; a fraction of exactly 1 gives 0, a plain
    // one-sample delay.
    const float allPassCoefficient = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
    // The loop runs frequency times ringSeconds passes in that time, and together they reach a
    // thousandth, or -60 dB. At 200 Hz and 3 s that is 600 passes of about 0.9886 each.
    const float ringGain =
        static_cast<float>(std::pow(10.0, -3.0 / (note.frequency * tone.ringSeconds)));
    // The same formula over the release time, so a released string falls by 60 dB before the
    // buffer ends.
    const float dampedGain =
        static_cast<float>(std::pow(10.0, -3.0 / (note.frequency * kPluckReleaseSeconds)));

    // Excitation: a noise burst, darker for a soft pluck.
    std::vector<float> line(length);
    Noise noise(note.seed);
    // Two poles (12 dB per octave) keep the pick's attack from hissing.
    const double pickCutoff = 400.0 + 9000.0 * tone.brightness * note.velocity;
    // Harder plucks are brighter: at brightness 0.5 the cutoff is 4900 Hz for velocity 1 and 2200
    // Hz for velocity 0.4.
    OnePole pick(pickCutoff);
    OnePole pickSmooth(pickCutoff);
    for (float& sample : line)
    {
        sample = pickSmooth.LowPass(pick.LowPass(noise.White())) * kPickGain;
    }
    Biquad lowBody(FilterType::BandPass, 190.0, 1.4);
    Biquad highBody(FilterType::BandPass, 520.0, 1.8);
    float previous = 0.0f;
    float allPassState = 0.0f;
    float allPassInput = 0.0f;
    const std::size_t gateFrames = SecondsToFrames(held);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        // Each cell is read and then overwritten below, so a value comes back after exactly length
        // samples. The averaging and the all-pass add the rest of the period.
        const std::size_t index = n % length;
        const float current = line[index];
        const float averaged = current * blend + previous * (1.0f - blend);
        previous = current;
        // Uses the all-pass input and output of the previous sample, so both must be updated after
        // this line.
        const float tuned =
            allPassCoefficient * averaged + allPassInput - allPassCoefficient * allPassState;
        allPassInput = averaged;
        allPassState = tuned;
        // Once the gate ends, the stronger damping takes over on the same line, so the string is
        // muted without a break in the waveform.
        line[index] = tuned * (n < gateFrames ? ringGain : dampedGain);
        // The body resonances are added to the output only. Feeding them back into the line would
        // change the string's tuning and decay.
        const float bodySound = lowBody.Process(current) + 0.6f * highBody.Process(current);
        const float onset = std::min(1.0f, static_cast<float>(n) / kPluckOnsetFrames);
        out[n] = (current + tone.body * bodySound) * note.velocity * onset;
    }
    return out;
}

std::vector<float> RenderPad(const NoteEvent& note)
{
    // The attack takes 0.7 s, so a shorter note is released before reaching full level.
    const Adsr env{0.7, 0.6, 0.75, 1.4};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    AddDetunedStack(out, Waveform::Saw, note.frequency, {-9.0, -3.0, 4.0, 10.0}, 0.0);
    Oscillator sub(Waveform::Sine);
    Biquad filter(FilterType::LowPass, 900.0, 0.7);
    // Each note breathes from its own point of the cycle, so chords do not pulse together.
    const double breathPhase = kTwoPi * static_cast<double>(note.seed % 1024) / 1024.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // Sample 0 also retunes, so the cutoff given to the constructor is replaced before any
        // sound is filtered.
        if (n % kRetuneInterval == 0)
        {
            // The cutoff drifts over about 7.7 s between 250 and 1150 Hz, plus one and a half
            // times the pitch; a 200 Hz note moves between 550 and 1450 Hz.
            filter.Tune(700.0 + 450.0 * std::sin(kTwoPi * 0.13 * t + breathPhase) +
                            note.frequency * 1.5,
                        0.8);
        }
        // Mixes in a sine one octave below the note before filtering.
        out[n] = filter.Process(out[n] * 0.8f + 0.35f * sub.Next(note.frequency * 0.5));
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderBass(const NoteEvent& note)
{
    const Adsr env{0.006, 0.35, 0.55, 0.12};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    Oscillator sine(Waveform::Sine);
    Oscillator triangle(Waveform::Triangle);
    Oscillator saw(Waveform::Saw);
    Biquad filter(FilterType::LowPass, 600.0, 0.9);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % kRetuneInterval == 0)
        {
            // The cutoff falls from ten times the pitch toward twice the pitch, passing six times
            // after 0.06 s. For 100 Hz that is 1000, 600 and then toward 200 Hz.
            filter.Tune(note.frequency * (2.0 + 8.0 * ExpDecay(t, 0.06)), 1.1);
        }
        // The saw alone goes through the sweeping filter, so the sine and triangle keep the low
        // end steady while the attack closes.
        const float tone = 0.7f * sine.Next(note.frequency) +
                           0.35f * triangle.Next(note.frequency) +
                           0.3f * filter.Process(saw.Next(note.frequency));
        out[n] = tone;
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderWhistle(const NoteEvent& note)
{
    const Adsr env{0.035, 0.12, 0.85, 0.1};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    Oscillator fundamental(Waveform::Sine);
    Oscillator second(Waveform::Sine, 0.25);
    Oscillator third(Waveform::Sine, 0.5);
    Noise breath(note.seed);
    // The breath noise is centred an octave above the note, so it follows the pitch.
    Biquad breathBand(FilterType::BandPass, note.frequency * 2.0, 3.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        const double f = note.frequency * Vibrato(t, 5.6, 0.006, 0.25);
        // Breath starts at four times its steady level and is at two and a half times after 20 ms,
        // which marks the start of the note.
        const float chiff = 1.0f + 3.0f * ExpDecay(t, 0.02);
        out[n] = fundamental.Next(f) + 0.22f * second.Next(2.0 * f) + 0.07f * third.Next(3.0 * f) +
                 0.18f * chiff * breathBand.Process(breath.White());
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderSqueezebox(const NoteEvent& note)
{
    const Adsr env{0.03, 0.1, 0.9, 0.09};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    // The two squares lie 8 cents apart, so at 440 Hz they beat about twice a second.
    AddDetunedStack(out, Waveform::Square, note.frequency, {-4.0, 4.0}, 0.0);
    Oscillator lowReed(Waveform::Saw, 0.1);
    // The cutoff follows the pitch up to about 533 Hz and stays at 3200 Hz above that, which stops
    // high notes from turning shrill.
    Biquad filter(FilterType::LowPass, std::min(3200.0, note.frequency * 6.0), 1.2);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        out[n] = filter.Process(0.7f * out[n] + 0.3f * lowReed.Next(note.frequency * 0.5));
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderMarimba(const NoteEvent& note)
{
    // Low bars ring longer: 440 Hz gives about 1.47 s. The limits apply below 360 Hz and above
    // 1020 Hz.
    const double ring = std::clamp(2.2 - note.frequency / 600.0, 0.5, 1.6);
    std::vector<float> out = NoteBuffer(note.seconds, ring);
    Oscillator bar(Waveform::Sine);
    Oscillator overtone(Waveform::Sine, 0.2);
    Noise mallet(note.seed);
    OnePole malletTone(3000.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // The decay runs from the strike, not from the end of the held time. The buffer is at
        // least one ring long, so the body passes four half-lives before it is cut.
        const float body = bar.Next(note.frequency) * ExpDecay(t, ring * 0.25);
        // The overtone is not a whole multiple of the pitch and halves every 25 ms, so it colours
        // the strike and leaves a nearly pure tone.
        const float partial = overtone.Next(note.frequency * 3.93) * ExpDecay(t, 0.025) * 0.4f;
        const float knock = malletTone.LowPass(mallet.White()) * ExpDecay(t, 0.004) * 0.5f;
        out[n] = (body + partial + knock) * note.velocity *
                 std::min(1.0f, static_cast<float>(t) * 800.0f);
    }
    return out;
}

std::vector<float> RenderBell(const NoteEvent& note)
{
    const double ring = std::clamp(1100.0 / note.frequency, 0.8, 3.0); // small bells ring short
    std::vector<float> out = NoteBuffer(note.seconds, ring);
    Oscillator modulator(Waveform::Sine);
    double carrierPhase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        // The modulation depth halves every 0.35 s, so the bell begins rich in partials and
        // mellows toward a plain sine.
        const double index = 2.2 * ExpDecay(t, 0.35);
        // A modulator at 1.4 times the pitch puts partials between the harmonics, which gives the
        // metallic sound.
        const double modulation = index * modulator.Next(note.frequency * 1.4);
        carrierPhase += note.frequency / kSampleRate;
        // The carrier phase is counted in cycles and converted here, while the modulation is
        // already in radians.
        const float tone = static_cast<float>(std::sin(kTwoPi * carrierPhase + modulation));
        out[n] = tone * ExpDecay(t, ring * 0.22) * note.velocity *
                 std::min(1.0f, static_cast<float>(t) * 500.0f);
    }
    return out;
}

std::vector<float> RenderStrings(const NoteEvent& note)
{
    const Adsr env{0.18, 0.3, 0.85, 0.5};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    // A depth of 0.004 bends the pitch by about 7 cents either way.
    AddDetunedStack(out, Waveform::Saw, note.frequency, {-12.0, -5.0, 0.0, 6.0, 13.0}, 0.004);
    Biquad filter(FilterType::LowPass, std::min(5000.0, 1400.0 + note.frequency * 2.0), 0.7);
    OnePole rumbleCut(120.0);
    for (float& sample : out)
    {
        // The low-pass softens the saws first, then the high-pass removes the rumble below the
        // notes.
        sample = rumbleCut.HighPass(filter.Process(sample));
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderChoir(const NoteEvent& note)
{
    // Formant centres, widths (as Q) and levels of an open "ah".
    static constexpr double kFormants[][3] = {
        {700.0, 6.0, 1.0}, {1220.0, 8.0, 0.5}, {2600.0, 10.0, 0.25}};
    const Adsr env{0.12, 0.2, 0.85, 0.35};
    std::vector<float> voices = NoteBuffer(note.seconds, env.release);
    AddDetunedStack(voices, Waveform::Saw, note.frequency, {-11.0, -4.0, 3.0, 10.0}, 0.006);
    std::vector<Biquad> formants;
    for (const auto& formant : kFormants)
    {
        // Built in table order, so the same index later finds the matching level. A Q of 6 at 700
        // Hz gives a band about 117 Hz wide.
        formants.emplace_back(FilterType::BandPass, formant[0], formant[1]);
    }
    std::vector<float> out(voices.size());
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        float sum = 0.0f;
        for (std::size_t k = 0; k < formants.size(); ++k)
        {
            // The filters run side by side on the same source and their outputs add up. In series,
            // each would remove the bands the others let through.
            sum += formants[k].Process(voices[n]) * static_cast<float>(kFormants[k][2]);
        }
        // The narrow bands pass only part of the saws' energy, so the sum is raised.
        out[n] = sum * 2.5f;
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

std::vector<float> RenderBrass(const NoteEvent& note)
{
    const Adsr env{0.04, 0.25, 0.8, 0.18};
    std::vector<float> out = NoteBuffer(note.seconds, env.release);
    AddDetunedStack(out, Waveform::Saw, note.frequency, {-6.0, 0.0, 7.0}, 0.003);
    Biquad filter(FilterType::LowPass, 800.0, 1.0);
    for (std::size_t n = 0; n < out.size(); ++n)
    {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % kRetuneInterval == 0)
        {
            // The filter opens within 0.06 s and then relaxes toward 0.6. At full velocity a 200
            // Hz note goes from 300 Hz to about 1250 Hz and settles near 900 Hz.
            const double opening = std::min(1.0, t / 0.06) * (0.6 + 0.4 * ExpDecay(t, 0.3));
            // Velocity widens the filter here as well as scaling the level at the end, so loud
            // notes are also brighter.
            filter.Tune(note.frequency * (1.5 + 5.0 * opening * note.velocity), 1.2);
        }
        out[n] = filter.Process(out[n]);
    }
    ApplyEnvelope(out, env, note.seconds, note.velocity);
    return out;
}

} // namespace synth
