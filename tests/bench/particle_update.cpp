// Cost of one frame of particle simulation for emitters of the sizes the game uses (a few
// dozen to a few hundred live particles), with automatic emission keeping the count steady.

#include "core/GameApp.h"
#include "core/GameMath.h"
#include "entity/ParticleEmitter.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double kFrameTime = 1.0 / 60.0;

void BM_ParticleUpdate(benchmark::State& state)
{
    GameApp app;
    gGameApp = &app;
    app.frameTime = kFrameTime;
    randomSeed = 1;
    ParticleEmitter emitter;
    emitter.SetEmission(0.0, 360.0, 30.0, 30.0, -5.0, 5.0);
    emitter.SetRotation(0.0, 360.0, 15.0, 15.0, 5.0, 5.0);
    emitter.SetFades(0.25, 0.15, 0.75, 0.15);
    emitter.lifetimeMin = 1000.0;
    emitter.maxParticles = static_cast<int>(state.range(0));
    emitter.EmitBurst(0.0f, 0.0f, emitter.maxParticles);
    emitter.spawnRate = 60.0f;
    for (auto _ : state)
    {
        emitter.Update();
        benchmark::DoNotOptimize(emitter.particles.front());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    gGameApp = nullptr;
}
BENCHMARK(BM_ParticleUpdate)->Arg(30)->Arg(300)->Arg(3000);

void BM_ParticleEmit(benchmark::State& state)
{
    GameApp app;
    gGameApp = &app;
    randomSeed = 1;
    ParticleEmitter emitter;
    emitter.maxParticles = 300;
    for (auto _ : state)
    {
        emitter.Emit(1.0, 2.0);
    }
    state.SetItemsProcessed(state.iterations());
    gGameApp = nullptr;
}
BENCHMARK(BM_ParticleEmit);
} // namespace

BENCHMARK_MAIN();
