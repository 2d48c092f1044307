/*
 * Keeps two snapshots of the controllers' buttons and axes, and the queries read one or compare
 * both. NEGamepadUpdate shifts the current snapshot into the previous one and polls the platform,
 * so a second call within a frame would lose that frame's presses.
 */
#include "engine/NEGamepad.h"

#include "engine/platform/NEPlatform.h"

#include <cstring>

namespace
{
unsigned char sCurrentButtons[kNEPadButtonCount] = {};
unsigned char sPreviousButtons[kNEPadButtonCount] = {};
float sCurrentAxes[kNEPadAxisCount] = {};
float sPreviousAxes[kNEPadAxisCount] = {};
int sCount = 0;

// Only this bit counts as down: 0x80 reads as down, 0x7F as up.
constexpr unsigned char kDownBit = 0x80;

bool Down(const unsigned char* buttons, unsigned button)
{
    // The range test runs first, so code 15 reads as up without touching the array.
    return button < kNEPadButtonCount && (buttons[button] & kDownBit) != 0;
}

float AxisIn(const float* axes, unsigned axis)
{
    return axis < kNEPadAxisCount ? axes[axis] : 0.0f;
}
} // namespace

void NEGamepadUpdate()
{
    // Must precede the reads below, which overwrite the current state.
    std::memcpy(sPreviousButtons, sCurrentButtons, sizeof(sCurrentButtons));
    std::memcpy(sPreviousAxes, sCurrentAxes, sizeof(sCurrentAxes));
    NEPlatformReadPadButtons(sCurrentButtons);
    NEPlatformReadPadAxes(sCurrentAxes);
    sCount = NEPlatformPadCount();
}

void NEGamepadReset()
{
    // With both snapshots cleared, a button still held at the next update counts as newly
    // triggered.
    std::memset(sCurrentButtons, 0, sizeof(sCurrentButtons));
    std::memset(sPreviousButtons, 0, sizeof(sPreviousButtons));
    std::memset(sCurrentAxes, 0, sizeof(sCurrentAxes));
    std::memset(sPreviousAxes, 0, sizeof(sPreviousAxes));
    sCount = 0;
}

bool NEGamepadCheckCurr(unsigned button)
{
    return Down(sCurrentButtons, button);
}

bool NEGamepadCheckPrev(unsigned button)
{
    return Down(sPreviousButtons, button);
}

bool NEGamepadCheckTriggered(unsigned button)
{
    return NEGamepadCheckCurr(button) && !NEGamepadCheckPrev(button);
}

bool NEGamepadAnyTriggered()
{
    for (unsigned button = 0; button < kNEPadButtonCount; ++button)
    {
        if (NEGamepadCheckTriggered(button))
        {
            return true;
        }
    }
    return false;
}

float NEGamepadAxis(unsigned axis)
{
    return AxisIn(sCurrentAxes, axis);
}

float NEGamepadAxisPrev(unsigned axis)
{
    return AxisIn(sPreviousAxes, axis);
}

int NEGamepadCount()
{
    return sCount;
}
