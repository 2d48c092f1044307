#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

#include "content/audio/synth/Drums.h"

namespace music
{

using namespace synth;

namespace
{

// The beat is an eighth note of 6/8 time; a bar holds two dotted-quarter pulses.
constexpr Tempo kTempo{168.0};
constexpr double kBar = 6.0;

constexpr const char* kIntroChords = "Dm:6 C:6 Dm:6 Am:6";
constexpr const char* kVerseChords = "Dm:6 C:6 G:6 Dm:6 F:6 C:6 Am:6 Dm:6";
constexpr const char* kBridgeChords = "F:6 G:6 Am:6 Dm:6 F:6 C:6 G:6 Asus4:3 Am:3";

constexpr const char* kVerseTune = "A4:2 D5:1 E5:2 F5:1 | ~G5:3 E5:2 C5:1 | D5:2 B4:1 G4:2 B4:1 |"
                                   " ~A4:5 r:1 | A4:2 D5:1 F5:2 A5:1 | G5:2 E5:1 C5:2 E5:1 |"
                                   " D5:2 C5:1 A4:2 C5:1 | ~D5:6";
constexpr const char* kBridgeTune = ">C6:3 A5:2 F5:1 | >B5:3 G5:2 D5:1 | C6:2 B5:1 A5:2 G5:1 |"
                                    " A5:5 r:1 | F5:2 G5:1 A5:2 F5:1 | E5:2 D5:1 C5:2 E5:1 |"
                                    " D5:2 B4:1 G4:2 B4:1 | A4:6";
// The verse again, with turns and passing notes for the last time round.
constexpr const char* kVerseTuneOrnamented =
    "A4:1 C5:1 D5:1 E5:1 F5:1 E5:1 | G5:3 E5:1 D5:1 C5:1 | D5:2 B4:1 G4:1 A4:1 B4:1 |"
    " A4:5 r:1 | A4:1 C5:1 D5:1 F5:1 G5:1 A5:1 | G5:2 E5:1 C5:1 D5:1 E5:1 |"
    " D5:2 C5:1 A4:1 B4:1 C5:1 | D5:6";

// The squeezebox remembers the verse over the closing bars, softly.
constexpr const char* kOutroEcho = "r:3 A4:2 D5:1 | E5:3 C5:3 | D5:5 r:1 | C5:3 A4:3";

const PluckTone kHarp{0.45f, 3.0, 0.25f, 1.5};
const std::vector<int> kMode = {2, 4, 5, 7, 9, 11, 0}; // D dorian

} // namespace

StereoBuffer ComposeMainMenu()
{
    // Intro (4 bars), verse (8), bridge (8), ornamented verse (8), intro again (4): the
    // closing intro figure leads straight back into the opening one when the track loops.
    const double verseAt = 4 * kBar;
    const double bridgeAt = 12 * kBar;
    const double reprisAt = 20 * kBar;
    const double outroAt = 28 * kBar;
    const double totalBeats = 32 * kBar;

    std::vector<Chord> chords;
    AppendChords(chords, kIntroChords, 0.0, 4 * kBar);
    AppendChords(chords, kVerseChords, verseAt, 8 * kBar);
    AppendChords(chords, kBridgeChords, bridgeAt, 8 * kBar);
    AppendChords(chords, kVerseChords, reprisAt, 8 * kBar);
    AppendChords(chords, kIntroChords, outroAt, 4 * kBar);

    StereoBuffer mix;
    AddPart(mix, kTempo, Arpeggio(chords, "024542", 1.0, 1), PluckVoice(kHarp), 0.32f, -0.35f, 11);
    AddPart(mix, kTempo, BlockChords(chords, 1), RenderPad, 0.1f, 0.2f, 12);
    AddPart(mix, kTempo, Arpeggio(chords, "0..2..", 1.0, -1), RenderBass, 0.3f, 0.0f, 13);

    std::vector<Note> tune;
    AppendMelody(tune, kVerseTune, verseAt, 8 * kBar);
    AppendMelody(tune, kBridgeTune, bridgeAt, 8 * kBar);
    AppendMelody(tune, kVerseTuneOrnamented, reprisAt, 8 * kBar);
    AddPart(mix, kTempo, tune, RenderWhistle, 0.3f, 0.1f, 14);
    // The squeezebox answers the bridge an octave down, softly.
    AddPart(mix, kTempo, Transpose(ParseMelody(kBridgeTune, bridgeAt), -12), RenderSqueezebox, 0.1f,
            0.45f, 15);

    std::vector<Note> echo;
    AppendMelody(echo, kOutroEcho, outroAt, 4 * kBar);
    AddPart(mix, kTempo, echo, RenderSqueezebox, 0.1f, 0.35f, 19);
    // In the last verse the squeezebox joins a sixth below the whistle.
    AddPart(mix, kTempo, ScaleShift(ParseMelody(kVerseTuneOrnamented, reprisAt), kMode, -5),
            RenderSqueezebox, 0.09f, -0.4f, 18);

    // A soft frame drum and shaker from the bridge on, so the loop opens quietly.
    const int drumBars = 16;
    AddPart(mix, kTempo, Shift(Rhythm("X..x..", 1.0, drumBars, kBar, 45), bridgeAt),
            RenderFrameDrum, 0.28f, -0.1f, 16);
    AddPart(mix, kTempo, Shift(Rhythm("oxoxox", 1.0, drumBars, kBar, 0), bridgeAt), RenderShaker,
            0.1f, 0.4f, 17);

    return FinishLoop(mix, kTempo.Frame(totalBeats), {0.85f, 0.45f, 0.3f, 1.0f});
}

} // namespace music
