#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

#include "content/audio/synth/Drums.h"

namespace music
{

using namespace synth;

namespace
{

constexpr Tempo kTempo{112.0};
constexpr double kBar = 4.0;

constexpr const char* kIntroChords = "G:4 C:4 F:4 G:4";
constexpr const char* kVerseChords = "G:4 F:4 G:4 Dm:4 G:4 F:4 C:4 G:4";
constexpr const char* kChorusChords = "C:4 G:4 F:4 G:4 C:4 G:4 F:2 Dm:2 G:4";

// The verse calls...
constexpr const char* kVerseTune = "G4:0.5 A4:0.5 B4:1 D5:1 B4:1 | C5:1 A4:1 F4:1 A4:1 |"
                                   " B4:0.5 C5:0.5 ~D5:1 G5:1 D5:1 | D5:1 C5:0.5 B4:0.5 A4:2 |"
                                   " G4:0.5 A4:0.5 B4:1 ~D5:1 E5:1 | F5:1 E5:0.5 D5:0.5 C5:1 A4:1 |"
                                   " G4:1 C5:1 E5:0.5 D5:0.5 C5:1 | >B4:1 A4:1 G4:2";
// ...and the whole crew answers in the chorus, heaving on the long notes.
constexpr const char* kChorusTune = ">E5:1.5 D5:0.5 C5:1 E5:1 | >D5:1.5 B4:0.5 G4:1 B4:1 |"
                                    " >C5:1 F5:1 A5:1 F5:1 | >G5:3 r:1 | E5:1 G5:1 E5:1 C5:1 |"
                                    " D5:1 B4:1 D5:1 G5:1 | F5:1 E5:0.5 D5:0.5 C5:1 A4:1 |"
                                    " >G4:3 r:1";

const std::vector<int> kMode = {7, 9, 11, 0, 2, 4, 5}; // G mixolydian

// Where the sections start, in beats: intro (4 bars), verse, chorus, verse, chorus (8 bars
// each); the intro's closing G chord follows the last chorus when the track loops.
constexpr double kVerse1 = 4 * kBar;
constexpr double kChorus1 = 12 * kBar;
constexpr double kVerse2 = 20 * kBar;
constexpr double kChorus2 = 28 * kBar;
constexpr int kBars = 36;

// Oom-pah and stomp: bass on the strong beats, squeezebox chords on the off-beats, a
// mandolin strum, stomps on one and three, claps on two and four, a shaker in the choruses.
void AddBand(StereoBuffer& mix, const std::vector<Chord>& chords)
{
    AddPart(mix, kTempo, Arpeggio(chords, "0.2.", 1.0, -1), RenderBass, 0.42f, 0.0f, 21);
    AddPart(mix, kTempo, ChordRhythm(chords, ".x.x", 1.0, 1, 0.0), RenderSqueezebox, 0.09f, -0.3f,
            22);
    AddPart(mix, kTempo, ChordRhythm(chords, "X.xxX.xx", 0.5, 1, kStrumBeats),
            PluckVoice(kMandolin), 0.07f, 0.4f, 23);
    AddPart(mix, kTempo, BlockChords(chords, 1), RenderPad, 0.05f, 0.0f, 24);
    AddPart(mix, kTempo, Rhythm("X...x...", 0.5, kBars, kBar, 43), RenderFrameDrum, 0.5f, 0.0f, 25);
    AddPart(mix, kTempo, Rhythm("..x...x.", 0.5, kBars, kBar, 0), RenderSnare, 0.16f, 0.15f, 26);
    for (double chorus : {kChorus1, kChorus2})
    {
        AddPart(mix, kTempo, Shift(Rhythm("xoxoxoxo", 0.5, 8, kBar, 0), chorus), RenderShaker,
                0.12f, -0.45f, 27);
    }
}

// The tune: whistle in the first verse and both choruses (an octave up the second time),
// the crew singing the choruses, the squeezebox in the second verse and in harmony.
void AddTune(StereoBuffer& mix)
{
    std::vector<Note> whistle;
    AppendMelody(whistle, kVerseTune, kVerse1, 8 * kBar);
    AppendMelody(whistle, kChorusTune, kChorus1, 8 * kBar);
    whistle = Join(whistle, Transpose(ParseMelody(kChorusTune, kChorus2), 12));
    AddPart(mix, kTempo, whistle, RenderWhistle, 0.2f, 0.15f, 28);
    // The crew sings the choruses an octave down.
    std::vector<Note> crew = Transpose(ParseMelody(kChorusTune, kChorus1), -12);
    crew = Join(crew, Transpose(ParseMelody(kChorusTune, kChorus2), -12));
    AddPart(mix, kTempo, crew, RenderChoir, 0.16f, 0.05f, 30);
    // The squeezebox takes the second verse and harmonises the last chorus a third below.
    std::vector<Note> squeezebox = ParseMelody(kVerseTune, kVerse2);
    squeezebox = Join(squeezebox, ScaleShift(ParseMelody(kChorusTune, kChorus2), kMode, -2));
    AddPart(mix, kTempo, squeezebox, RenderSqueezebox, 0.2f, -0.15f, 29);
}

} // namespace

StereoBuffer ComposeOverworld()
{
    std::vector<Chord> chords;
    AppendChords(chords, kIntroChords, 0.0, 4 * kBar);
    AppendChords(chords, kVerseChords, kVerse1, 8 * kBar);
    AppendChords(chords, kChorusChords, kChorus1, 8 * kBar);
    AppendChords(chords, kVerseChords, kVerse2, 8 * kBar);
    AppendChords(chords, kChorusChords, kChorus2, 8 * kBar);

    StereoBuffer mix;
    AddBand(mix, chords);
    AddTune(mix);
    return FinishLoop(mix, kTempo.Frame(kBars * kBar), {0.6f, 0.5f, 0.2f, 1.0f});
}

} // namespace music
