#pragma once

#include "content/audio/synth/Notation.h"
#include "content/audio/synth/StereoBuffer.h"
#include "content/audio/synth/Voice.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace synth
{

// Converts beats to time at a fixed tempo.
struct Tempo
{
    double bpm = 120.0;

    // Seconds taken by a number of beats.
    double Seconds(double beats) const { return beats * 60.0 / bpm; }
    // Sample frame at which a beat starts.
    std::size_t Frame(double beat) const { return SecondsToFrames(Seconds(beat)); }
};

// How a part is placed in the mix and played.
struct Placement
{
    float gain = 1.0f;
    float pan = 0.0f;             // -1 left ... 1 right
    double timingJitter = 0.006;  // seconds of random push and drag, for a played feel
    float velocityJitter = 0.08f; // random loudness variation
    double gate = 0.92;           // fraction of the written length a note is held
    std::uint32_t seed = 1;       // makes the variations repeatable
};

// Renders every note with the voice and mixes it into the buffer.
void PlayNotes(StereoBuffer& out, const Tempo& tempo, const std::vector<Note>& notes,
               const Voice& voice, const Placement& placement);

// The notes moved later by a number of beats.
std::vector<Note> Shift(std::vector<Note> notes, double beats);

// The notes moved by a number of semitones.
std::vector<Note> Transpose(std::vector<Note> notes, int semitones);

// The notes followed by the other notes.
std::vector<Note> Join(std::vector<Note> first, const std::vector<Note>& second);

// The notes moved by a number of steps along a scale given by its pitch classes (for
// example {7, 9, 11, 0, 2, 4, 5} for G mixolydian): 2 steps up is a third above in the
// mode, -5 a sixth below. Notes outside the scale move from the scale note below them.
std::vector<Note> ScaleShift(std::vector<Note> notes, const std::vector<int>& scale, int steps);

// Plays each chord's tones by a pattern of digits, one per step of stepBeats: digit k is
// the k-th chord tone counting upwards through the octaves (0 the root, then the third...),
// '.' a rest. The pattern restarts with every chord; octaveShift moves the whole figure.
// The first step and the one halfway through the pattern are accented.
std::vector<Note> Arpeggio(const std::vector<Chord>& chords, std::string_view pattern,
                           double stepBeats, int octaveShift);

// Plays whole chords in a rhythm, one character per step of stepBeats ('X' accented,
// 'x' normal, 'o' ghost, '.' rest), restarting the pattern with every chord. Each tone
// sounds strumBeats after the one below it, as a hand sweeping across strings (0 for a
// block stab).
std::vector<Note> ChordRhythm(const std::vector<Chord>& chords, std::string_view pattern,
                              double stepBeats, int octaveShift, double strumBeats);

// Every chord held as a block for its whole length, moved by octaveShift octaves.
std::vector<Note> BlockChords(const std::vector<Chord>& chords, int octaveShift);

// A drum or rhythm line: one character per step of stepBeats, repeated `bars` times every
// barBeats. 'X' accented hit, 'x' normal, 'o' ghost note, '.' rest.
std::vector<Note> Rhythm(std::string_view steps, double stepBeats, int bars, double barBeats,
                         int midi);

} // namespace synth
