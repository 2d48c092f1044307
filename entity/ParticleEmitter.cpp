/*
 * Simulates and draws a pool of textured quads held in one deque. Emit rolls a particle's values
 * from the emitter's ranges and puts it at the front; Update ages and moves the particles, removes
 * dead ones and then triggers automatic emission; Draw batches those present. A particle first
 * moves for its lifetime and then stays frozen for its linger time. liveCount mirrors the size of
 * the deque, so code that adds or removes particles must change both.
 */
#include "entity/ParticleEmitter.h"

#include "core/GameClock.h"
#include "core/GameMath.h"
#include "engine/NEGraphics.h"

#include <cmath>

namespace
{
// Degrees to radians for launch angles, and for drawn rotations.
constexpr double kLaunchDegToRad = 0.017453292;
constexpr double kDrawPi = 3.1415;
constexpr double kHalfTurnDegrees = 180.0;
// Full turn used to pick the direction of a radial emission.
constexpr double kRadialTwoPi = 2.0 * 3.141592502593994;
// Render mode of the textured shader program.
constexpr int kRenderModeTextured = 2;
// Random numbers drawn for every emitted particle.
constexpr int kDrawsPerParticle = 24;

double Lerp(double start, double end, double t)
{
    return start + (end - start) * t;
}

// A base colour plus the range scaled by four draws (the fourth belongs to opacity).
Color RandomColor(const Color& base, const Color& range, double ur, double ug, double ub, double ua)
{
    return {static_cast<float>(base.r + range.r * ur), static_cast<float>(base.g + range.g * ug),
            static_cast<float>(base.b + range.b * ub), static_cast<float>(base.a + range.a * ua)};
}

Color LerpColor(const Color& start, const Color& end, double t)
{
    return {
        static_cast<float>(Lerp(start.r, end.r, t)), static_cast<float>(Lerp(start.g, end.g, t)),
        static_cast<float>(Lerp(start.b, end.b, t)), static_cast<float>(Lerp(start.a, end.a, t))};
}

// A particle that has outlived both its lifetime and its linger time.
bool IsDead(const Particle& p)
{
    // A particle dies when all four reasons to live fail. With lifetime 1 and linger 0, an age of
    // 1.02 fails them all. Equality counts as over, so a particle with 0 for both goes at its next
    // Update.
    return !(p.linger > p.lingerElapsed || p.lifetime > p.age || p.linger < 0.0 ||
             p.lifetime < 0.0);
}
} // namespace

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::SetTexture(const std::string& path)
{
    texture = LoadTexture(path);
    mesh = GetUnitQuadMesh();
    ignoreCulling = true;
}

// Emit copies rolled values into the particle, so new ranges shape later particles and leave live
// ones as they are.
void ParticleEmitter::SetEmission(double newAngleMin, double newAngleRange, double newSpeedMin,
                                  double newSpeedRange, double newDragMin, double newDragRange)
{
    angleMin = newAngleMin;
    angleRange = newAngleRange;
    speedMin = newSpeedMin;
    speedRange = newSpeedRange;
    dragMin = newDragMin;
    dragRange = newDragRange;
}

void ParticleEmitter::SetRotation(double newRotationMin, double newRotationRange, double newSpinMin,
                                  double newSpinRange, double newSpinAccelMin,
                                  double newSpinAccelRange)
{
    rotationMin = newRotationMin;
    rotationRange = newRotationRange;
    spinMin = newSpinMin;
    spinRange = newSpinRange;
    spinAccelMin = newSpinAccelMin;
    spinAccelRange = newSpinAccelRange;
}

void ParticleEmitter::SetFades(double newFadeInMin, double newFadeInRange, double newFadeOutMin,
                               double newFadeOutRange)
{
    fadeInMin = newFadeInMin;
    fadeInRange = newFadeInRange;
    fadeOutMin = newFadeOutMin;
    fadeOutRange = newFadeOutRange;
}

NEVec2 ParticleEmitter::EmissionPoint() const
{
    return ownerPosition != nullptr ? *ownerPosition : NEVec2{0.0f, 0.0f};
}

void ParticleEmitter::Emit(double x, double y)
{
    // At most one particle is dropped per call, so lowering maxParticles while more are alive does
    // not shrink the pool by itself. The empty() test guards pop_back when the bound is 0.
    if (maxParticles >= 0 && liveCount >= maxParticles && !particles.empty())
    {
        particles.pop_back();
        --liveCount;
    }
    // u[1] .. u[24], drawn in this order so that a seeded run repeats.
    double u[kDrawsPerParticle + 1] = {};
    // All 24 numbers are drawn even where a range is 0, so tuning a range does not shift the
    // random sequence for later particles.
    for (int i = 1; i <= kDrawsPerParticle; ++i)
    {
        u[i] = RandomUnit();
    }
    Particle p;
    p.x = x;
    p.y = y;
    // World y points down, so the sign is flipped: 90 degrees at speed 100 gives a velocityY of
    // about -100, which is upwards.
    const double angle = -(angleMin + angleRange * u[1]) * kLaunchDegToRad;
    const double speed = speedMin + speedRange * u[2];
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    const double drag = dragMin + dragRange * u[3];
    // Drag is split by direction: a drag of 10 at 60 degrees gives 5 on x and about 8.66 on y.
    p.dragX = std::fabs(std::cos(angle)) * drag;
    p.dragY = std::fabs(std::sin(angle)) * drag;
    p.rotation = rotationMin + rotationRange * u[4];
    p.spin = spinMin + spinRange * u[5];
    // The minimum takes the sign of the spin, the random part does not: a spin of -30 with a
    // minimum of 5 and no range gives -5.
    p.spinAcceleration = spinAccelRange * u[6] + (p.spin < 0.0 ? -spinAccelMin : spinAccelMin);
    p.startColor = RandomColor(startColor, colorRange, u[8], u[9], u[10], u[7]);
    // The current colour and sizes start at the birth values because a new particle can be drawn
    // before its first step.
    p.color = p.startColor;
    p.endColor = RandomColor(endColor, colorRange, u[12], u[13], u[14], u[11]);
    p.scaleStart = p.scale = scaleStartMin + scaleRange * u[15];
    p.scaleEnd = scaleEndMin + scaleRange * u[16];
    p.scaleXStart = p.scaleX = scaleXStartMin + scaleXRange * u[17];
    p.scaleXEnd = scaleXEndMin + scaleXRange * u[18];
    p.scaleYStart = p.scaleY = scaleYStartMin + scaleYRange * u[19];
    p.scaleYEnd = scaleYEndMin + scaleYRange * u[20];
    p.lifetime = lifetimeMin + lifetimeRange * u[21];
    p.fadeIn = fadeInMin + fadeInRange * u[22];
    p.fadeOut = fadeOutMin + fadeOutRange * u[23];
    p.linger = lingerMin + lingerRange * u[24];
    particles.push_front(p);
    ++liveCount;
}

void ParticleEmitter::EmitBurst(float x, float y, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Emit(x, y);
    }
}

void ParticleEmitter::EmitInBox(int width, int height)
{
    const NEVec2 origin = EmissionPoint();
    // Separate statements fix the order of the two draws, which function arguments would leave
    // unspecified. Subtracting 0.5 centres the box: width 100 and u2 = 0.75 give an x offset of
    // 25.
    const double u1 = RandomUnit();
    const double u2 = RandomUnit();
    Emit(origin.x + (u2 - 0.5) * width, origin.y + (u1 - 0.5) * height);
}

void ParticleEmitter::EmitRadial(int count, int radiusPixels)
{
    const NEVec2 origin = EmissionPoint();
    for (int i = 0; i < count; ++i)
    {
        // Each axis has its own distance draw, so theta does not fix the exact direction. Radius
        // 10, theta 0 and u2 = 0.5 give a point 5 to the right.
        const double theta = kRadialTwoPi * RandomUnit();
        const double u1 = RandomUnit();
        const double u2 = RandomUnit();
        Emit(origin.x + radiusPixels * u2 * std::cos(theta),
             origin.y + radiusPixels * u1 * std::sin(theta));
    }
}

void ParticleEmitter::StepParticle(Particle& p, float dt)
{
    const double t = p.age / p.lifetime;
    // The negated test also stops on NaN, which 0 / 0 gives when age and lifetime are both 0. A
    // finished particle keeps the colour and size of its last moving step.
    if (!(t < 1.0))
    {
        return;
    }
    // Order matters: position uses the velocity from before this frame's drag, and rotation the
    // spin from before its acceleration.
    p.x += p.velocityX * dt;
    p.y += p.velocityY * dt;
    p.velocityX = Approach(p.velocityX, 0.0, -(dt * p.dragX));
    p.velocityY = Approach(p.velocityY, 0.0, -(dt * p.dragY));
    p.dragY += dt * dragRateY;
    p.dragX += dt * dragRateX;
    p.rotation += dt * p.spin;
    p.spin += dt * p.spinAcceleration;
    // A particle that never expires has t <= 0 and keeps its birth colour and size.
    const double progress = t <= 0.0 ? 0.0 : t;
    p.color = LerpColor(p.startColor, p.endColor, progress);
    p.scale = Lerp(p.scaleStart, p.scaleEnd, progress);
    p.scaleX = Lerp(p.scaleXStart, p.scaleXEnd, progress);
    p.scaleY = Lerp(p.scaleYStart, p.scaleYEnd, progress);
    UpdateParticle(p);
}

void ParticleEmitter::Update()
{
    const float dt = GameFrameTime();
    // Each pass takes the front particle and returns a survivor to the back, so after this many
    // passes the old order is restored without the dead.
    const std::size_t present = particles.size();
    for (std::size_t i = 0; i < present; ++i)
    {
        Particle p = particles.front();
        particles.pop_front();
        if (IsDead(p))
        {
            --liveCount;
            continue;
        }
        // With lifetime 0.05 and frames of 0.02 the ages are 0.02, 0.04 and 0.06, and the third
        // step is already frozen. A negative lifetime fails this test at once, so age stays 0.
        if (p.age <= p.lifetime)
        {
            p.age += dt;
        }
        else
        {
            p.lingerElapsed += dt;
        }
        StepParticle(p, dt);
        particles.push_back(p);
    }
    spawnTimer += dt;
    // Tested first so that the division below has a positive rate. Holding the timer at 0 makes a
    // rate switched on later wait a full interval.
    if (spawnRate <= 0.0f)
    {
        spawnTimer = 0.0f;
    }
    else if (spawnTimer >= 1.0f / spawnRate)
    {
        spawnTimer = 0.0f;
        EmitByShape();
    }
}

void ParticleEmitter::EmitByShape()
{
    switch (spawnShape)
    {
    case kSpawnInBox:
        EmitInBox(static_cast<int>(boxWidth), static_cast<int>(boxHeight));
        break;
    case kSpawnRadial:
        EmitRadial(1, radius);
        break;
    default:
    {
        const NEVec2 origin = EmissionPoint();
        Emit(origin.x, origin.y);
        break;
    }
    }
}

double ParticleEmitter::FadeFactor(const Particle& p)
{
    // age starts at 0, so being below fadeIn means fadeIn is positive and the division is valid.
    // Fade-in wins where both overlap. With lifetime 2 and fadeOut 0.5, age 1.75 gives 0.25 / 0.5
    // = 0.5.
    if (p.age < p.fadeIn)
    {
        return p.age / p.fadeIn;
    }
    if (p.fadeOut > 0.0 && p.age > p.lifetime - p.fadeOut)
    {
        return (p.lifetime - p.age) / p.fadeOut;
    }
    return 1.0;
}

void ParticleEmitter::Draw()
{
    if (texture == nullptr || mesh == nullptr)
    {
        return;
    }
    NEGfxSetBlendMode(particleBlendMode);
    NEGfxSetRenderMode(kRenderModeTextured);
    for (const Particle& p : particles)
    {
        DrawParticle(p);
    }
}

void ParticleEmitter::DrawParticle(const Particle& p) const
{
    QuadTransform quad;
    // Shifts world coordinates to a centred system with y up: the point (kHalfWindowWidth,
    // kHalfWindowHeight) lands on (0, 0).
    BuildTransform(
        quad, static_cast<float>(p.scale * p.scaleX), static_cast<float>(p.scale * p.scaleY),
        static_cast<float>(p.rotation * kDrawPi / kHalfTurnDegrees),
        static_cast<float>(p.x - kHalfWindowWidth), static_cast<float>(kHalfWindowHeight - p.y));
    // All particles share the texture and blend mode, so the engine draws them in one call.
    BatchQuad(quad.matrix, texture, {0.0f, 0.0f}, p.color,
              static_cast<float>(transparency * FadeFactor(p)));
}

// Settings and spawnTimer stay, so automatic emission carries on with later Updates.
void ParticleEmitter::Free()
{
    particles.clear();
    liveCount = 0;
}

bool ParticleEmitter::StepsEachFrame() const
{
    return true;
}

// Runs for moving particles, not lingering ones. The particle is outside the deque at that moment
// and is pushed back afterwards, so changes to it are kept. An override that calls Emit would put
// a new particle at the front in mid-loop, and Update would step it in place of a waiting one.
void ParticleEmitter::UpdateParticle(Particle&) {}
