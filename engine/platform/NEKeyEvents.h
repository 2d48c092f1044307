#pragma once

// The key table gathered from press and release events between two reads: each read
// reports at most one change per key, so a key pressed and let go between two frames reads
// down (triggered) in one frame and up (released) in the next, instead of never being seen.
// Keys are virtual-key codes 0-255 (engine/NEKeys.h).
//
// Beside the table, every press is kept in the order it came, so that text entry types each
// key of a burst typed faster than the frame rate, not just one of them.

// Presses kept between two reads; a burst beyond this within one frame loses its tail.
constexpr int kNEMaxKeyPresses = 32;

// The presses of one read, oldest first, each with whether Shift was down when it came.
struct NEKeyPresses
{
    int count;
    unsigned char keys[kNEMaxKeyPresses];
    bool shifted[kNEMaxKeyPresses];
};

struct NEKeyEvents
{
    // Down as the latest event says.
    bool live[256];
    // Down in the table handed out by the last read.
    bool reported[256];
    // Changes of live that reads have not reported yet (0, 1 or 2).
    unsigned char pending[256];
    // Presses since the last read.
    NEKeyPresses presses;
};

// Every key up, nothing pending.
void NEKeyEventsClear(NEKeyEvents& events);
// Records a press (down) or release of a key; an event that changes nothing is ignored.
// A press is also queued for text entry.
void NEKeyEventsSet(NEKeyEvents& events, unsigned char key, bool down);
// Fills the 256-entry table (0x80 = down) and takes one pending change of each key; hands
// over the queued presses and empties the queue.
void NEKeyEventsRead(NEKeyEvents& events, unsigned char keys[256], NEKeyPresses& presses);
