#pragma once

#include "core/Color.h"
#include "entity/Graphics.h"

#include <deque>
#include <string>

// One particle: world position (y down), motion, colours, sizes and timings.
struct Particle
{
    double x = 0.0;
    double velocityX = 0.0;
    double dragX = 0.0;
    double y = 0.0;
    double velocityY = 0.0;
    double dragY = 0.0;
    // Degrees, degrees per second, degrees per second squared.
    double rotation = 0.0;
    double spin = 0.0;
    double spinAcceleration = 0.0;
    Color startColor;
    Color color;
    Color endColor;
    double scaleStart = 1.0;
    double scale = 1.0;
    double scaleEnd = 1.0;
    double scaleXStart = 1.0;
    double scaleX = 1.0;
    double scaleXEnd = 1.0;
    double scaleYStart = 1.0;
    double scaleY = 1.0;
    double scaleYEnd = 1.0;
    // Seconds.
    double age = 0.0;
    double lifetime = 0.0;
    double fadeIn = 0.0;
    double fadeOut = 0.0;
    double linger = 0.0;
    double lingerElapsed = 0.0;
};

// A drawable that spawns, moves, fades and draws many small textured quads. Each particle
// draws its start values from the emitter's ranges (min + range x a random number in
// [0, 1]) and then evolves on its own. The owner position is the emission point.
class ParticleEmitter : public Graphics
{
public:
    // Where automatic emission places a particle.
    static constexpr int kSpawnAtOwner = 0;
    static constexpr int kSpawnInBox = 1;
    static constexpr int kSpawnRadial = 2;

    // Upper bound of live particles; negative means no bound.
    int maxParticles = -1;
    // Per second change of every moving particle's drag.
    double dragRateY = 0.0;
    double dragRateX = 0.0;
    // Multiplied by each particle's fade factor.
    double transparency = 1.0;
    // Particles per second emitted automatically; 0 or less turns it off.
    float spawnRate = 0.0f;
    // kSpawnAtOwner, kSpawnInBox or kSpawnRadial.
    int spawnShape = kSpawnAtOwner;
    // Box of kSpawnInBox (truncated to whole pixels) and radius of kSpawnRadial.
    float boxWidth = 1.0f;
    float boxHeight = 1.0f;
    int radius = 1;
    // Blend mode of every particle.
    int particleBlendMode = 1;
    // Live particles; new ones enter at the front, the oldest is at the back.
    std::deque<Particle> particles;
    int liveCount = 0;
    // Base colours; colorRange adds a random amount per component (separate draws).
    Color startColor;
    Color endColor;
    Color colorRange = {0.0f, 0.0f, 0.0f, 0.0f};
    // Initial rotation (degrees), spin (degrees per second) and its change per second.
    double rotationMin = 0.0;
    double rotationRange = 0.0;
    double spinMin = 0.0;
    double spinRange = 0.0;
    double spinAccelMin = 0.0;
    double spinAccelRange = 0.0;
    // Launch direction (degrees, counter-clockwise on screen from +x), speed, drag.
    double angleMin = 0.0;
    double angleRange = 0.0;
    double speedMin = 0.0;
    double speedRange = 0.0;
    double dragMin = 0.0;
    double dragRange = 0.0;
    // Size factors at birth and at the end of life: uniform, width and height.
    double scaleStartMin = 1.0;
    double scaleEndMin = 1.0;
    double scaleRange = 0.0;
    double scaleXStartMin = 1.0;
    double scaleXEndMin = 1.0;
    double scaleXRange = 0.0;
    double scaleYStartMin = 1.0;
    double scaleYEndMin = 1.0;
    double scaleYRange = 0.0;
    // Seconds of motion (negative never expires), fades, and the frozen stay afterwards
    // (negative stays forever).
    double lifetimeMin = 0.0;
    double lifetimeRange = 0.0;
    double fadeInMin = 0.0;
    double fadeInRange = 0.0;
    double fadeOutMin = 0.0;
    double fadeOutRange = 0.0;
    double lingerMin = 0.0;
    double lingerRange = 0.0;
    // Nothing is drawn without a texture.
    NEGfxTexture* texture = nullptr;
    // Seconds since the last automatic emission.
    float spawnTimer = 0.0f;

    // Called by the holder when the emitter is destroyed.
    ~ParticleEmitter() override;
    // Called every frame the owner is drawn: every particle, front to back.
    void Draw() override;
    // Called every frame by the owner: steps and removes particles, emits automatically.
    void Update() override;
    // True: every Update steps the particles.
    bool StepsEachFrame() const override;
    // Called by the holder to drop every particle at once.
    void Free() override;
    // Called with each particle after its step; lets derived emitters add behaviour.
    virtual void UpdateParticle(Particle& particle);

    // Uses the texture at path and the shared unit square; the emitter is never culled.
    void SetTexture(const std::string& path);
    // Sets the launch direction, speed and drag ranges.
    void SetEmission(double newAngleMin, double newAngleRange, double newSpeedMin,
                     double newSpeedRange, double newDragMin, double newDragRange);
    // Sets the rotation, spin and spin-acceleration ranges.
    void SetRotation(double newRotationMin, double newRotationRange, double newSpinMin,
                     double newSpinRange, double newSpinAccelMin, double newSpinAccelRange);
    // Sets the fade-in and fade-out ranges.
    void SetFades(double newFadeInMin, double newFadeInRange, double newFadeOutMin,
                  double newFadeOutRange);

    // Emits one particle at world point (x, y), dropping the oldest when at the bound.
    void Emit(double x, double y);
    // Emits count particles at (x, y).
    void EmitBurst(float x, float y, int count);
    // Emits one particle at a random point of a width x height box around the owner.
    void EmitInBox(int width, int height);
    // Emits count particles at random points around the owner within radius on each axis.
    void EmitRadial(int count, int radiusPixels);

    // The factor a particle's opacity is multiplied by for its fade-in and fade-out.
    static double FadeFactor(const Particle& particle);

private:
    // The emission point: the owner position, or (0, 0) without an owner.
    NEVec2 EmissionPoint() const;
    // Moves, slows, turns, recolours and resizes a moving particle by dt seconds.
    void StepParticle(Particle& particle, float dt);
    // One automatic emission by spawnShape.
    void EmitByShape();
    // Draws one particle with the emitter's texture.
    void DrawParticle(const Particle& particle) const;
};
