#pragma once

#include "core/SoundRecord.h"
#include "entity/ParticleEmitter.h"

#include <array>

class Character;
struct Skill;

// The battle's particle bursts and sounds: a burst at the acting combatant aimed toward the
// other side, the attacks' and skills' bursts at the target, the blows' and the flight's
// sounds and the skills' own sounds (all silent while the game is muted).
class BattleEffects
{
public:
    // Effect emitters beside the caster emitter; skills name theirs from 1 up.
    static constexpr int kEffectEmitterCount = 6;
    // Blows sound one of these at random.
    static constexpr int kAttackSoundCount = 3;

    // Gives the emitters their textures and looks (once; later calls do nothing).
    void SetUp();
    // Loads the sounds of a battle.
    void LoadSounds();
    // Drops every particle and releases the sounds.
    void Release();

    // The bursts and the sound of a basic attack.
    void ShowAttack(const Character& attacker, const Character& target);
    // The bursts and the sound of a skill.
    void ShowSkill(Skill& skill, const Character& caster, const Character& target);
    // The sound of a successful flight.
    void PlayFlee();

    // Moves the particles on by a frame.
    void Update();
    // Draws the caster's burst, then the effect emitters in order.
    void Draw();

private:
    // The caster's burst, aimed toward the other side.
    void BurstAtCaster(const Character& caster);

    bool ready = false;
    // Bursts at the acting combatant, and the skills' bursts at the target.
    ParticleEmitter casterEmitter;
    std::array<ParticleEmitter, kEffectEmitterCount> effectEmitters;
    std::array<SoundRecord, kAttackSoundCount> attackSounds;
    SoundRecord fleeSound;
};
