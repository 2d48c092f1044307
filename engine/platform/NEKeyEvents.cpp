#include "engine/platform/NEKeyEvents.h"

#include "engine/NEKeys.h"

#include <cstring>

namespace
{
constexpr unsigned char kDown = 0x80;
// Changes a key may have waiting: a press and its release. Beyond that, a press and a
// release are dropped together, so that a key hammered within one frame costs no more than
// two frames to catch up.
constexpr unsigned char kMaxPending = 2;
} // namespace

void NEKeyEventsClear(NEKeyEvents& events)
{
    std::memset(&events, 0, sizeof(events));
}

void NEKeyEventsSet(NEKeyEvents& events, unsigned char key, bool down)
{
    if (events.live[key] == down)
        return;
    events.live[key] = down;
    NEKeyPresses& presses = events.presses;
    if (down && presses.count < kNEMaxKeyPresses)
    {
        presses.keys[presses.count] = key;
        presses.shifted[presses.count] = events.live[kNEKeyShift];
        ++presses.count;
    }
    unsigned char& pending = events.pending[key];
    pending = pending < kMaxPending ? pending + 1 : pending - 1;
}

void NEKeyEventsRead(NEKeyEvents& events, unsigned char keys[256], NEKeyPresses& presses)
{
    presses = events.presses;
    events.presses.count = 0;
    for (int key = 0; key < 256; ++key)
    {
        if (events.pending[key] > 0)
        {
            events.reported[key] = !events.reported[key];
            --events.pending[key];
        }
        keys[key] = events.reported[key] ? kDown : 0;
    }
}
