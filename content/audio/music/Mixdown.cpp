#include "content/audio/music/Mixdown.h"

#include "content/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace music
{

using namespace synth;

namespace
{

constexpr double kReverbTailSeconds = 4.0;
// Every track is brought to the same loudness (-16 dBFS RMS) so none jumps out when the
// scenes change, with at most 4 dB of peak limiting to get there.
constexpr float kTargetRms = 0.158f;
constexpr float kMostLimiting = 1.6f;
constexpr double kLimiterRelease = 0.25;
constexpr double kEndFadeSeconds = 1.0;
constexpr double kBeatTolerance = 1e-9;

// Brings the mix to the common loudness and keeps its peaks below the master peak.
void Master(StereoBuffer& mix)
{
    const float rms = RmsLevel(mix);
    const float peak = PeakLevel(mix);
    if (rms <= 0.0f || peak <= 0.0f)
    {
        return;
    }
    mix.Scale(std::min(kTargetRms / rms, kMasterPeak / peak * kMostLimiting));
    Limit(mix, kMasterPeak, kLimiterRelease);
}

// Stops the content build when a written passage does not have the length of its section.
void RequireLength(const char* passage, double lengthBeats)
{
    const double beats = NotationBeats(passage);
    if (std::fabs(beats - lengthBeats) > kBeatTolerance)
    {
        std::fprintf(stderr, "music: passage of %g beats where %g belong: %s\n", beats, lengthBeats,
                     passage);
        std::exit(1);
    }
}

} // namespace

Voice PluckVoice(const PluckTone& tone)
{
    return [tone](const NoteEvent& note) { return RenderPluck(note, tone); };
}

void AppendChords(std::vector<Chord>& chords, const char* progression, double atBeat,
                  double lengthBeats)
{
    RequireLength(progression, lengthBeats);
    for (const Chord& chord : ParseChords(progression, atBeat))
    {
        chords.push_back(chord);
    }
}

void AppendMelody(std::vector<Note>& notes, const char* melody, double atBeat, double lengthBeats)
{
    RequireLength(melody, lengthBeats);
    notes = Join(notes, ParseMelody(melody, atBeat));
}

void AddPart(StereoBuffer& mix, const Tempo& tempo, const std::vector<Note>& notes,
             const Voice& voice, float gain, float pan, std::uint32_t seed)
{
    Placement placement;
    placement.gain = gain;
    placement.pan = pan;
    placement.seed = seed;
    PlayNotes(mix, tempo, notes, voice, placement);
}

StereoBuffer FinishLoop(StereoBuffer mix, std::size_t loopFrames, const ReverbSettings& room)
{
    ApplyReverb(mix, room, kReverbTailSeconds);
    WrapTail(mix, loopFrames);
    Master(mix);
    return mix;
}

StereoBuffer FinishOnce(StereoBuffer mix, const ReverbSettings& room, double tailSeconds)
{
    ApplyReverb(mix, room, tailSeconds);
    FadeEdges(mix, 0, SecondsToFrames(kEndFadeSeconds));
    Master(mix);
    return mix;
}

} // namespace music
