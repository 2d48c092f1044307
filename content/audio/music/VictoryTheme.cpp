/*
 * Composes a 20-bar piece at a fixed tempo and returns it as finished stereo audio. Chord and tune
 * strings for three sections are appended to shared lists at their starting beats, so one call per
 * instrument can cover the whole piece. The dance-only parts are built from beat 0 and moved into
 * place with Shift. Parts accumulate in one mix buffer, and FinishOnce takes it last, once every
 * part is in.
 */
#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

#include "content/audio/synth/Drums.h"

namespace music
{

using namespace synth;

namespace
{

// A beat lasts half a second, so the 80 written beats take 40 seconds.
constexpr Tempo kTempo{120.0};
constexpr double kBar = 4.0;
constexpr double kTailSeconds = 4.0;

// Eight chords of 4 beats make 32 beats, matching the 8 * kBar passed with them; a change here has
// to keep that sum.
constexpr const char* kFanfareChords = "D:4 G:4 A:4 D:4 Bm:4 G:4 A:4 D:4";
constexpr const char* kDanceChords = "D:4 G:4 A:4 D:4 D:4 G:4 A:4 D:4";
constexpr const char* kCadenceChords = "G:4 A:4 D:8";

constexpr const char* kFanfareTune = ">D5:0.5 D5:0.5 D5:0.5 A4:0.5 >D5:2 | B4:1 D5:1 G5:2 |"
                                     " >A5:1.5 G5:0.5 F#5:1 E5:1 | F#5:3 r:1 |"
                                     " D5:0.5 D5:0.5 F#5:1 B5:2 | B5:1 A5:1 G5:1 B5:1 |"
                                     " A5:1 G5:0.5 F#5:0.5 E5:1 C#5:1 | >D5:4";
constexpr const char* kDanceTune = "F#5:0.5 G5:0.5 A5:1 F#5:1 D5:1 | G5:1 B5:1 A5:1 G5:1 |"
                                   " E5:0.5 F#5:0.5 G5:1 E5:1 C#5:1 | D5:1 F#5:1 A5:2 |"
                                   " F#5:0.5 G5:0.5 A5:1 D6:1 A5:1 | B5:1 G5:1 E5:1 G5:1 |"
                                   " A5:1 G5:0.5 F#5:0.5 E5:1 A4:1 | D5:2 r:2";
constexpr const char* kCadenceTune = "B5:1 A5:1 G5:1 B5:1 | A5:2 C#6:2 | >D6:8";

const std::vector<int> kMode = {2, 4, 6, 7, 9, 11, 1}; // D major

} // namespace

StereoBuffer ComposeVictory()
{
    // Fanfare (8 bars), a dance (8 bars), a broad cadence (4 bars), then the room rings out.
    const double dance = 8 * kBar;
    const double cadence = 16 * kBar;

    std::vector<Chord> chords;
    AppendChords(chords, kFanfareChords, 0.0, 8 * kBar);
    AppendChords(chords, kDanceChords, dance, 8 * kBar);
    AppendChords(chords, kCadenceChords, cadence, 4 * kBar);

    StereoBuffer mix;
    std::vector<Note> tune;
    AppendMelody(tune, kFanfareTune, 0.0, 8 * kBar);
    AppendMelody(tune, kDanceTune, dance, 8 * kBar);
    AppendMelody(tune, kCadenceTune, cadence, 4 * kBar);
    AddPart(mix, kTempo, tune, RenderBrass, 0.28f, 0.0f, 61);
    // Doubles the dance tune 12 semitones, one octave, above the brass.
    AddPart(mix, kTempo, Transpose(ParseMelody(kDanceTune, dance), 12), RenderWhistle, 0.12f, 0.3f,
            62);

    AddPart(mix, kTempo, BlockChords(chords, 0), RenderStrings, 0.1f, -0.25f, 63);
    // On a 4-beat chord this plays tone 0 on the first beat and tone 2 on the third, an octave
    // down.
    AddPart(mix, kTempo, Arpeggio(chords, "0.2.", 1.0, -1), RenderBass, 0.3f, 0.0f, 64);
    AddPart(mix, kTempo,
            Shift(ChordRhythm(ParseChords(kDanceChords), "X.xxX.xx", 0.5, 1, kStrumBeats), dance),
            PluckVoice(kMandolin), 0.08f, 0.4f, 65);

    // Timpani on the fanfare's strong beats, a stomping dance beat, a roll into the end.
    AddPart(mix, kTempo, Rhythm("X...x...", 0.5, 8, kBar, 38), RenderTom, 0.3f, -0.2f, 66);
    AddPart(mix, kTempo, Shift(Rhythm("X...x...", 0.5, 8, kBar, 43), dance), RenderFrameDrum, 0.45f,
            0.0f, 67);
    // The snare voice does not read the note's frequency, so the pitch of 0 has no effect.
    AddPart(mix, kTempo, Shift(Rhythm("..x...x.", 0.5, 8, kBar, 0), dance), RenderSnare, 0.15f,
            0.1f, 68);
    // 32 steps of a quarter beat last 8 beats, so the roll ends exactly where the final D chord,
    // crash and drum hit begin.
    AddPart(mix, kTempo,
            Shift(Rhythm("xoxoxoxoxxxxxxxxXXXXXXXXXXXXXXXX", 0.25, 1, 8.0, 38), cadence), RenderTom,
            0.25f, -0.2f, 69);
    for (double crash : {0.0, dance, cadence + 8.0})
    {
        AddPart(mix, kTempo, {{crash, 4.0, 0, 1.0f}}, RenderCymbal, 0.2f, 0.3f, 70);
    }
    AddPart(mix, kTempo, {{cadence + 8.0, 1.0, 38, 1.0f}}, RenderTom, 0.5f, 0.0f, 71);

    return FinishOnce(mix, {0.8f, 0.45f, 0.25f, 1.0f}, kTailSeconds);
}

} // namespace music
