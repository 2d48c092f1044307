#pragma once

#include "engine/NEExport.h"

// Game controllers, polled with edge detection like the keyboard (NEInput.h). Controllers
// plugged in before or while the game runs are opened as the message pump hears of them
// and closed when they are unplugged. NEInputUpdate reads them once per frame: the buttons
// of all controllers together (a button is down while any controller holds it, and one
// tapped between two frames reads down in one frame and up in the next) and each stick
// axis as the controller that pushes it furthest.

// Buttons, in the usual controller layout (A at the bottom of the four face buttons).
constexpr unsigned kNEPadA = 0;
constexpr unsigned kNEPadB = 1;
constexpr unsigned kNEPadX = 2;
constexpr unsigned kNEPadY = 3;
constexpr unsigned kNEPadBack = 4;
constexpr unsigned kNEPadGuide = 5;
constexpr unsigned kNEPadStart = 6;
constexpr unsigned kNEPadLeftStick = 7;
constexpr unsigned kNEPadRightStick = 8;
constexpr unsigned kNEPadLeftShoulder = 9;
constexpr unsigned kNEPadRightShoulder = 10;
constexpr unsigned kNEPadUp = 11;
constexpr unsigned kNEPadDown = 12;
constexpr unsigned kNEPadLeft = 13;
constexpr unsigned kNEPadRight = 14;
constexpr unsigned kNEPadButtonCount = 15;

// Axes: the sticks from -1 (left, up) to 1 (right, down), the triggers from 0 to 1.
constexpr unsigned kNEPadLeftX = 0;
constexpr unsigned kNEPadLeftY = 1;
constexpr unsigned kNEPadRightX = 2;
constexpr unsigned kNEPadRightY = 3;
constexpr unsigned kNEPadLeftTrigger = 4;
constexpr unsigned kNEPadRightTrigger = 5;
constexpr unsigned kNEPadAxisCount = 6;

// previous = current; current = the controllers' buttons and axes now. Called by
// NEInputUpdate.
NE_API void NEGamepadUpdate();
// Every button up and every axis at rest, now and in the previous frame; no controller
// counted until the next update.
NE_API void NEGamepadReset();

// True if the button is down this frame (false for codes beyond the last button).
NE_API bool NEGamepadCheckCurr(unsigned button);
// True if the button was down in the previous frame.
NE_API bool NEGamepadCheckPrev(unsigned button);
// True if the button is down now and was up in the previous frame.
NE_API bool NEGamepadCheckTriggered(unsigned button);
// True if any button went down this frame.
NE_API bool NEGamepadAnyTriggered();
// The axis this frame (0 for codes beyond the last axis).
NE_API float NEGamepadAxis(unsigned axis);
// The axis in the previous frame.
NE_API float NEGamepadAxisPrev(unsigned axis);
// How many controllers were open at the last update.
NE_API int NEGamepadCount();
