/*
 * Builds lists of timed notes from chords and step patterns, reshapes them, and renders a list
 * through a voice into a stereo buffer. The builders and transforms work purely in beats and
 * return new lists, so calls can be nested freely. PlayNotes is where beats become seconds, using
 * the tempo it is given. Its timing and loudness variations are drawn from a generator started
 * with the placement's seed, so they depend on the order of the notes in the list.
 */
#include "content/audio/synth/Arranger.h"

#include "content/audio/synth/Noise.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace synth
{
namespace
{

constexpr float kAccentVelocity = 1.0f;
constexpr float kNormalVelocity = 0.75f;
constexpr float kGhostVelocity = 0.4f;
constexpr float kArpeggioAccent = 0.9f;
constexpr std::size_t kNoteTailFadeFrames = 220; // 5 ms
// Being odd, this multiplier maps different note numbers to different 32-bit products, even after
// overflow wraps around.
constexpr std::uint32_t kSeedSpread = 2654435761u;

// The k-th tone of a chord counting upwards through octaves.
int ChordTone(const Chord& chord, int k)
{
    // The chord needs at least one tone, because the count is a divisor. With three tones, k = 4
    // gives tone 1 raised by 12 semitones.
    const int count = static_cast<int>(chord.tones.size());
    return chord.tones[k % count] + 12 * (k / count);
}

// Loudness of a rhythm character, or a negative value for a rest.
float StepVelocity(char symbol, std::string_view pattern)
{
    switch (symbol)
    {
    case 'X':
        return kAccentVelocity;
    case 'x':
        return kNormalVelocity;
    case 'o':
        return kGhostVelocity;
    case '.':
        // Rests are negative, so callers test for a value below zero before adding a note.
        return -1.0f;
    default:
        std::fprintf(stderr, "rhythm: bad step '%c' in '%.*s'\n", symbol,
                     static_cast<int>(pattern.size()), pattern.data());
        std::exit(1);
    }
}

// Fades out the last few milliseconds of a rendered note, so a voice whose tail is cut off
// while still faintly sounding does not click.
void FadeTail(std::vector<float>& sound)
{
    // A sound shorter than the fade is faded over its whole length, and an empty one skips the
    // loop and its division.
    const std::size_t frames = std::min(sound.size(), kNoteTailFadeFrames);
    for (std::size_t i = 0; i < frames; ++i)
    {
        // Counting runs backwards from the end: i = 0 silences the very last sample, and i = 219
        // scales by 219/220.
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

} // namespace

void PlayNotes(StereoBuffer& out, const Tempo& tempo, const std::vector<Note>& notes,
               const Voice& voice, const Placement& placement)
{
    // One generator serves the whole part and gives two values per note, timing first and loudness
    // second. Inserting a note therefore changes the variation of those after it.
    Noise feel(placement.seed);
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        const Note& note = notes[i];
        const double push = feel.White() * placement.timingJitter;
        const float velocity = std::clamp(
            note.velocity * (1.0f + feel.White() * placement.velocityJitter), 0.0f, 1.0f);
        // A one-beat note at 120 bpm with a gate of 0.92 is held for 0.46 seconds. Mixing the
        // index into the seed gives repeated notes different noise, and i + 1 keeps the first note
        // from reusing the part's own seed.
        const NoteEvent event{MidiToFrequency(note.midi),
                              tempo.Seconds(note.length) * placement.gate, velocity,
                              placement.seed ^ (static_cast<std::uint32_t>(i + 1) * kSeedSpread)};
        // A note on beat 0 can be pushed to a negative time, which has no frame in the buffer, so
        // it starts at 0 instead.
        const double start = std::max(0.0, tempo.Seconds(note.beat) + push);
        std::vector<float> sound = voice(event);
        FadeTail(sound);
        out.MixMono(SecondsToFrames(start), sound, placement.gain, placement.pan);
    }
}

std::vector<Note> Shift(std::vector<Note> notes, double beats)
{
    for (Note& note : notes)
    {
        note.beat += beats;
    }
    return notes;
}

std::vector<Note> Transpose(std::vector<Note> notes, int semitones)
{
    for (Note& note : notes)
    {
        note.midi += semitones;
    }
    return notes;
}

std::vector<Note> Join(std::vector<Note> first, const std::vector<Note>& second)
{
    // The result is not sorted by beat. PlayNotes places each note by its own beat, so overlapping
    // lists still sound together.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<Note> ScaleShift(std::vector<Note> notes, const std::vector<int>& scale, int steps)
{
    // The search below needs rising pitch classes, while a scale may be listed from its tonic: {2,
    // 4, 6, 7, 9, 11, 1} becomes {1, 2, 4, 6, 7, 9, 11}.
    std::vector<int> ascending(scale);
    std::sort(ascending.begin(), ascending.end());
    const int size = static_cast<int>(ascending.size());
    for (Note& note : notes)
    {
        // The scale note at or below this note: its octave and index in the scale.
        int octave = note.midi / 12;
        int index = size - 1;
        while (index >= 0 && ascending[index] > note.midi % 12)
        {
            --index;
        }
        // The note lies below the lowest pitch class of the scale, so its neighbour below is the
        // top scale note of the previous octave.
        if (index < 0)
        {
            --octave;
            index = size - 1;
        }
        // The distance above the scale note is kept, so a chromatic note stays equally far from
        // its new scale note.
        const int offset = note.midi - (12 * octave + ascending[index]);
        const int target = index + steps;
        // Division rounds toward zero, so negative targets need this form to round down. With 7
        // notes, target -1 gives octave -1 and index 6, and target -7 gives octave -1 and index 0.
        const int octaves = target >= 0 ? target / size : -((size - 1 - target) / size);
        // In D major, D5 (74) is octave 6, index 1; two steps up is index 3, giving 72 + 6 = 78,
        // F#5.
        note.midi = 12 * (octave + octaves) + ascending[target - octaves * size] + offset;
    }
    return notes;
}

std::vector<Note> Arpeggio(const std::vector<Chord>& chords, std::string_view pattern,
                           double stepBeats, int octaveShift)
{
    std::vector<Note> notes;
    // A one-character pattern would give 0 here, and the remainder below would then divide by
    // zero.
    const int accentEvery = std::max(1, static_cast<int>(pattern.size() / 2));
    for (const Chord& chord : chords)
    {
        // Adding a half rounds to the nearest step, so a quotient just under a whole number does
        // not lose its last step.
        const int steps = static_cast<int>(chord.length / stepBeats + 0.5);
        for (int step = 0; step < steps; ++step)
        {
            const char symbol = pattern[static_cast<std::size_t>(step) % pattern.size()];
            // Any character that is not a digit counts as a rest here, unlike in StepVelocity,
            // which stops the program on an unknown one.
            if (symbol < '0' || symbol > '9')
            {
                continue;
            }
            const int midi = ChordTone(chord, symbol - '0') + 12 * octaveShift;
            const float velocity = step % accentEvery == 0 ? kArpeggioAccent : kNormalVelocity;
            notes.push_back({chord.beat + step * stepBeats, stepBeats, midi, velocity});
        }
    }
    return notes;
}

std::vector<Note> BlockChords(const std::vector<Chord>& chords, int octaveShift)
{
    std::vector<Note> notes;
    for (const Chord& chord : chords)
    {
        for (int tone : chord.tones)
        {
            notes.push_back({chord.beat, chord.length, tone + 12 * octaveShift, kNormalVelocity});
        }
    }
    return notes;
}

std::vector<Note> ChordRhythm(const std::vector<Chord>& chords, std::string_view pattern,
                              double stepBeats, int octaveShift, double strumBeats)
{
    std::vector<Note> notes;
    for (const Chord& chord : chords)
    {
        const int steps = static_cast<int>(chord.length / stepBeats + 0.5);
        for (int step = 0; step < steps; ++step)
        {
            const float velocity =
                StepVelocity(pattern[static_cast<std::size_t>(step) % pattern.size()], pattern);
            if (velocity < 0.0f)
            {
                continue;
            }
            for (std::size_t k = 0; k < chord.tones.size(); ++k)
            {
                const double strum = strumBeats * static_cast<double>(k);
                // A tone that starts later is shortened by the same amount, so the strummed tones
                // end together. With steps of 0.5 and a strum of 0.02, the third tone starts 0.04
                // late and lasts 0.46. The total strum must stay shorter than a step.
                notes.push_back({chord.beat + step * stepBeats + strum, stepBeats - strum,
                                 chord.tones[k] + 12 * octaveShift, velocity});
            }
        }
    }
    return notes;
}

std::vector<Note> Rhythm(std::string_view steps, double stepBeats, int bars, double barBeats,
                         int midi)
{
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const float velocity = StepVelocity(steps[i], steps);
            if (velocity >= 0.0f)
            {
                // Bars are spaced by barBeats, not by the pattern's length, so a pattern longer
                // than a bar overlaps the next repeat.
                notes.push_back({bar * barBeats + static_cast<double>(i) * stepBeats, stepBeats,
                                 midi, velocity});
            }
        }
    }
    return notes;
}

} // namespace synth
