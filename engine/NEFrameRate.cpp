#include "engine/NEFrameRate.h"

#include "engine/platform/NEPlatform.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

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

double MinFrameTimeFor(double rate)
{
    return rate != 0.0 ? 1.0 / rate : 0.0;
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
    // Busy-wait: no sleep, so pacing does not depend on the scheduler. The tick the wait
    // needs is passed to the platform, whose virtual test clock jumps there instead.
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
