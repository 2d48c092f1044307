#pragma once

#include "content/audio/synth/Voice.h"

#include <vector>

namespace synth
{

// Tone of a plucked string.
struct PluckTone
{
    float brightness = 0.6f;  // 0 dull nylon ... 1 bright steel
    double ringSeconds = 2.5; // time for an open note to fade by 60 dB
    float body = 0.3f;        // amount of wooden body resonance
    double holdSeconds = 0.0; // least time a string rings before it is damped (a harp
                              // player lets arpeggios ring on)
};

// A plucked string (Karplus-Strong): a noise burst circulating in a tuned, damped delay line.
std::vector<float> RenderPluck(const NoteEvent& note, const PluckTone& tone);

// A soft pad: detuned saw waves through a slowly breathing low-pass, slow attack and release.
std::vector<float> RenderPad(const NoteEvent& note);

// A round bass: sine and triangle with a little filtered saw for definition.
std::vector<float> RenderBass(const NoteEvent& note);

// A tin whistle / wooden flute: nearly pure tone, breath noise and delayed vibrato.
std::vector<float> RenderWhistle(const NoteEvent& note);

// A squeezebox (accordion): two slightly detuned reeds, warm low-pass.
std::vector<float> RenderSqueezebox(const NoteEvent& note);

// A marimba bar: a sine with a fast-dying fourth partial.
std::vector<float> RenderMarimba(const NoteEvent& note);

// A bell: frequency modulation with an inharmonic ratio; low bells ring longer.
std::vector<float> RenderBell(const NoteEvent& note);

// A bowed string section: several detuned saws with vibrato, medium attack.
std::vector<float> RenderStrings(const NoteEvent& note);

// A men's choir singing "ah": detuned saws shaped by the three formants of the vowel.
std::vector<float> RenderChoir(const NoteEvent& note);

// A brass section: saw waves with a filter that opens on each note, for fanfares.
std::vector<float> RenderBrass(const NoteEvent& note);

} // namespace synth
