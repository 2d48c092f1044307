#pragma once

#include <cstdint>

// State of the test seam (engine/NETestSeam.h) as the platform backend reads it. Internal to
// engine/platform/: the rest of the engine sees its effects only through NEPlatform.h.
struct NEPlatformSeamState
{
    // True while NEPlatformReadKeys and NEPlatformReadCursor return the scripted values
    // below instead of SDL's.
    bool scriptedInput = false;
    // Scripted key table in virtual-key codes, 0x80 = down.
    unsigned char keys[256] = {};
    // Scripted cursor in window client pixels.
    int cursorX = 0;
    int cursorY = 0;
    // True while NEPlatformGetCounter returns virtualTicks instead of the monotonic clock.
    bool virtualClock = false;
    // The virtual clock in ticks of NEPlatformGetCounterFrequency.
    int64_t virtualTicks = 0;
};

// The one seam state of the process.
NEPlatformSeamState& NEPlatformSeam();
