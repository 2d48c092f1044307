#pragma once

#include "content/audio/synth/StereoBuffer.h"

namespace music
{

// Main menu: a wistful harbour air in D dorian, 6/8, whistle over harp and pads. Loops.
synth::StereoBuffer ComposeMainMenu();
// At sea: a sea shanty in G mixolydian with squeezebox, stomps and claps. Loops.
synth::StereoBuffer ComposeOverworld();
// On an island: a sunny, easy tune in C lydian on marimba and nylon guitar. Loops.
synth::StereoBuffer ComposeIsland();
// Battle: driving E minor with phrygian turns, low string ostinato, war drums, brass. Loops.
synth::StereoBuffer ComposeBattle();
// Victory: a D major brass fanfare and a short celebration; plays once.
synth::StereoBuffer ComposeVictory();
// Game over: a slow lament in A aeolian for strings, harp and whistle. Loops.
synth::StereoBuffer ComposeGameOver();

} // namespace music
