#pragma once

#include <string_view>
#include <vector>

namespace synth
{

// A note of a part: when it starts and how long it lasts, in beats.
struct Note
{
    double beat = 0.0;
    double length = 1.0;
    int midi = 60; // MIDI key number, 60 = middle C
    float velocity = 0.8f;
};

// A chord of a progression: its tones as MIDI keys, lowest first, rooted in octave 3.
struct Chord
{
    double beat = 0.0;
    double length = 4.0;
    std::vector<int> tones;
};

// Frequency in hertz of a MIDI key (equal temperament, A4 = 440 Hz).
double MidiToFrequency(double midi);

// Parses a note name such as "C4", "F#3" or "Bb5" into a MIDI key; stops the content build
// with a message naming the text when it is not a note.
int ParseNoteName(std::string_view name);

// Parses a melody written as space-separated NOTE:BEATS tokens, for example
// "D5:1 E5:0.5 F5:0.5 r:1 >A5:2". "r" is a rest, a leading ">" accents a note, a leading
// "~" plays a cut first (the folk whistler's flick of a higher note, too short to be heard
// as a pitch), "|" marks a bar line for the reader and is skipped. Notes follow each
// other from startBeat.
std::vector<Note> ParseMelody(std::string_view text, double startBeat = 0.0);

// Total beats of a melody or progression text: the sum of its tokens' lengths, rests too.
double NotationBeats(std::string_view text);

// Parses a progression of CHORD:BEATS tokens such as "Dm:4 C:2 G7:2 Asus4:4". Qualities:
// major (none), m, 7, m7, maj7, sus2, sus4, dim, 5. "|" tokens are skipped.
std::vector<Chord> ParseChords(std::string_view text, double startBeat = 0.0);

} // namespace synth
