// The content build's synthesis toolkit: notation, arranging, loop seams, mastering,
// string tuning and the Ogg writer.

#include "MediaDecoder.h"
#include "tests/support/TempFolder.h"

#include "content/audio/synth/Arranger.h"
#include "content/audio/synth/Instruments.h"
#include "content/audio/synth/Mastering.h"
#include "content/audio/synth/Notation.h"
#include "content/audio/synth/OggWriter.h"
#include "content/audio/synth/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace synth;

namespace
{

// A stereo buffer holding the same sine in both channels.
StereoBuffer Sine(double frequency, std::size_t frames, float level)
{
    StereoBuffer buffer(frames);
    for (std::size_t i = 0; i < frames; ++i)
    {
        // The phase is zero at frame 0, so the wave starts at 0 and rises. Whether it also loops
        // cleanly depends on the frame count holding whole periods.
        const float value =
            level * static_cast<float>(std::sin(kTwoPi * frequency * i / kSampleRate));
        buffer.left[i] = value;
        buffer.right[i] = value;
    }
    return buffer;
}

// Pitch of a mono signal by autocorrelation around the expected period, in hertz.
double MeasurePitch(const std::vector<float>& signal, double expected, std::size_t from,
                    std::size_t length)
{
    // Sums the products of the signal and a copy of itself shifted by lag frames; the sum peaks
    // when the shift matches the period. The signal must reach at least one frame past from +
    // length + the longest lag, because the parabola below also reads best + 1.
    auto correlation = [&](int lag)
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < length; ++i)
        {
            sum += signal[from + i] * signal[from + i + lag];
        }
        return sum;
    };
    // The search covers 10 percent either side of the expected pitch. For 440 Hz at 44100 frames
    // per second that is lags 91 to 110, too narrow to settle on half or double the period.
    const int shortest = static_cast<int>(kSampleRate / (expected * 1.1));
    const int longest = static_cast<int>(kSampleRate / (expected / 1.1));
    int best = shortest;
    for (int lag = shortest; lag <= longest; ++lag)
    {
        best = correlation(lag) > correlation(best) ? lag : best;
    }
    // A parabola through the peak and its neighbours finds the period between samples.
    const double a = correlation(best - 1);
    const double b = correlation(best);
    const double c = correlation(best + 1);
    // The vertex lies off the best lag towards the larger neighbour. With a = 8, b = 10 and c = 9
    // the shift is 0.5 * -1 / -3, about 0.17 frames towards c.
    return kSampleRate / (best + 0.5 * (a - c) / (a - 2.0 * b + c));
}

} // namespace

TEST(Notation, NoteNamesAreMidiKeys)
{
    // The octave number belongs to the letter before the accidental applies. Cb4 is therefore C4
    // lowered to 59, and B#3 is B3 raised to 60, the same key as C4.
    const std::pair<const char*, int> cases[] = {
        {"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"Cb4", 59}, {"B#3", 60}, {"C0", 12},
    };
    for (const auto& [name, midi] : cases)
    {
        EXPECT_EQ(ParseNoteName(name), midi) << name;
    }
    EXPECT_NEAR(MidiToFrequency(69), 440.0, 1e-9);
    // Key 57 is twelve semitones below 69, one octave, so the frequency halves.
    EXPECT_NEAR(MidiToFrequency(57), 220.0, 1e-9);
}

TEST(Notation, MelodyTokensFollowEachOther)
{
    // The second argument is the beat the passage starts on. D5 fills beats 4 to 5, the rest runs
    // to 5.5, A5 to 7.5, and the cut with E5 ends at 8.5.
    const std::vector<Note> notes = ParseMelody("D5:1 r:0.5 | >A5:2 ~E5:1", 4.0);
    ASSERT_EQ(notes.size(), 4u); // D5, A5, the cut and E5
    EXPECT_EQ(notes[0].midi, 74);
    EXPECT_DOUBLE_EQ(notes[0].beat, 4.0);
    EXPECT_DOUBLE_EQ(notes[1].beat, 5.5);            // after the rest
    EXPECT_GT(notes[1].velocity, notes[0].velocity); // accented
    EXPECT_EQ(notes[2].midi, 76 + 2);                // the cut, above the note
    EXPECT_DOUBLE_EQ(notes[2].beat, 7.5);
    // The cut takes its time from the front of E5: the note starts later but still ends on its
    // written beat.
    EXPECT_DOUBLE_EQ(notes[3].beat + notes[3].length, 8.5); // the cut does not lengthen it
    // 1 + 0.5 + 2 + 1 = 4.5 beats: the rest counts, while the bar line, the accent and the cut add
    // nothing.
    EXPECT_DOUBLE_EQ(NotationBeats("D5:1 r:0.5 | >A5:2 ~E5:1"), 4.5);
}

TEST(Notation, ChordQualitiesStackTheirIntervals)
{
    const std::vector<Chord> chords = ParseChords("Dm:4 G7:2 Asus4:2 Cmaj7:4 F#5:4");
    ASSERT_EQ(chords.size(), 5u);
    EXPECT_EQ(chords[0].tones, (std::vector<int>{50, 53, 57}));
    EXPECT_EQ(chords[1].tones, (std::vector<int>{55, 59, 62, 65}));
    EXPECT_EQ(chords[2].tones, (std::vector<int>{57, 62, 64}));
    EXPECT_EQ(chords[3].tones, (std::vector<int>{48, 52, 55, 59}));
    // The 5 here is a chord quality, not an octave: root, fifth and the root an octave up, with no
    // third.
    EXPECT_EQ(chords[4].tones, (std::vector<int>{54, 61, 66}));
    // The chords follow one another, so the third starts after 4 + 2 beats.
    EXPECT_DOUBLE_EQ(chords[2].beat, 6.0);
}

TEST(NotationDeathTest, MalformedPassagesStopTheBuild)
{
    // Each entry breaks one part of a token: no length, a zero length, a length that is no number,
    // an unknown letter, octave 9, and no octave.
    const char* melodies[] = {"D5", "D5:0", "D5:x", "H4:1", "D9:1", "D:1"};
    for (const char* melody : melodies)
    {
        // EXPECT_EXIT runs the call in a child process, so the parser's exit does not end the test
        // run. The text is matched against the child's standard error.
        EXPECT_EXIT(ParseMelody(melody), testing::ExitedWithCode(1), "music notation") << melody;
    }
    EXPECT_EXIT(ParseChords("Dq:4"), testing::ExitedWithCode(1), "bad chord");
    EXPECT_EXIT(Rhythm("x.y.", 0.25, 1, 4.0, 0), testing::ExitedWithCode(1), "bad step");
}

TEST(Arranger, ScaleShiftMovesAlongTheMode)
{
    // The mode is a list of pitch classes counted from C = 0 and starting on its root G. Its
    // seventh is F natural, 5.
    const std::vector<int> gMixolydian = {7, 9, 11, 0, 2, 4, 5};
    const std::vector<Note> tune = ParseMelody("G4:1 B4:1 C5:1 F5:1 C4:1");
    // Shifts count scale degrees, not semitones, so 2 is a third and 7 an octave. B4 (71) moved up
    // two degrees passes C and lands on D5 (74), three semitones higher, while G4 moves four
    // semitones to 71.
    const std::pair<int, std::vector<int>> cases[] = {
        {2, {71, 74, 76, 81, 64}},  // a third up
        {-2, {64, 67, 69, 74, 57}}, // a third down
        {-5, {59, 62, 64, 69, 52}}, // a sixth down
        {7, {79, 83, 84, 89, 72}},  // an octave up
        {0, {67, 71, 72, 77, 60}},
    };
    for (const auto& [steps, expected] : cases)
    {
        std::vector<int> moved;
        for (const Note& note : ScaleShift(tune, gMixolydian, steps))
        {
            moved.push_back(note.midi);
        }
        EXPECT_EQ(moved, expected) << steps << " steps";
    }
}

TEST(Arranger, PatternsPlaceNotesOnTheirSteps)
{
    const std::vector<Chord> chords = ParseChords("C:2 G:2");
    // A digit picks a chord tone, a dot skips a step, and each step lasts half a beat. A two-beat
    // chord fits the four steps once. The last argument lifts the notes an octave, so the C at 48
    // sounds as 60.
    const std::vector<Note> arpeggio = Arpeggio(chords, "03.1", 0.5, 1);
    ASSERT_EQ(arpeggio.size(), 6u); // three notes per chord, the rest skipped
    EXPECT_EQ(arpeggio[0].midi, 60);
    EXPECT_EQ(arpeggio[1].midi, 72); // tone 3 of a triad is the root an octave up
    EXPECT_DOUBLE_EQ(arpeggio[2].beat, 1.5);
    EXPECT_EQ(arpeggio[3].midi, 67);
    EXPECT_GT(arpeggio[0].velocity, arpeggio[1].velocity); // first step accented

    // The last argument delays each string by 0.03 beats after the one before. The third starts at
    // 0.06 and is shortened to 0.94, so it still ends on beat 1.
    const std::vector<Note> strum = ChordRhythm(ParseChords("C:1"), "x", 1.0, 0, 0.03);
    ASSERT_EQ(strum.size(), 3u);
    EXPECT_DOUBLE_EQ(strum[2].beat, 0.06);
    EXPECT_DOUBLE_EQ(strum[2].beat + strum[2].length, 1.0); // all strings stop together

    // The pattern covers just one beat, but its second round starts at beat 4.0, so the fourth
    // argument sets the spacing of the rounds. X is a louder hit than o.
    const std::vector<Note> hits = Rhythm("X.o.", 0.25, 2, 4.0, 36);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_DOUBLE_EQ(hits[2].beat, 4.0);
    EXPECT_GT(hits[0].velocity, hits[1].velocity);
}

TEST(Mastering, WrapTailFoldsTheRingOutOntoTheStart)
{
    StereoBuffer buffer(10);
    buffer.left = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    buffer.right = buffer.left;
    // These two frames lie past the loop length of 10 and play the part of the ring-out. Folding
    // adds them to frames 0 and 1, giving 1 + 0.5 and 0 + 0.25.
    buffer.left.insert(buffer.left.end(), {0.5f, 0.25f});
    buffer.right.insert(buffer.right.end(), {0.5f, 0.25f});
    WrapTail(buffer, 10);
    ASSERT_EQ(buffer.Frames(), 10u);
    EXPECT_FLOAT_EQ(buffer.left[0], 1.5f);
    EXPECT_FLOAT_EQ(buffer.left[1], 0.25f);
    EXPECT_FLOAT_EQ(buffer.right[1], 0.25f);
}

TEST(Mastering, CrossfadeLoopJoinsEndToStart)
{
    // 1.2345 periods of a sine would click if simply cut; the cross-fade hides the seam.
    const std::size_t loop = 44100;
    const std::size_t fade = 4410;
    // The buffer is longer than the loop by the length of the fade, which gives the cross-fade
    // sound from beyond the loop's end to blend in. A plain cut here would jump by about 0.28.
    StereoBuffer buffer = Sine(441.0 * 1.0002345, loop + fade, 0.5f);
    CrossfadeLoop(buffer, loop, fade);
    ASSERT_EQ(buffer.Frames(), loop);
    // A sine's steepest step is its level times 2 * pi * f / rate, here about 0.031; the extra 1
    // percent allows for rounding and the slightly higher pitch.
    const float largestStep = static_cast<float>(0.5 * kTwoPi * 441.0 / kSampleRate) * 1.01f;
    EXPECT_LE(std::fabs(buffer.left[0] - buffer.left[loop - 1]), largestStep);
}

TEST(Mastering, LimiterHoldsPeaksAndLeavesQuietPartsAlone)
{
    StereoBuffer buffer = Sine(220.0, 44100, 0.3f);
    // The burst starts where the sine crosses zero and lasts about a quarter period, so it climbs
    // almost to 0.3 * 3 = 0.9 against a threshold of 0.5. It is in the left channel only.
    for (std::size_t i = 22050; i < 22100; ++i)
    {
        buffer.left[i] *= 3.0f; // a burst far over the threshold
    }
    const StereoBuffer original = buffer;
    Limit(buffer, 0.5f, 0.05);
    EXPECT_LE(PeakLevel(buffer), 0.5f + 1e-6f);
    // Before the burst nothing changes; eight release times after it the gain is back.
    for (std::size_t i : {100u, 10000u})
    {
        EXPECT_FLOAT_EQ(buffer.left[i], original.left[i]) << i;
    }
    // Frame 40000 is 17900 frames, about 0.41 s, after the burst. With a release time of 0.05 s an
    // exponential recovery has about 0.0003 of its gain change left, within the tolerance.
    for (std::size_t i = 40000; i < 40100; ++i)
    {
        EXPECT_NEAR(buffer.left[i], original.left[i], 1e-3f * 0.3f) << i;
    }
}

TEST(Instruments, PluckedStringsAreInTune)
{
    for (int midi : {40, 52, 64, 69, 76, 84})
    {
        const double expected = MidiToFrequency(midi);
        const std::vector<float> note =
            RenderPluck({expected, 1.0, 0.8f, 3}, PluckTone{0.6f, 2.5, 0.0f, 0.0});
        // Measuring starts 0.2 s in, past the attack. The lowest key, 40, needs the longest lags,
        // and its note must hold at least 18229 frames.
        const double measured = MeasurePitch(note, expected, 8820, 8820);
        // 1200 * log2 of the ratio gives cents, 100 to a semitone. Key 84 has a period of about
        // 42.14 frames; rounding it to 42 would already be almost 6 cents off, so the string's
        // tuning has to work in fractions of a frame.
        EXPECT_NEAR(1200.0 * std::log2(measured / expected), 0.0, 3.0) << "MIDI " << midi;
    }
}

TEST(OggWriter, DecodesToTheExactLengthAndALoopStaysClean)
{
    const TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string path = folder.File("loop.ogg");
    // 300 whole periods of 441 Hz in exactly 30000 frames: a perfect loop.
    const StereoBuffer loop = Sine(441.0, 30000, 0.5f);
    ASSERT_TRUE(WriteOggVorbis(loop, path, 7));
    const DecodedSound decoded = DecodeOgg(path);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.sampleRate, kSampleRate);
    // Vorbis codes sound in blocks, so the exact count survives only if the stream's end position
    // trims the last one. Extra frames would put a gap into the loop.
    EXPECT_EQ(decoded.samples[0].size(), loop.Frames());
    // 30000 frames are well over the 1766 that SeamSharpness needs, so a low value here is a real
    // measurement.
    EXPECT_LE(SeamSharpness(decoded, 882), 1.0);
}

TEST(OggWriter, UnwritablePathFails)
{
    EXPECT_FALSE(WriteOggVorbis(Sine(441.0, 1000, 0.5f), "/nonexistent-folder/x.ogg", 1));
}
