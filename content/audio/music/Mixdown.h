#pragma once

#include "content/audio/synth/Arranger.h"
#include "content/audio/synth/Instruments.h"
#include "content/audio/synth/Reverb.h"
#include "content/audio/synth/StereoBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace music
{

// Beats between the strings of a strummed chord (see ChordRhythm).
constexpr double kStrumBeats = 0.03;

// The bright, quickly damped mandolin of the shanty and the victory dance.
constexpr synth::PluckTone kMandolin{0.85f, 1.2, 0.2f, 0.0};

// A plucked-string voice with a fixed tone (harp, guitar, mandolin...).
synth::Voice PluckVoice(const synth::PluckTone& tone);

// Appends the chords of a progression written from a beat on (see ParseChords). Stops the
// content build when the progression does not fill exactly lengthBeats, so a mistyped
// length cannot shift the rest of a track.
void AppendChords(std::vector<synth::Chord>& chords, const char* progression, double atBeat,
                  double lengthBeats);

// Appends the notes of a melody written from a beat on (see ParseMelody), checked to fill
// exactly lengthBeats like AppendChords.
void AppendMelody(std::vector<synth::Note>& notes, const char* melody, double atBeat,
                  double lengthBeats);

// Plays a part into the mix: the notes with the voice, at a level and stereo place, with
// the usual small human variations drawn from the seed.
void AddPart(synth::StereoBuffer& mix, const synth::Tempo& tempo,
             const std::vector<synth::Note>& notes, const synth::Voice& voice, float gain,
             float pan, std::uint32_t seed);

// Finishes a looping track: room reverb, everything ringing past the loop end folded onto
// its start, a gentle limiter and normalisation with headroom.
synth::StereoBuffer FinishLoop(synth::StereoBuffer mix, std::size_t loopFrames,
                               const synth::ReverbSettings& room);

// Finishes a track that plays once: room reverb with a natural tail, a fade at the very
// end, limiter and normalisation.
synth::StereoBuffer FinishOnce(synth::StereoBuffer mix, const synth::ReverbSettings& room,
                               double tailSeconds);

} // namespace music
