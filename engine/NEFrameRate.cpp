#include "engine/NEFrameRate.h"

#include "engine/platform/NEPlatform.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace
{
uint32_t sFrameCount = 0;
double sMaxFrameRate = 0.0;
double sCurrentFrameRate = 0.0;
double sMinFrameTime = 0.0;
double sFrameTimeSeconds = 0.0;
double sTicksToSeconds = 0.0;
int64_t sFrameStartTicks = 0;
int64_t sFrameEndTicks = 0;

// The wait sleeps until this long before the frame's deadline and spins on the counter for
// the rest: longer than the scheduler's usual wake-up delay, so that pacing stays as even as
// a pure spin, and short enough to leave the core idle for most of an idle frame.
constexpr double kSpinWindowSeconds = 0.002;

double MinFrameTimeFor(double rate)
{
    return rate != 0.0 ? 1.0 / rate : 0.0;
}

// Sleeps until the spin window before the target tick; returns at once when it is nearer.
void SleepUntilShortlyBefore(int64_t target)
{
    const double remaining = static_cast<double>(target - NEPlatformGetCounter()) * sTicksToSeconds;
    if (remaining > kSpinWindowSeconds)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining - kSpinWindowSeconds));
    }
}
} // namespace

void NEFrameRateControllerInit(unsigned int maxFrameRate)
{
    sFrameCount = 0;
    sMaxFrameRate = static_cast<double>(maxFrameRate);
    sCurrentFrameRate = sMaxFrameRate;
    sMinFrameTime = MinFrameTimeFor(sMaxFrameRate);
    sFrameTimeSeconds = sMinFrameTime;
    sFrameStartTicks = NEPlatformGetCounter();
}

void NEFrameRateControllerReset()
{
    sFrameCount = 0;
    sCurrentFrameRate = sMaxFrameRate;
    sMinFrameTime = MinFrameTimeFor(sMaxFrameRate);
    sFrameTimeSeconds = sMinFrameTime;
}

void NEFrameRateControllerStart()
{
    sTicksToSeconds = 1.0 / static_cast<double>(NEPlatformGetCounterFrequency());
    sFrameStartTicks = NEPlatformGetCounter();
}

void NEFrameRateControllerEnd()
{
    // Sleep for most of the rest of the frame, then spin to the deadline, so that pacing does
    // not depend on how late the scheduler wakes the thread. The tick the wait needs is passed
    // to the platform first, whose virtual test clock jumps there (leaving nothing to sleep).
    const int64_t target =
        sFrameStartTicks + static_cast<int64_t>(std::ceil(
                               sMinFrameTime / (sTicksToSeconds > 0.0 ? sTicksToSeconds : 1e-9)));
    for (;;)
    {
        sFrameEndTicks = NEPlatformGetCounter();
        sFrameTimeSeconds =
            static_cast<double>(sFrameEndTicks - sFrameStartTicks) * sTicksToSeconds;
        if (!(sFrameTimeSeconds < sMinFrameTime))
            break;
        NEPlatformWaitForCounter(target);
        SleepUntilShortlyBefore(target);
    }
    ++sFrameCount;
    sCurrentFrameRate = 1.0 / sFrameTimeSeconds;
}

double NEFrameRateControllerGetFrameTime()
{
    return sFrameTimeSeconds;
}

unsigned int NEFrameRateControllerGetFrameCount()
{
    return sFrameCount;
}

double NEFrameRateControllerGetFrameRate()
{
    return sCurrentFrameRate;
}

double NEFrameRateControllerGetMinFrameTime()
{
    return sMinFrameTime;
}

double NEGetTime(double* time)
{
    const int64_t frequency = NEPlatformGetCounterFrequency();
    const int64_t counter = NEPlatformGetCounter();
    const int64_t whole = counter / frequency;
    const int64_t remainder = counter - whole * frequency;
    const double t = static_cast<double>(remainder) / static_cast<double>(frequency) +
                     static_cast<double>(whole);
    if (time)
        *time = t;
    return t;
}

float NERandFloat()
{
    // The engine's generator has a maximum of 32767; this C library's rand goes higher, so
    // only its low 15 bits are kept.
    return static_cast<float>(std::rand() & 0x7FFF) / 32767.0f;
}
