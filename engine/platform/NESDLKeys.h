#pragma once

struct NEKeyPresses;
union SDL_Event;

// The keyboard, the mouse buttons and the wheel as SDL's events report them, for the SDL
// backend's message pump: physical keys are mapped onto the engine's virtual-key codes
// (engine/NEKeys.h) and gathered into a key table between two reads.

// Every key and button up, nothing pending (a new window starts with nothing held).
void NESDLKeysClear();
// Takes the key, mouse-button and wheel events into the key table; false for other events.
bool NESDLKeysTakeEvent(const SDL_Event& event);
// Fills the 256-entry key table (0x80 = down) and hands over the presses since the last read.
void NESDLKeysRead(unsigned char keys[256], NEKeyPresses& presses);
// The wheel notches gathered since the last call (positive away from the player).
int NESDLKeysTakeWheel();
