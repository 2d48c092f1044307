/*
 * Shows and sounds the actions of a battle through one caster emitter and a set of target
 * emitters. SetUp gives them their textures and looks, while LoadSounds and Release bracket the
 * use of the sounds. The Show methods only start bursts at the combatants' sprite offsets; Update
 * and Draw then have to run for the particles to move and appear. Muting silences the sounds
 * alone, and it is checked at the moment of playing.
 */
#include "combat/BattleEffects.h"

#include "core/Audio.h"
#include "core/GameMath.h"
#include "entity/Character.h"
#include "entity/Skill.h"

#include <algorithm>

namespace
{
constexpr const char* kCasterParticlePath =
    "assets/graphics/sprites/particles/Particle_Combat_CasterSfx.png";
// Index 0 holds the texture of effect 1. Raising the count without adding a path would leave a
// null pointer here for SetUp to pass on.
constexpr const char* kEffectParticlePaths[BattleEffects::kEffectEmitterCount] = {
    "assets/graphics/sprites/particles/Particle_Combat_Sfx1.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx2.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx3.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx4.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx5.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx6.png"};
constexpr const char* kAttackSoundPaths[BattleEffects::kAttackSoundCount] = {
    "assets/audio/sfx/SFX_Attack_1.ogg", "assets/audio/sfx/SFX_Attack_2.ogg",
    "assets/audio/sfx/SFX_Attack_3.ogg"};
constexpr const char* kFleeSoundPath = "assets/audio/sfx/SFX_Flee.ogg";

// Particle bursts and their aim (degrees, pixels per second).
constexpr int kCasterBurst = 15;
constexpr int kAttackBurst = 20;
constexpr int kSkillBurst = 30;
// Counted from 1, as the skills count theirs, so it is index 5; a skill that names 6 shares the
// attack's emitter and its smaller look.
constexpr int kAttackEmitter = 6;
constexpr double kAimAtEnemies = 0.0;
constexpr double kAimAtParty = 150.0;
constexpr double kAimRange = 30.0;
constexpr double kCasterSpeed = 60.0;
constexpr double kCasterSpeedRange = 10.0;
constexpr double kCasterDrag = 5.0;
constexpr double kCasterDragRange = 5.0;

// The look of one kind of emitter; the rest of each emitter keeps its defaults.
struct EmitterLook
{
    double lifetimeMin;
    double fadeOutMin;
    double angleMin;
    double angleRange;
    double speedMin;
    double speedRange;
    double scaleStart;
    double scaleEnd;
};
// The angles and speeds given here do not shape the caster's bursts: BurstAtCaster sets its own
// before each one.
constexpr EmitterLook kCasterLook = {0.5, 0.25, -30.0, 60.0, 30.0, 10.0, 32.0, 64.0};
constexpr EmitterLook kEffectLook = {1.0, 0.75, 0.0, 360.0, 30.0, 30.0, 32.0, 64.0};
constexpr EmitterLook kSmallEffectLook = {1.0, 0.75, 0.0, 360.0, 30.0, 30.0, 16.0, 32.0};

void ApplyLook(ParticleEmitter& emitter, const EmitterLook& look)
{
    constexpr double kTransparency = 0.75;
    constexpr double kLifetimeRange = 0.25;
    constexpr double kFadeIn = 0.25;
    constexpr double kFadeRange = 0.15;
    constexpr double kSpin = 15.0;
    constexpr double kSpinAccel = 5.0;
    constexpr double kFullCircle = 360.0;
    constexpr double kDrag = 5.0;
    constexpr double kSizeRange = 12.0;
    emitter.transparency = kTransparency;
    emitter.lifetimeMin = look.lifetimeMin;
    emitter.lifetimeRange = kLifetimeRange;
    emitter.SetFades(kFadeIn, kFadeRange, look.fadeOutMin, kFadeRange);
    emitter.SetRotation(0.0, kFullCircle, kSpin, kSpin, kSpinAccel, kSpinAccel);
    emitter.SetEmission(look.angleMin, look.angleRange, look.speedMin, look.speedRange, kDrag,
                        kDrag);
    // The common scale is held at 1 without a range, so the growth comes from the two axis scales,
    // which share their start and end.
    emitter.scaleStartMin = 1.0;
    emitter.scaleEndMin = 1.0;
    emitter.scaleRange = 0.0;
    emitter.scaleXStartMin = emitter.scaleYStartMin = look.scaleStart;
    emitter.scaleXEndMin = emitter.scaleYEndMin = look.scaleEnd;
    emitter.scaleXRange = emitter.scaleYRange = kSizeRange;
}
} // namespace

void BattleEffects::SetUp()
{
    // ready stays true after Release, so the textures and looks are given once in the object's
    // life, not once a battle.
    if (ready)
    {
        return;
    }
    ready = true;
    casterEmitter.SetTexture(kCasterParticlePath);
    ApplyLook(casterEmitter, kCasterLook);
    for (int e = 0; e < kEffectEmitterCount; ++e)
    {
        effectEmitters[e].SetTexture(kEffectParticlePaths[e]);
        ApplyLook(effectEmitters[e], e + 1 == kAttackEmitter ? kSmallEffectLook : kEffectLook);
    }
}

void BattleEffects::LoadSounds()
{
    for (int i = 0; i < kAttackSoundCount; ++i)
    {
        attackSounds[i].Load(kAttackSoundPaths[i]);
    }
    fleeSound.Load(kFleeSoundPath);
}

void BattleEffects::Release()
{
    casterEmitter.Free();
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Free();
    }
    for (SoundRecord& sound : attackSounds)
    {
        sound.Release();
    }
    fleeSound.Release();
}

void BattleEffects::ShowAttack(const Character& attacker, const Character& target)
{
    BurstAtCaster(attacker);
    effectEmitters[kAttackEmitter - 1].EmitBurst(target.sprite.offset.x, target.sprite.offset.y,
                                                 kAttackBurst);
    if (!SoundMuted())
    {
        // A roll of 0.5 gives 1, the second sound; a roll of exactly 1 would give 3, past the end,
        // and is cut to 2.
        const int last = kAttackSoundCount - 1;
        const int pick = std::min(last, static_cast<int>(RandomUnit() * kAttackSoundCount));
        attackSounds[pick].Play(0);
    }
}

void BattleEffects::ShowSkill(Skill& skill, const Character& caster, const Character& target)
{
    // Effect 3 uses index 2; a number outside 1 to 6, such as 0, falls back to the first emitter
    // instead of reading outside the array.
    const bool known = skill.particleEffect >= 1 && skill.particleEffect <= kEffectEmitterCount;
    ParticleEmitter& effect = effectEmitters[known ? skill.particleEffect - 1 : 0];
    effect.EmitBurst(target.sprite.offset.x, target.sprite.offset.y, kSkillBurst);
    BurstAtCaster(caster);
    if (!SoundMuted())
    {
        skill.PlaySound();
    }
}

void BattleEffects::PlayFlee()
{
    if (!SoundMuted())
    {
        fleeSound.Play(0);
    }
}

void BattleEffects::BurstAtCaster(const Character& caster)
{
    // One emitter serves both sides, so its aim is set again before every burst: 0 degrees for a
    // party member, 150 for an enemy.
    const double aim = caster.IsAI() ? kAimAtParty : kAimAtEnemies;
    casterEmitter.SetEmission(aim, kAimRange, kCasterSpeed, kCasterSpeedRange, kCasterDrag,
                              kCasterDragRange);
    casterEmitter.EmitBurst(caster.sprite.offset.x, caster.sprite.offset.y, kCasterBurst);
}

void BattleEffects::Update()
{
    casterEmitter.Update();
    // All the emitters move on, not just the last one used, since particles of an earlier action
    // may still be out when the next begins.
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Update();
    }
}

void BattleEffects::Draw()
{
    casterEmitter.Draw();
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Draw();
    }
}
