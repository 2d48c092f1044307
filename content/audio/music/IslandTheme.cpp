/*
 * Composes the looping island track from a chord list that covers all 32 bars and feeds the
 * marimba, guitar strum, bass and pad. Drum and shaker repeat one-bar patterns underneath, while a
 * plucked lead and a whistle take turns with the melody. The sections are laid out in beats first,
 * the parts mixed next, and FinishLoop closes the seam and sets the level last.
 */
#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

#include "content/audio/synth/Drums.h"

namespace music
{

using namespace synth;

namespace
{

constexpr Tempo kTempo{98.0};
constexpr double kBar = 4.0;

// The lydian lift (D major under C) gives the sunny, floating colour.
constexpr const char* kVampChords = "Cmaj7:4 D:4 Cmaj7:4 D:4";
constexpr const char* kVerseChords = "Cmaj7:4 D:4 Em:4 Cmaj7:4 Am:4 D:4 G:4 Cmaj7:4";
constexpr const char* kBridgeChords = "Em:4 D:4 Cmaj7:4 G:4 Am:4 Bm:4 Cmaj7:4 D:4";

constexpr const char* kVerseTune = "E5:1.5 G5:0.5 B5:1 A5:1 | F#5:1.5 E5:0.5 D5:1 A4:1 |"
                                   " B4:1 E5:1 G5:1.5 F#5:0.5 | E5:3 r:1 |"
                                   " A4:0.5 C5:0.5 E5:1 A5:1 G5:1 | F#5:1 A5:1 D5:1.5 E5:0.5 |"
                                   " D5:1 B4:1 G4:1 B4:1 | C5:3 r:1";
constexpr const char* kBridgeTune = "G5:1 F#5:0.5 E5:0.5 B4:2 | A5:1 F#5:0.5 D5:0.5 A4:2 |"
                                    " G5:0.5 A5:0.5 B5:1 G5:1 E5:1 | D5:3 r:1 |"
                                    " C5:1 E5:1 A5:1.5 G5:0.5 | F#5:1 D5:1 B4:1.5 D5:0.5 |"
                                    " E5:1 G5:1 B5:1 A5:1 | F#5:2 D5:1 A4:1";

// The verse again with runs and turns for its second time round.
constexpr const char* kVerseTuneVaried =
    "E5:0.5 F#5:0.5 G5:0.5 A5:0.5 B5:1 A5:1 | F#5:1 E5:0.5 D5:0.5 A4:1 D5:1 |"
    " B4:0.5 D5:0.5 E5:1 G5:1 B5:1 | A5:0.5 G5:0.5 E5:2 r:1 |"
    " A4:0.5 C5:0.5 E5:1 A5:1 B5:0.5 A5:0.5 | F#5:1 A5:1 D6:1 A5:1 |"
    " G5:1 D5:1 B4:1 D5:1 | C5:3 r:1";

// A call over the closing vamp that leads back to the start.
constexpr const char* kVampCall = "r:2 G5:1 A5:1 | B5:3 r:1 | r:2 E5:1 F#5:1 | A5:2 F#5:1 D5:1";

const PluckTone kNylonGuitar{0.4f, 1.8, 0.45f, 0.5};
const PluckTone kLeadGuitar{0.65f, 1.6, 0.4f, 0.3};

} // namespace

StereoBuffer ComposeIsland()
{
    // Vamp (4 bars), verse, bridge, verse (8 bars each), vamp again: 32 bars that loop
    // from the closing D chord back to the opening C.
    const double verse1 = 4 * kBar;
    // AppendChords and AppendMelody check a passage's length but not its place, so these offsets
    // must stay contiguous: the first verse starts at beat 16, lasts 32 and meets the bridge at
    // 48.
    const double bridge = 12 * kBar;
    const double verse2 = 20 * kBar;
    const double outro = 28 * kBar;
    const double totalBeats = 32 * kBar;
    const int bars = 32;

    std::vector<Chord> chords;
    AppendChords(chords, kVampChords, 0.0, 4 * kBar);
    AppendChords(chords, kVerseChords, verse1, 8 * kBar);
    AppendChords(chords, kBridgeChords, bridge, 8 * kBar);
    AppendChords(chords, kVerseChords, verse2, 8 * kBar);
    AppendChords(chords, kVampChords, outro, 4 * kBar);

    StereoBuffer mix;
    AddPart(mix, kTempo, Arpeggio(chords, "02132413", 0.5, 1), RenderMarimba, 0.22f, -0.4f, 31);
    // At 98 beats per minute the 0.03-beat strum spaces the strings about 18 ms apart. The hits
    // fall 0, 1.5 and 3 beats into the bar, the same places as the frame drum's below.
    AddPart(mix, kTempo, ChordRhythm(chords, "X..x..x.", 0.5, 0, kStrumBeats),
            PluckVoice(kNylonGuitar), 0.07f, 0.35f, 32);
    AddPart(mix, kTempo, Arpeggio(chords, "0..0.2..", 0.5, -1), RenderBass, 0.45f, 0.0f, 33);
    AddPart(mix, kTempo, BlockChords(chords, 1), RenderPad, 0.06f, 0.0f, 34);

    AddPart(mix, kTempo, Rhythm("X..x..x.", 0.5, bars, kBar, 40), RenderFrameDrum, 0.3f, 0.0f, 35);
    AddPart(mix, kTempo, Rhythm("xoooxooxxoooxoox", 0.25, bars, kBar, 0), RenderShaker, 0.1f, 0.5f,
            36);

    std::vector<Note> guitar;
    AppendMelody(guitar, kVerseTune, verse1, 8 * kBar);
    AppendMelody(guitar, kVerseTuneVaried, verse2, 8 * kBar);
    AddPart(mix, kTempo, guitar, PluckVoice(kLeadGuitar), 0.3f, 0.1f, 37);
    // This passage has already passed the length check in AppendMelody above, so it can be parsed
    // directly to double the lead an octave higher.
    AddPart(mix, kTempo, Transpose(ParseMelody(kVerseTuneVaried, verse2), 12), RenderBell, 0.05f,
            -0.2f, 38);
    std::vector<Note> whistle;
    AppendMelody(whistle, kBridgeTune, bridge, 8 * kBar);
    AppendMelody(whistle, kVampCall, outro, 4 * kBar);
    AddPart(mix, kTempo, whistle, RenderWhistle, 0.22f, 0.1f, 39);

    // The loop length must use the same tempo as the parts: 128 beats at 98 per minute is about
    // 78.4 s, and reverb ringing beyond that is folded onto the opening vamp.
    return FinishLoop(mix, kTempo.Frame(totalBeats), {0.7f, 0.5f, 0.22f, 1.0f});
}

} // namespace music
