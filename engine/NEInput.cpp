/*
 * Keeps a per-frame snapshot of keyboard, cursor and wheel for the game to query. NEInputUpdate
 * takes the snapshot from the platform layer and then updates the gamepads; the query functions
 * read only what it stored, so their answers hold until the next update or reset. Key edges come
 * from comparing two successive snapshots, which makes one update per frame the expected rhythm.
 */
#include "engine/NEInput.h"

#include "engine/NEGamepad.h"
#include "engine/NESystem.h"
#include "engine/platform/NEPlatform.h"

#include <cstdint>
#include <cstring>

namespace
{
unsigned char sCurrentKeys[256] = {};
unsigned char sPreviousKeys[256] = {};
NEKeyPresses sPresses = {};
int32_t sCursorRawX = 0;
int32_t sCursorRawY = 0;
int32_t sCursorDeltaX = 0;
int32_t sCursorDeltaY = 0;
int sWheelNotches = 0;

constexpr unsigned char kDownBit = 0x80;

// Client pixels to reference-window pixels: past the bar, then a float division truncated
// toward zero.
int ToReference(int32_t raw, int offset, float scale)
{
    // With offset 100 and scale 2, raw 500 gives 200 and raw 90, inside the bar, gives -5.
    return static_cast<int>(static_cast<float>(raw - offset) / scale);
}
} // namespace

int NEInputInit()
{
    return 1;
}

void NEInputReset()
{
    std::memset(sCurrentKeys, 0, sizeof(sCurrentKeys));
    std::memset(sPreviousKeys, 0, sizeof(sPreviousKeys));
    // Zeroing the count is enough, since the press accessors refuse an index at or beyond it.
    sPresses.count = 0;
    sCursorRawX = sCursorRawY = 0;
    sCursorDeltaX = sCursorDeltaY = 0;
    sWheelNotches = 0;
    NEGamepadReset();
}

void NEInputUpdate()
{
    // Must come before the read: copied afterwards, both tables would match and no key would ever
    // count as triggered or released.
    std::memcpy(sPreviousKeys, sCurrentKeys, sizeof(sCurrentKeys));
    NEPlatformReadKeys(sCurrentKeys, sPresses);
    int x = 0, y = 0;
    NEPlatformReadCursor(&x, &y);
    sWheelNotches = NEPlatformReadWheel();
    // Taken before the raw position is overwritten; after a reset the first delta is the whole
    // cursor position.
    sCursorDeltaX = x - sCursorRawX;
    sCursorDeltaY = y - sCursorRawY;
    sCursorRawX = x;
    sCursorRawY = y;
    NEGamepadUpdate();
}

void NEInputExit() {}

int NEInputCheckCurr(unsigned int key)
{
    return (sCurrentKeys[key & 0xFF] & kDownBit) ? 1 : 0;
}

int NEInputCheckPrev(unsigned int key)
{
    return (sPreviousKeys[key & 0xFF] & kDownBit) ? 1 : 0;
}

bool NEInputCheckTriggered(unsigned int key)
{
    const unsigned int code = key & 0xFF;
    // Previous 0x00 and current 0x80 give true; 0x80 in both, a held key, gives false.
    return ((~sPreviousKeys[code] & sCurrentKeys[code]) & kDownBit) != 0;
}

bool NEInputCheckReleased(unsigned int key)
{
    const unsigned int code = key & 0xFF;
    return ((~sCurrentKeys[code] & sPreviousKeys[code]) & kDownBit) != 0;
}

void NEInputGetCursorPosition(int* x, int* y)
{
    if (x)
        *x = ToReference(sCursorRawX, gNEScreenOffsetX, gNEScreenScaleX);
    if (y)
        *y = ToReference(sCursorRawY, gNEScreenOffsetY, gNEScreenScaleY);
}

void NEInputGetCursorPositionDelta(int* dx, int* dy)
{
    // The offset is 0 because subtracting two positions already cancels the bar.
    if (dx)
        *dx = ToReference(sCursorDeltaX, 0, gNEScreenScaleX);
    if (dy)
        *dy = ToReference(sCursorDeltaY, 0, gNEScreenScaleY);
}

int NEInputGetWheel()
{
    return sWheelNotches;
}

void NEInputGetCursorRawPosition(int* x, int* y)
{
    if (x)
        *x = sCursorRawX;
    if (y)
        *y = sCursorRawY;
}

void NEInputGetCursorRawDelta(int* dx, int* dy)
{
    if (dx)
        *dx = sCursorDeltaX;
    if (dy)
        *dy = sCursorDeltaY;
}

int NEInputGetPressCount()
{
    return sPresses.count;
}

unsigned int NEInputGetPressKey(int index)
{
    return index >= 0 && index < sPresses.count ? sPresses.keys[index] : 0;
}

bool NEInputGetPressShifted(int index)
{
    return index >= 0 && index < sPresses.count && sPresses.shifted[index];
}

const unsigned char* NEInputGetCurrentKeys()
{
    // Points at the live table, whose contents change with the next update.
    return sCurrentKeys;
}

const unsigned char* NEInputGetPreviousKeys()
{
    return sPreviousKeys;
}

const char* NEInputKeyName(unsigned int key)
{
    return NEPlatformKeyName(static_cast<unsigned char>(key & 0xFF));
}

int NEInputShowCursor(bool show)
{
    return NEPlatformShowCursor(show);
}
