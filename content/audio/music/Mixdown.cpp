#include "content/audio/music/Mixdown.h"

#include "content/audio/synth/Mastering.h"

namespace music
{

using namespace synth;

namespace
{

constexpr double kReverbTailSeconds = 4.0;
constexpr float kLimiterThreshold = 0.7f; // of the mix peak: about 3 dB of peak taming
constexpr double kLimiterRelease = 0.25;
constexpr double kEndFadeSeconds = 1.0;

// Brings the mix to a common working level, tames the loudest peaks and normalises.
void Master(StereoBuffer& mix)
{
    NormalizePeak(mix, 1.0f);
    Limit(mix, kLimiterThreshold, kLimiterRelease);
    NormalizePeak(mix);
}

} // namespace

Voice PluckVoice(const PluckTone& tone)
{
    return [tone](const NoteEvent& note) { return RenderPluck(note, tone); };
}

void AppendChords(std::vector<Chord>& chords, const char* progression, double atBeat)
{
    for (const Chord& chord : ParseChords(progression, atBeat))
    {
        chords.push_back(chord);
    }
}

void AppendMelody(std::vector<Note>& notes, const char* melody, double atBeat)
{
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
