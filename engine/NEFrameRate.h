#pragma once

#include "engine/NEExport.h"

// The engine's timing: a frame-rate controller that measures every frame on the monotonic
// high-resolution counter and caps the rate by sleeping through most of the frame's rest and
// spinning only its last two milliseconds, a wall-clock reader with full counter precision,
// and a unit-interval random number.

// frameCount 0; maximum and current rate = maxFrameRate; minimum and last frame time =
// 1 / maxFrameRate (0 when maxFrameRate is 0, which means uncapped); start ticks = now.
NE_API void NEFrameRateControllerInit(unsigned int maxFrameRate);
// frameCount 0; current rate = maximum rate; minimum and last frame time = 1 / maximum rate
// (0 when it is 0). The start ticks are not touched.
NE_API void NEFrameRateControllerReset();
// Reads the counter frequency and the frame's start ticks.
NE_API void NEFrameRateControllerStart();
// Sleeps, then spins the last stretch, until the minimum frame time has passed since the start
// step; then counts the frame and sets the current rate to 1 / the measured time. Long frames
// are not clamped. Valid only after a start step.
NE_API void NEFrameRateControllerEnd();
// The last measured frame length in seconds.
NE_API double NEFrameRateControllerGetFrameTime();
// Frames completed since the last init or reset.
NE_API unsigned int NEFrameRateControllerGetFrameCount();
// 1 / the last measured frame time (the maximum rate after init or reset).
NE_API double NEFrameRateControllerGetFrameRate();
// The minimum frame time the end step waits for (0 when uncapped).
NE_API double NEFrameRateControllerGetMinFrameTime();

// Seconds since the counter's origin, split into whole seconds and remainder so that large
// counter values keep full precision; also stored through time when it is not null.
NE_API double NEGetTime(double* time);

// The C library's rand reduced to its 15 low bits (0..32767) and divided by 32767.0: a float
// in [0, 1]. Never seeded by the engine, so the sequence is the library's default one.
NE_API float NERandFloat();
