/*
 * Composes the looping game-over track: one chord progression drives strings, pad, harp, bass and,
 * later, a choir, with a whistle melody and a bell on top. Parts are added to one mix, which
 * FinishLoop then reverberates, folds at the loop end and levels.
 */
#include "content/audio/music/Mixdown.h"
#include "content/audio/music/Tracks.h"

namespace music
{

using namespace synth;

namespace
{

constexpr Tempo kTempo{63.0};

constexpr const char* kChords = "Am:4 F:4 C:4 G:4 | Am:4 Dm:4 Esus4:2 E:2 |"
                                " F:4 G:4 Am:4 Em:4 | F:4 Dm:4 Esus4:2 E:2";
// The lament enters after four bars of harp and strings alone.
constexpr const char* kLament = "r:16 | E5:2 D5:1 C5:1 | D5:1.5 C5:0.5 A4:2 | A4:2 G#4:2 |"
                                " A4:1 C5:1 F5:2 | E5:1.5 D5:0.5 B4:2 | C5:1 B4:1 A4:2 |"
                                " B4:2 G4:2 | A4:2 C5:1 A4:1 | F4:2 A4:1 D5:1 | C5:1 B4:1 G#4:2";
// The chords and the lament must each fill this length or the build stops; the bell's seven 8-beat
// bars match it too, but only by hand.
constexpr double kTotalBeats = 56.0;     // 14 bars
constexpr double kVoicesFromBeat = 28.0; // bar 8

const PluckTone kHarp{0.35f, 4.0, 0.25f, 2.0};

} // namespace

StereoBuffer ComposeGameOver()
{
    std::vector<Chord> chords;
    AppendChords(chords, kChords, 0.0, kTotalBeats);
    StereoBuffer mix;
    AddPart(mix, kTempo, BlockChords(chords, 0), RenderStrings, 0.12f, 0.2f, 81);
    AddPart(mix, kTempo, BlockChords(chords, 1), RenderPad, 0.05f, -0.2f, 82);
    AddPart(mix, kTempo, Arpeggio(chords, "01213121", 0.5, 1), PluckVoice(kHarp), 0.22f, -0.35f,
            83);
    AddPart(mix, kTempo, Arpeggio(chords, "0...", 1.0, -1), RenderBass, 0.3f, 0.0f, 84);
    std::vector<Note> lament;
    AppendMelody(lament, kLament, 0.0, kTotalBeats);
    AddPart(mix, kTempo, lament, RenderWhistle, 0.26f, 0.15f, 85);
    // Distant voices join for the second half.
    std::vector<Chord> secondHalf;
    for (const Chord& chord : chords)
    {
        // Chords are chosen by their starting beat, so one that straddled beat 28 would be left
        // out whole. An F chord begins exactly there, and >= keeps it.
        if (chord.beat >= kVoicesFromBeat)
        {
            secondHalf.push_back(chord);
        }
    }
    AddPart(mix, kTempo, BlockChords(secondHalf, 0), RenderChoir, 0.05f, -0.1f, 87);
    // A ship's bell tolls at the start of every second bar, far away.
    AddPart(mix, kTempo, Rhythm("x.......", 1.0, 7, 8.0, 57), RenderBell, 0.07f, 0.5f, 86);

    return FinishLoop(mix, kTempo.Frame(kTotalBeats), {0.9f, 0.5f, 0.32f, 1.0f});
}

} // namespace music
