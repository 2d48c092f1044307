// Emission, motion, lifetime, fades and automatic spawning of the particle emitter, and the
// particle entity that carries one.

#include "entity/ParticleEmitter.h"
#include "core/GameApp.h"
#include "core/GameMath.h"
#include "entity/ParticleEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double kFrame60 = 1.0 / 60.0;
// A step that is exact in floating point, four to the second.
constexpr double kQuarter = 0.25;

// Points gGameApp at its own app, from which the emitter takes its frame time. Four updates make
// one second, and the fixed seed makes the random draws repeat.
class ParticleTest : public ::testing::Test
{
protected:
    GameApp app;
    ParticleEmitter emitter;

    void SetUp() override
    {
        gGameApp = &app;
        app.frameTime = kQuarter;
        randomSeed = 77;
    }

    void TearDown() override { gGameApp = nullptr; }

    // Runs the emitter for n frames.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            emitter.Update();
        }
    }

    // The newest particle, since emission puts new ones at the front. At least one must be alive,
    // as front() on an empty container is undefined.
    const Particle& Only() const { return emitter.particles.front(); }
};

TEST_F(ParticleTest, AutomaticEmissionIsAtMostOnePerFrame)
{
    struct Case
    {
        double frameTime;
        float rate;
        int frames;
        int emitted;
    };
    // At 120 per second ten frames of a sixtieth would owe 20 particles, but one per frame caps it
    // at 10. At 2 per second ten quarter steps last 2.5 seconds and give 5. Zero and negative
    // rates give none.
    const Case cases[] = {{kFrame60, 120.0f, 10, 10},
                          {kQuarter, 2.0f, 10, 5},
                          {kQuarter, 0.0f, 10, 0},
                          {kQuarter, -5.0f, 10, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rate);
        ParticleEmitter fresh;
        // Far longer than the run, so the live count equals the number emitted.
        fresh.lifetimeMin = 100.0;
        fresh.spawnRate = c.rate;
        app.frameTime = c.frameTime;
        for (int i = 0; i < c.frames; ++i)
        {
            fresh.Update();
        }
        EXPECT_EQ(fresh.liveCount, c.emitted);
        EXPECT_EQ(fresh.particles.size(), static_cast<std::size_t>(c.emitted));
    }
}

TEST_F(ParticleTest, BoundDropsOldestFirst)
{
    emitter.maxParticles = 3;
    for (int i = 1; i <= 4; ++i)
    {
        emitter.Emit(i, 0.0);
    }
    ASSERT_EQ(emitter.liveCount, 3);
    ASSERT_EQ(emitter.particles.size(), 3u);
    // The x values 1 to 4 tell the particles apart. The fourth emission pushes out x = 1, and the
    // rest stand newest first.
    EXPECT_DOUBLE_EQ(emitter.particles[0].x, 4.0);
    EXPECT_DOUBLE_EQ(emitter.particles[1].x, 3.0);
    EXPECT_DOUBLE_EQ(emitter.particles[2].x, 2.0);
}

TEST_F(ParticleTest, ZeroBoundStillEmitsOne)
{
    emitter.maxParticles = 0;
    emitter.Emit(1.0, 0.0);
    emitter.Emit(2.0, 0.0);
    // A bound of 0 acts like 1: the second emission replaces the first instead of being refused.
    ASSERT_EQ(emitter.liveCount, 1);
    EXPECT_DOUBLE_EQ(Only().x, 2.0);
}

TEST_F(ParticleTest, MovesForLifetimeThenLingersFrozenThenGoes)
{
    emitter.lifetimeMin = 2.0;
    emitter.lingerMin = 1.0;
    emitter.speedMin = 100.0;
    emitter.Emit(0.0, 0.0);
    // Four quarter steps at 100 pixels per second move it 25 pixels each, to x = 100, halfway
    // through its life of two seconds.
    Run(4);
    EXPECT_DOUBLE_EQ(Only().x, 100.0);
    Run(4);
    const double stopped = Only().x;
    // The bound is loose on purpose, so the test does not fix whether the frame in which the
    // lifetime ends still moves the particle.
    EXPECT_GT(stopped, 150.0);
    Run(4);
    ASSERT_EQ(emitter.liveCount, 1) << "still visible while lingering";
    EXPECT_DOUBLE_EQ(Only().x, stopped);
    // A linger of one second is four steps; these two more carry it past the end wherever the
    // frame of the change was counted.
    Run(2);
    EXPECT_EQ(emitter.liveCount, 0);
    EXPECT_TRUE(emitter.particles.empty());
}

TEST_F(ParticleTest, LifetimeAndLingerDecideRemoval)
{
    struct Case
    {
        double lifetime;
        double linger;
        int frames;
        bool alive;
    };
    // A negative lifetime or a negative linger means without end: both still live after 40 frames,
    // which are ten seconds. With no lifetime and a linger of 0.5, the particle is there after two
    // frames and gone after four.
    const Case cases[] = {
        {0.0, 0.0, 1, false},  {0.0, 0.5, 2, true},   {0.0, 0.5, 4, false},
        {-1.0, 0.0, 40, true}, {0.5, -1.0, 40, true}, {0.5, 0.0, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.lifetime << " / " << c.linger << " after " << c.frames);
        ParticleEmitter fresh;
        fresh.lifetimeMin = c.lifetime;
        fresh.lingerMin = c.linger;
        fresh.speedMin = 10.0;
        fresh.Emit(0.0, 0.0);
        for (int i = 0; i < c.frames; ++i)
        {
            fresh.Update();
        }
        EXPECT_EQ(fresh.liveCount, c.alive ? 1 : 0);
    }
}

TEST_F(ParticleTest, ZeroLifetimeLingersAtBirthState)
{
    emitter.lingerMin = 0.5;
    emitter.speedMin = 100.0;
    emitter.scaleEndMin = 3.0;
    emitter.Emit(5.0, 6.0);
    // Half a second of linger is two quarter steps, so the particle is still there, but it has
    // neither moved nor grown towards its end scale of 3.
    Run(2);
    ASSERT_EQ(emitter.liveCount, 1);
    EXPECT_DOUBLE_EQ(Only().x, 5.0);
    EXPECT_DOUBLE_EQ(Only().y, 6.0);
    EXPECT_DOUBLE_EQ(Only().scale, 1.0);
}

TEST_F(ParticleTest, NeverExpiringParticleKeepsBirthColourAndSize)
{
    emitter.lifetimeMin = -1.0;
    emitter.speedMin = 10.0;
    emitter.scaleStartMin = 2.0;
    emitter.scaleEndMin = 5.0;
    emitter.endColor = {0.0f, 0.0f, 0.0f, 0.0f};
    emitter.Emit(0.0, 0.0);
    // Eight quarter steps at 10 pixels per second give x = 20. Motion goes on, but without a
    // finite lifetime there is no fraction of life to blend by, so scale and colour stay at their
    // start values.
    Run(8);
    EXPECT_DOUBLE_EQ(Only().x, 20.0);
    EXPECT_DOUBLE_EQ(Only().scale, 2.0);
    EXPECT_FLOAT_EQ(Only().color.a, 1.0f);
}

TEST_F(ParticleTest, AngleIsCounterClockwiseOnScreen)
{
    struct Case
    {
        double angle;
        double dx;
        double dy;
    };
    // World y grows downwards, so an angle of 90 degrees, up on the screen, gives a negative dy.
    // One quarter step at speed 100 covers 25 pixels.
    const Case cases[] = {
        {0.0, 25.0, 0.0}, {90.0, 0.0, -25.0}, {180.0, -25.0, 0.0}, {270.0, 0.0, 25.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        ParticleEmitter fresh;
        fresh.lifetimeMin = 10.0;
        fresh.SetEmission(c.angle, 0.0, 100.0, 0.0, 0.0, 0.0);
        fresh.Emit(0.0, 0.0);
        fresh.Update();
        // The tolerance absorbs the rounded degree factor and the sine and cosine, which do not
        // come out as exact zeros.
        EXPECT_NEAR(fresh.particles.front().x, c.dx, 1e-4);
        EXPECT_NEAR(fresh.particles.front().y, c.dy, 1e-4);
    }
}

TEST_F(ParticleTest, NegativeDragBrakesToStopPositiveDragPushes)
{
    emitter.lifetimeMin = 10.0;
    // A drag of -50 takes 12.5 off the speed in each quarter step, so the particle stands after
    // eight steps.
    emitter.SetEmission(0.0, 0.0, 100.0, 0.0, -50.0, 0.0);
    emitter.Emit(0.0, 0.0);
    std::vector<double> speeds;
    for (int i = 0; i < 10; ++i)
    {
        emitter.Update();
        speeds.push_back(Only().velocityX);
    }
    // The last three zeros matter: braking stops at rest and does not turn the particle round. All
    // values are exact in binary, so the vectors can be compared with plain equality.
    const std::vector<double> expected = {87.5, 75.0, 62.5, 50.0, 37.5, 25.0, 12.5, 0.0, 0.0, 0.0};
    EXPECT_EQ(speeds, expected);
    // The sum starts at 100, not 87.5, because a step moves by the old speed before drag changes
    // it. The speeds add up to 450, which gives x = 112.5.
    EXPECT_DOUBLE_EQ(Only().x, kQuarter * (100.0 + 87.5 + 75.0 + 62.5 + 50.0 + 37.5 + 25.0 + 12.5));

    ParticleEmitter pushed;
    pushed.lifetimeMin = 10.0;
    pushed.SetEmission(90.0, 0.0, 100.0, 0.0, 50.0, 0.0);
    pushed.Emit(0.0, 0.0);
    pushed.Update();
    // Upward motion has a negative y speed, and a positive drag adds 12.5 to its size, from -100
    // to -112.5.
    EXPECT_NEAR(pushed.particles.front().velocityY, -112.5, 1e-9);
}

TEST_F(ParticleTest, DragRateChangesDragOfMovingParticles)
{
    emitter.lifetimeMin = 10.0;
    emitter.dragRateX = 4.0;
    emitter.dragRateY = -8.0;
    emitter.Emit(0.0, 0.0);
    Run(2);
    // The rates are per second: half a second at 4 gives 2, and at -8 gives -4.
    EXPECT_DOUBLE_EQ(Only().dragX, 2.0);
    EXPECT_DOUBLE_EQ(Only().dragY, -4.0);
}

TEST_F(ParticleTest, ColourAndScaleFollowAge)
{
    emitter.lifetimeMin = 2.0;
    emitter.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    emitter.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    emitter.scaleStartMin = 1.0;
    emitter.scaleEndMin = 3.0;
    emitter.scaleXStartMin = 10.0;
    emitter.scaleXEndMin = 20.0;
    emitter.SetRotation(30.0, 0.0, 40.0, 0.0, 8.0, 0.0);
    emitter.Emit(0.0, 0.0);
    Run(2);
    // Two steps make an age of 0.5 in a life of 2, a quarter of the way. Red falls from 1 to 0.75,
    // scale goes from 1 to 1.5 and scaleX from 10 to 12.5; scaleY was left at its default and
    // stays 1.
    EXPECT_FLOAT_EQ(Only().color.r, 0.75f);
    EXPECT_FLOAT_EQ(Only().color.b, 0.25f);
    EXPECT_FLOAT_EQ(Only().color.a, 0.75f);
    EXPECT_DOUBLE_EQ(Only().scale, 1.5);
    EXPECT_DOUBLE_EQ(Only().scaleX, 12.5);
    EXPECT_DOUBLE_EQ(Only().scaleY, 1.0);
    // Rotation, like position, uses the speed from before the step: 40 first, then 42 after the
    // acceleration has added 8 times 0.25. The result is 50.5 degrees, with the spin at 44 after
    // the second step.
    EXPECT_DOUBLE_EQ(Only().rotation, 30.0 + kQuarter * 40.0 + kQuarter * 42.0);
    EXPECT_DOUBLE_EQ(Only().spin, 44.0);
}

TEST_F(ParticleTest, SpinAccelerationFollowsSpinSign)
{
    emitter.SetRotation(0.0, 0.0, -20.0, 0.0, 5.0, 0.0);
    emitter.Emit(0.0, 0.0);
    // The given acceleration is a size whose sign is taken from the spin, so a particle that turns
    // backwards also speeds up backwards.
    EXPECT_DOUBLE_EQ(Only().spinAcceleration, -5.0);
}

TEST_F(ParticleTest, FadeFactorAlongLife)
{
    struct Case
    {
        double age;
        double fadeIn;
        double fadeOut;
        double expected;
    };
    // Lifetime 2 in every case.
    const Case cases[] = {{0.25, 0.5, 0.0, 0.5}, {0.0, 0.5, 0.0, 0.0},  {1.0, 0.5, 0.0, 1.0},
                          {1.0, 0.0, 0.5, 1.0},  {1.75, 0.0, 0.5, 0.5}, {1.0, 0.0, 0.0, 1.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.age);
        Particle p;
        p.lifetime = 2.0;
        p.age = c.age;
        p.fadeIn = c.fadeIn;
        p.fadeOut = c.fadeOut;
        EXPECT_DOUBLE_EQ(ParticleEmitter::FadeFactor(p), c.expected);
    }
}

// Draws the random numbers itself first, then rewinds the seed and lets Emit draw the same ones.
// Each field is then worked out from one numbered draw, so adding, dropping or swapping a draw in
// Emit breaks the test.
TEST_F(ParticleTest, EmitDrawsTwentyFourNumbersInOrder)
{
    emitter.SetEmission(10.0, 20.0, 30.0, 40.0, 5.0, 6.0);
    emitter.SetRotation(1.0, 2.0, 3.0, 4.0, 0.5, 0.25);
    emitter.startColor = {0.1f, 0.2f, 0.3f, 0.4f};
    emitter.endColor = {0.5f, 0.6f, 0.7f, 0.8f};
    emitter.colorRange = {1.0f, 2.0f, 3.0f, 4.0f};
    emitter.scaleStartMin = 1.0;
    emitter.scaleEndMin = 2.0;
    emitter.scaleRange = 0.5;
    emitter.scaleXStartMin = 3.0;
    emitter.scaleXEndMin = 4.0;
    emitter.scaleXRange = 1.5;
    emitter.scaleYStartMin = 5.0;
    emitter.scaleYEndMin = 6.0;
    emitter.scaleYRange = 2.5;
    emitter.lifetimeMin = 7.0;
    emitter.lifetimeRange = 1.0;
    emitter.SetFades(0.1, 0.2, 0.3, 0.4);
    emitter.lingerMin = 0.6;
    emitter.lingerRange = 0.7;

    randomSeed = 4242;
    // Filled from 1, so that u[7] is the seventh draw; u[0] is never used.
    double u[25];
    for (int i = 1; i <= 24; ++i)
    {
        u[i] = RandomUnit();
    }
    const int seedAfter = randomSeed;
    randomSeed = 4242;
    emitter.Emit(3.0, 4.0);
    // An equal seed afterwards shows that Emit used up the same sequence of 24 draws.
    EXPECT_EQ(randomSeed, seedAfter);

    const Particle& p = Only();
    // The minus turns counter-clockwise angles into a world with y down. The short degree factor
    // has to match the emitter's, since the results are compared almost to the last bit.
    const double a = -(10.0 + 20.0 * u[1]) * 0.017453292;
    const double speed = 30.0 + 40.0 * u[2];
    const double drag = 5.0 + 6.0 * u[3];
    EXPECT_DOUBLE_EQ(p.x, 3.0);
    EXPECT_DOUBLE_EQ(p.y, 4.0);
    EXPECT_DOUBLE_EQ(p.velocityX, speed * std::cos(a));
    EXPECT_DOUBLE_EQ(p.velocityY, speed * std::sin(a));
    // One drag draw is split over both axes by the direction's absolute parts, so the signed
    // velocity does not flip the sign of the drag.
    EXPECT_DOUBLE_EQ(p.dragX, std::fabs(std::cos(a)) * drag);
    EXPECT_DOUBLE_EQ(p.dragY, std::fabs(std::sin(a)) * drag);
    EXPECT_DOUBLE_EQ(p.rotation, 1.0 + 2.0 * u[4]);
    EXPECT_DOUBLE_EQ(p.spin, 3.0 + 4.0 * u[5]);
    // The base here is 0.5 and the range 0.25. The spin is at least 3, so the acceleration stays
    // positive.
    EXPECT_DOUBLE_EQ(p.spinAcceleration, 0.25 * u[6] + 0.5);
    EXPECT_FLOAT_EQ(p.startColor.r, static_cast<float>(0.1f + 1.0 * u[8]));
    EXPECT_FLOAT_EQ(p.startColor.g, static_cast<float>(0.2f + 2.0 * u[9]));
    EXPECT_FLOAT_EQ(p.startColor.b, static_cast<float>(0.3f + 3.0 * u[10]));
    // Alpha is drawn before red, green and blue, hence u[7] after u[8] to u[10]; the end colour
    // does the same with u[11].
    EXPECT_FLOAT_EQ(p.startColor.a, static_cast<float>(0.4f + 4.0 * u[7]));
    EXPECT_FLOAT_EQ(p.color.a, p.startColor.a);
    EXPECT_FLOAT_EQ(p.endColor.r, static_cast<float>(0.5f + 1.0 * u[12]));
    EXPECT_FLOAT_EQ(p.endColor.g, static_cast<float>(0.6f + 2.0 * u[13]));
    EXPECT_FLOAT_EQ(p.endColor.b, static_cast<float>(0.7f + 3.0 * u[14]));
    EXPECT_FLOAT_EQ(p.endColor.a, static_cast<float>(0.8f + 4.0 * u[11]));
    EXPECT_DOUBLE_EQ(p.scaleStart, 1.0 + 0.5 * u[15]);
    EXPECT_DOUBLE_EQ(p.scale, p.scaleStart);
    // Start and end share one range but have a draw each, so a particle may grow or shrink by
    // chance.
    EXPECT_DOUBLE_EQ(p.scaleEnd, 2.0 + 0.5 * u[16]);
    EXPECT_DOUBLE_EQ(p.scaleXStart, 3.0 + 1.5 * u[17]);
    EXPECT_DOUBLE_EQ(p.scaleXEnd, 4.0 + 1.5 * u[18]);
    EXPECT_DOUBLE_EQ(p.scaleYStart, 5.0 + 2.5 * u[19]);
    EXPECT_DOUBLE_EQ(p.scaleYEnd, 6.0 + 2.5 * u[20]);
    EXPECT_DOUBLE_EQ(p.lifetime, 7.0 + 1.0 * u[21]);
    EXPECT_DOUBLE_EQ(p.fadeIn, 0.1 + 0.2 * u[22]);
    EXPECT_DOUBLE_EQ(p.fadeOut, 0.3 + 0.4 * u[23]);
    EXPECT_DOUBLE_EQ(p.linger, 0.6 + 0.7 * u[24]);
    EXPECT_DOUBLE_EQ(p.age, 0.0);
    EXPECT_DOUBLE_EQ(p.lingerElapsed, 0.0);
}

TEST_F(ParticleTest, SeededRunRepeatsExactly)
{
    // Reseeds and builds a new emitter on each call, so nothing but the seed and the fixed frame
    // time can shape the result.
    auto run = [](int seed)
    {
        randomSeed = seed;
        ParticleEmitter e;
        NEVec2 owner = {50.0f, 60.0f};
        e.ownerPosition = &owner;
        e.SetEmission(0.0, 360.0, 20.0, 30.0, -5.0, 5.0);
        e.SetRotation(0.0, 360.0, 10.0, 10.0, 1.0, 1.0);
        e.lifetimeMin = 1.0;
        e.lifetimeRange = 1.0;
        e.colorRange = {0.5f, 0.5f, 0.5f, 0.5f};
        e.spawnRate = 60.0f;
        e.spawnShape = ParticleEmitter::kSpawnRadial;
        e.radius = 12;
        e.EmitBurst(1.0f, 2.0f, 5);
        e.EmitInBox(10, 20);
        for (int i = 0; i < 30; ++i)
        {
            e.Update();
        }
        std::vector<double> trace;
        for (const Particle& p : e.particles)
        {
            // Six values for each live particle go into one flat list, so comparing two lists also
            // compares the number of survivors.
            trace.insert(trace.end(), {p.x, p.y, p.velocityX, p.rotation, p.age, p.color.r});
        }
        return trace;
    };
    const std::vector<double> first = run(99);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(99), first);
    // Guards against a trace that repeats only because the seed is not used at all.
    EXPECT_NE(run(100), first);
}

TEST_F(ParticleTest, RadialAndBoxEmissionStayInBounds)
{
    NEVec2 owner = {100.0f, 200.0f};
    emitter.ownerPosition = &owner;
    emitter.EmitRadial(400, 10);
    bool inner = false;
    for (const Particle& p : emitter.particles)
    {
        EXPECT_LE(std::fabs(p.x - 100.0), 10.0);
        EXPECT_LE(std::fabs(p.y - 200.0), 10.0);
        // Collects whether at least one of the 400 points lies within half the radius.
        inner = inner || std::hypot(p.x - 100.0, p.y - 200.0) < 5.0;
    }
    EXPECT_TRUE(inner) << "radial points fill the area, not a ring";
    EXPECT_EQ(emitter.liveCount, 400);

    emitter.Free();
    EXPECT_EQ(emitter.liveCount, 0);
    EXPECT_TRUE(emitter.particles.empty());
    for (int i = 0; i < 200; ++i)
    {
        emitter.EmitInBox(20, 10);
    }
    for (const Particle& p : emitter.particles)
    {
        // The box is centred on the owner: a width of 20 allows 10 to each side and a height of 10
        // allows 5.
        EXPECT_LE(std::fabs(p.x - 100.0), 10.0);
        EXPECT_LE(std::fabs(p.y - 200.0), 5.0);
    }
}

TEST_F(ParticleTest, ShapesWithoutOwnerEmitAroundOrigin)
{
    struct Case
    {
        int shape;
        double reach;
    };
    // Without an owner the shapes spread around (0, 0). A box side of 8.9 may reach only 4.0, not
    // 4.45, because it is cut to 8 whole pixels before it is halved.
    const Case cases[] = {{ParticleEmitter::kSpawnAtOwner, 0.0},
                          {ParticleEmitter::kSpawnInBox, 4.0},
                          {ParticleEmitter::kSpawnRadial, 3.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shape);
        ParticleEmitter fresh;
        // Far more than one particle is owed in each step, so each of the 50 updates emits exactly
        // one.
        fresh.spawnRate = 1000.0f;
        fresh.lifetimeMin = 100.0;
        fresh.spawnShape = c.shape;
        fresh.boxWidth = 8.9f;
        fresh.boxHeight = 8.9f;
        fresh.radius = 3;
        for (int i = 0; i < 50; ++i)
        {
            fresh.Update();
        }
        ASSERT_EQ(fresh.liveCount, 50);
        for (const Particle& p : fresh.particles)
        {
            EXPECT_LE(std::fabs(p.x), c.reach);
            EXPECT_LE(std::fabs(p.y), c.reach);
        }
    }
}

TEST_F(ParticleTest, EntityFollowsAnchorAndEmitsFromItsPosition)
{
    ParticleEntity holder;
    Entity ship;
    ship.position = {300.0f, 400.0f};
    holder.anchor = &ship;
    holder.emitter.lifetimeMin = 10.0;
    holder.emitter.spawnRate = 1000.0f;
    holder.Update();
    EXPECT_FLOAT_EQ(holder.position.x, 300.0f);
    EXPECT_FLOAT_EQ(holder.position.y, 400.0f);
    holder.UpdateGraphics();
    // At this rate one emitter update yields one particle, so a count of one shows that the two
    // calls together ran the emitter once. The particle's place shows that it was emitted after
    // the holder had moved to the anchor.
    ASSERT_EQ(holder.emitter.liveCount, 1);
    EXPECT_DOUBLE_EQ(holder.emitter.particles.front().x, 300.0);
    EXPECT_DOUBLE_EQ(holder.emitter.particles.front().y, 400.0);

    // With no anchor the holder keeps its last position; moving the ship to the origin makes a
    // wrong follow visible.
    holder.anchor = nullptr;
    ship.position = {0.0f, 0.0f};
    holder.Update();
    EXPECT_FLOAT_EQ(holder.position.x, 300.0f);
}
} // namespace
