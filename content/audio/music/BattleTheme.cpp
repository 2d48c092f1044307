#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

#include "content/audio/synth/Drums.h"

namespace music
{

using namespace synth;

namespace
{

constexpr Tempo kTempo{140.0};
constexpr double kBar = 4.0;

constexpr const char* kIntroChords = "Em:4 F:4 Em:4 B:4";
constexpr const char* kThemeChords = "Em:4 F:4 Em:4 F:4 Em:4 C:4 Am:4 B:4";
constexpr const char* kBridgeChords = "Am:4 Em:4 F:4 B:4 C:4 Am:4 F:4 B:4";

// Brass: a call to arms with the phrygian F pulling down to E.
constexpr const char* kThemeTune = ">E5:1.5 B4:0.5 E5:1 G5:1 | >F5:1.5 E5:0.5 D5:1 C5:1 |"
                                   " B4:1 E5:1 G5:1 B5:1 | >A5:2 G5:1 F5:1 |"
                                   " >E5:1.5 G5:0.5 B5:1 A5:1 | G5:1 E5:1 C5:1 E5:1 |"
                                   " A4:1 C5:1 E5:1 A5:1 | >F#5:2 D#5:2";
// Strings sing above, the harmonic-minor B major chord keeping the tension up.
constexpr const char* kBridgeTune = ">C6:2 B5:1 A5:1 | B5:2 G5:1 E5:1 | A5:2 G5:1 F5:1 |"
                                    " F#5:2 D#5:2 | G5:2 E5:1 G5:1 | C6:2 B5:1 A5:1 |"
                                    " A5:1 G5:1 F5:1 A5:1 | B5:3 r:1";

// The driving low figure, one note per eighth: root, the scale step above it, the
// chord's third. Steps are counted as degrees: 0 root, 1 step above, 2 third.
constexpr int kOstinato[] = {0, 0, 1, 0, 0, 2, 1, 0};
constexpr int kPitchClassE = 4;
constexpr int kPitchClassB = 11;
const PluckTone kMutedGuitar{0.7f, 0.6, 0.3f}; // damped at once: a chugging rhythm

// The ostinato on the root of every chord, two octaves down. The step above the root is a
// half step on E and B (the phrygian F and the C of the dominant) and a whole step on the
// other chords, so the figure stays in E minor.
std::vector<Note> Ostinato(const std::vector<Chord>& chords)
{
    std::vector<Note> notes;
    for (const Chord& chord : chords)
    {
        const int root = chord.tones[0];
        const int pitchClass = root % 12;
        const int step = pitchClass == kPitchClassE || pitchClass == kPitchClassB ? 1 : 2;
        const int degrees[] = {0, step, chord.tones[1] - root};
        const int eighths = static_cast<int>(chord.length / 0.5);
        for (int i = 0; i < eighths; ++i)
        {
            const float velocity = i % 2 == 0 ? 0.9f : 0.65f;
            notes.push_back(
                {chord.beat + 0.5 * i, 0.5, root - 12 + degrees[kOstinato[i % 8]], velocity});
        }
    }
    return notes;
}

// Where the sections start, in beats: intro (4 bars), theme, bridge, theme (8 bars each),
// intro again, 32 bars in all.
constexpr double kTheme1 = 4 * kBar;
constexpr double kBridge = 12 * kBar;
constexpr double kTheme2 = 20 * kBar;
constexpr double kOutro = 28 * kBar;
constexpr int kBars = 32;
constexpr int kDrumKitBars = 24; // kick and snare play from the first theme to the second's end

// War drums: toms under everything, hats throughout, kick and snare through the themes and
// the bridge, a crash at each section.
void AddDrums(StereoBuffer& mix)
{
    AddPart(mix, kTempo, Rhythm("X.x.X.x.xxX.x.X.", 0.25, kBars, kBar, 38), RenderTom, 0.16f, -0.2f,
            44);
    AddPart(mix, kTempo, Rhythm("x.x.x.x.x.x.x.xo", 0.25, kBars, kBar, 0), RenderHat, 0.1f, 0.45f,
            45);
    AddPart(mix, kTempo, Shift(Rhythm("X..x..x.X.......", 0.25, kDrumKitBars, kBar, 0), kTheme1),
            RenderKick, 0.3f, 0.0f, 46);
    AddPart(mix, kTempo, Shift(Rhythm("....X.....o.X..o", 0.25, kDrumKitBars, kBar, 0), kTheme1),
            RenderSnare, 0.25f, 0.1f, 47);
    for (double crash : {kTheme1, kBridge, kTheme2})
    {
        AddPart(mix, kTempo, {{crash, 4.0, 0, 0.9f}}, RenderCymbal, 0.18f, 0.3f, 48);
    }
    // Open hats on the off-beats lift the bridge.
    AddPart(mix, kTempo, Shift(Rhythm(".x.x.x.x", 0.5, 8, kBar, 0), kBridge), RenderOpenHat, 0.06f,
            -0.45f, 53);
}

// The brass theme (doubled low by the strings the second time), the strings' bridge tune
// and the brass stabs that answer it.
void AddMelodies(StereoBuffer& mix)
{
    std::vector<Note> brass;
    AppendMelody(brass, kThemeTune, kTheme1, 8 * kBar);
    AppendMelody(brass, kThemeTune, kTheme2, 8 * kBar);
    AddPart(mix, kTempo, brass, RenderBrass, 0.3f, -0.1f, 49);
    AddPart(mix, kTempo, Transpose(ParseMelody(kThemeTune, kTheme2), -12), RenderStrings, 0.1f,
            0.25f, 50);
    std::vector<Note> strings;
    AppendMelody(strings, kBridgeTune, kBridge, 8 * kBar);
    AddPart(mix, kTempo, strings, RenderStrings, 0.26f, 0.15f, 51);
    AddPart(
        mix, kTempo,
        Shift(ChordRhythm(ParseChords(kBridgeChords), "X.......X...x...", 0.25, 0, 0.0), kBridge),
        RenderBrass, 0.07f, -0.3f, 52);
}

} // namespace

StereoBuffer ComposeBattle()
{
    std::vector<Chord> chords;
    AppendChords(chords, kIntroChords, 0.0, 4 * kBar);
    AppendChords(chords, kThemeChords, kTheme1, 8 * kBar);
    AppendChords(chords, kBridgeChords, kBridge, 8 * kBar);
    AppendChords(chords, kThemeChords, kTheme2, 8 * kBar);
    AppendChords(chords, kIntroChords, kOutro, 4 * kBar);

    StereoBuffer mix;
    const std::vector<Note> ostinato = Ostinato(chords);
    AddPart(mix, kTempo, ostinato, RenderBass, 0.2f, 0.0f, 41);
    AddPart(mix, kTempo, Transpose(ostinato, 12), PluckVoice(kMutedGuitar), 0.12f, -0.4f, 42);
    AddPart(mix, kTempo, BlockChords(chords, 0), RenderStrings, 0.07f, 0.3f, 43);
    AddDrums(mix);
    AddMelodies(mix);
    return FinishLoop(mix, kTempo.Frame(kBars * kBar), {0.55f, 0.5f, 0.18f, 1.0f});
}

} // namespace music
