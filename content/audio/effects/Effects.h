#pragma once

#include "content/audio/synth/StereoBuffer.h"

namespace effects
{

// Menu and button click: a short wooden tock.
synth::StereoBuffer MakeButtonClick();

// Open sea ambience, looping: swells rolling in and hissing out.
synth::StereoBuffer MakeOceanWavesLoop();
// Water against the hull while sailing, looping; the game sets its volume by speed.
synth::StereoBuffer MakeBoatWavesLoop();
// A harmless bump of the hull against something.
synth::StereoBuffer MakeBoatCrashLight();
// A damaging hit: the hull cracks and splinters.
synth::StereoBuffer MakeBoatCrashHeavy();

// Island ambience, looping: wind in the trees, distant surf, birds.
synth::StereoBuffer MakeIslandAmbienceLoop();
// Footsteps on sand and grass, looping; the game sets its volume by walking speed.
synth::StereoBuffer MakeFootstepsLoop();
// Picking up food or the prize: a crisp snap, a pop and a rising marimba figure.
synth::StereoBuffer MakeFoodPickup();
// Picking up a trunk of ship parts: a wooden clunk and a rising chime.
synth::StereoBuffer MakeShipPartsPickup();

// Sword swipe and hit on flesh.
synth::StereoBuffer MakeAttackSlash();
// Heavy blunt blow.
synth::StereoBuffer MakeAttackBlow();
// Cutlass clash: blade on blade.
synth::StereoBuffer MakeAttackClash();
// Running away from a battle.
synth::StereoBuffer MakeFlee();
// Healing or frost magic: a shimmering, glassy rising arpeggio.
synth::StereoBuffer MakeHealSpell();
// Stunning magic: an electric crackle and zap.
synth::StereoBuffer MakeOffensiveSpell();

} // namespace effects
