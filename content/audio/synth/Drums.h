#pragma once

#include "content/audio/synth/Voice.h"

#include <vector>

namespace synth
{

// Percussion voices. Each takes a NoteEvent so it can be sequenced like any instrument;
// the frequency tunes the drum where that makes sense and is ignored otherwise.

// A deep kick: a sine sweeping down, with a soft click on top.
std::vector<float> RenderKick(const NoteEvent& note);
// A snare: a short tone under bright, band-limited noise.
std::vector<float> RenderSnare(const NoteEvent& note);
// A closed hi-hat.
std::vector<float> RenderHat(const NoteEvent& note);
// An open hi-hat that rings on.
std::vector<float> RenderOpenHat(const NoteEvent& note);
// A frame drum (bodhran) thump, tuned by the frequency.
std::vector<float> RenderFrameDrum(const NoteEvent& note);
// A tom or timpani, tuned by the frequency; rings longer for lower notes.
std::vector<float> RenderTom(const NoteEvent& note);
// A shaker: a short burst of very bright noise.
std::vector<float> RenderShaker(const NoteEvent& note);
// A crash cymbal: long shimmering noise.
std::vector<float> RenderCymbal(const NoteEvent& note);

} // namespace synth
