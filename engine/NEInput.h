#pragma once

#include "engine/NEExport.h"

// Polled keyboard and mouse input with edge detection. Once per frame NEInputUpdate copies
// the whole keyboard-and-mouse-button state into a 256-entry table indexed by Windows
// virtual-key codes (bit 0x80 = down), keeping the previous frame's table beside it, and
// reads the cursor in window client pixels with its change since the last update.

// Always 1; does nothing else.
NE_API int NEInputInit();
// Zeroes both key tables, the raw cursor position and its delta, and the game
// controllers' tables (NEGamepadReset).
NE_API void NEInputReset();
// previous = current; current = the platform's key state; cursor and delta from the
// platform's cursor position in client pixels; then the game controllers' update
// (NEGamepadUpdate).
NE_API void NEInputUpdate();
// Does nothing.
NE_API void NEInputExit();

// 1 if the key (low 8 bits of the code) is down this frame, else 0.
NE_API int NEInputCheckCurr(unsigned int key);
// 1 if the key (low 8 bits) was down in the previous frame, else 0.
NE_API int NEInputCheckPrev(unsigned int key);
// True if the key is down now and was up in the previous frame.
NE_API bool NEInputCheckTriggered(unsigned int key);
// True if the key is up now and was down in the previous frame.
NE_API bool NEInputCheckReleased(unsigned int key);

// The cursor in reference-window pixels: (raw - gNEScreenOffsetX) / gNEScreenScaleX and
// the same with the Y pair, truncated toward zero (negative or beyond the view over the
// bars). Null pointers are skipped.
NE_API void NEInputGetCursorPosition(int* x, int* y);
// The cursor's change since the previous update in reference-window pixels, scaled and
// truncated like the position.
NE_API void NEInputGetCursorPositionDelta(int* dx, int* dy);
// The mouse wheel's notches turned between the last two updates: positive away from the
// user, negative toward, 0 when it was not turned.
NE_API int NEInputGetWheel();
// The raw cursor position in window client pixels, before the screen-scale division.
NE_API void NEInputGetCursorRawPosition(int* x, int* y);
// The raw change since the previous update in window client pixels.
NE_API void NEInputGetCursorRawDelta(int* dx, int* dy);
// How many keys were pressed between the previous update and this one, in the order they
// were pressed: every press counts, several of one key and keys already let go included.
NE_API int NEInputGetPressCount();
// The virtual-key code of the index-th of those presses, oldest first (0 outside the range).
NE_API unsigned int NEInputGetPressKey(int index);
// True if Shift was down when the index-th press came (false outside the range).
NE_API bool NEInputGetPressShifted(int index);
// The 256-byte tables themselves, for code that applies the bit rules directly.
NE_API const unsigned char* NEInputGetCurrentKeys();
NE_API const unsigned char* NEInputGetPreviousKeys();

// The name of a key (low 8 bits of the code) as the keyboard's layout labels it ("W", "Tab",
// "Left Ctrl"; on a French layout the key in W's place is "Z"), for telling the player which
// key does what. Mouse buttons are named too; a code no key has gets "Key " and its number.
// The text stays valid until the next call.
NE_API const char* NEInputKeyName(unsigned int key);

// Adds one show (true) or one hide (false) request to the pointer's display counter; the
// system pointer is visible while the counter is >= 0. Returns the new counter.
NE_API int NEInputShowCursor(bool show);
