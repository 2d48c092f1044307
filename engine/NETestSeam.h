#pragma once

#include "engine/NEExport.h"

// FOR TESTS ONLY. A seam in the engine's platform backend through which tests drive real
// frames of real scenes with scripted input and a hand-advanced clock. Nothing in the game
// calls these functions, and no key, button or menu of the game reaches them.
//
// Scripted input. The first NETestSetKey, NETestSetMouseButton or NETestSetCursorPosition
// switches input to the scripted state (all keys up, cursor at 0, 0 until set): from then on
// every NEInputUpdate reads the scripted presses, releases and cursor instead of SDL's,
// exactly as it reads the real keyboard's events. A key set down and back up before the next
// NEInputUpdate therefore reads triggered at that update and released at the one after, like
// a real key tapped between two frames. Codes are the
// virtual-key codes of engine/NEKeys.h (low 8 bits used); set generic and sided codes
// yourself where the game reads them (the real keyboard sets kNEKeyControl together with
// kNEKeyLeftControl).
//
//     NETestSetKey(kNEKeyLeftControl, true); // Left Ctrl down
//     NETestSetKey(kNEKeyF1, true);          // F1 down
//     NEInputUpdate();                       // both read down, F1 triggered
//     NETestSetMouseButton(1, true);         // left button (kNEKeyLeftMouse)
//     NETestSetCursorPosition(640, 360);     // window client pixels, before screen scaling
//     NETestUseRealInput();                  // back to SDL's keyboard and mouse
//
// Virtual clock. NETestUseVirtualClock(t) makes the engine's tick counter a clock that only
// NETestAdvanceClock moves: NEGetTime returns it, and the frame-rate controller measures
// frames on it. Where the controller would wait out the rest of a frame, it moves the
// virtual clock forward instead, so an idle frame at a cap of 60 lasts exactly its minimum
// 1/60 s (to the nanosecond tick) and nothing ever spins; a frame during which a test
// advances the clock by 0.5 s measures 0.5 s.
//
//     NETestUseVirtualClock(100.0);         // NEGetTime() == 100.0 from now on
//     NESysFrameStart(); NETestAdvanceClock(0.25); NESysFrameEnd();
//     // NEFrameRateControllerGetFrameTime() == 0.25
//     NETestUseRealClock();
//
// Frame presentation. NETestSetFramePresentation(false) is for tests that read only game
// state: from the next frame on, every draw call is still made but clipped to an empty
// scissor box, and the frame is neither cleared, waited for nor swapped, so that a frame
// costs the game's logic rather than a full-screen software render and a copy to the X
// server. A test that reads pixels back switches presentation on (the default) for the
// frames it reads; the first presented frame after unpresented ones is whole.
//
//     NETestSetFramePresentation(false); // frames from here on draw nothing on the screen
//
// Focus. While scripted input is on, the window's real focus changes are not seen (other
// windows on the same screen take the focus at will); NETestPostFocusLoss stands in for one.
//
// Game controller. NETestAttachGamepad plugs in a virtual game controller (SDL's virtual
// joystick, laid out as engine/NEGamepad.h numbers buttons and axes): the next message pump
// hears of it as of a real one, and the engine opens it. Its buttons and axes are set with
// NETestSetGamepadButton and NETestSetGamepadAxis and reach the game at the next message
// pump, so hold a button for a frame before letting go. NETestDetachGamepad unplugs it.
// While a virtual controller is plugged in the engine hears every controller whether or
// not the game window has the focus.
//
//     NETestAttachGamepad();
//     NETestSetGamepadAxis(kNEPadLeftY, -1.0f); // stick fully up
//     NETestSetGamepadButton(kNEPadStart, true);
//
// Window. NETestPostWindowClose puts a close request for the game window on SDL's event
// queue; the next NESysUpdate or NESysFrameEnd handles it as a close from the window system
// (gNEWindowExists becomes 0, the process goes on).

// Sets a virtual key down or up in the scripted state (switching scripted input on).
NE_API void NETestSetKey(unsigned int key, bool down);
// Sets a mouse button down or up in the scripted state: 1 left (kNEKeyLeftMouse), 2 right
// (kNEKeyRightMouse), 3 middle (kNEKeyMiddleMouse), 4 and 5 the side buttons (kNEKeyX1Mouse,
// kNEKeyX2Mouse).
NE_API void NETestSetMouseButton(int button, bool down);
// Sets the scripted cursor position in window client pixels (switching scripted input on).
NE_API void NETestSetCursorPosition(int x, int y);
// Turns the scripted mouse wheel by notches (positive away from the user, as SDL counts);
// the next NEInputUpdate reads them all (switching scripted input on).
NE_API void NETestScrollWheel(int notches);
// Lets go of every scripted key and button (the cursor stays where it is).
NE_API void NETestReleaseAllKeys();
// Switches scripted input on (all keys up, cursor 0, 0) without setting anything.
NE_API void NETestUseScriptedInput();
// Switches back to the real keyboard, mouse and cursor.
NE_API void NETestUseRealInput();
// True while scripted input is on.
NE_API bool NETestIsScriptedInput();

// Plugs in the virtual game controller (once; later calls keep the one there). False when
// SDL's controller support is not running (before the game window exists).
NE_API bool NETestAttachGamepad();
// Sets a button of the virtual controller down or up (nothing without one).
NE_API void NETestSetGamepadButton(unsigned button, bool down);
// Sets an axis of the virtual controller, -1 to 1 (nothing without one).
NE_API void NETestSetGamepadAxis(unsigned axis, float value);
// Unplugs the virtual controller (nothing without one).
NE_API void NETestDetachGamepad();

// Switches the tick counter to the virtual clock, starting at the given time in seconds.
NE_API void NETestUseVirtualClock(double startSeconds);
// Moves the virtual clock forward by the given seconds (negative values are ignored).
NE_API void NETestAdvanceClock(double seconds);
// The virtual clock in seconds.
NE_API double NETestGetVirtualClock();
// Switches back to the real monotonic clock.
NE_API void NETestUseRealClock();
// True while the virtual clock is on.
NE_API bool NETestIsVirtualClock();

// Switches frame presentation on (the default) or off; see above.
NE_API void NETestSetFramePresentation(bool present);
// True while frames are presented.
NE_API bool NETestIsFramePresentation();

// Quad batching. NETestSetQuadBatching(false) makes the engine draw every textured quad at once
// through its texture program, blended as asked, instead of gathering runs of them into one
// draw call and drawing opaque ones unblended: the same pictures, drawn the plain way, for
// tests that compare the two.

// Switches quad batching on (the default) or off.
NE_API void NETestSetQuadBatching(bool on);

// Posts a loss of the keyboard focus (switching scripted input on): the next message pump
// takes it, and NESysLostFocus is true until the pump after it.
NE_API void NETestPostFocusLoss();
// Posts a close request for the game window, handled at the next message pump.
NE_API void NETestPostWindowClose();
// The X11 window id of the game window (0 when there is none or it is not an X11 window),
// for tests that talk to the X server directly.
NE_API unsigned long NETestGetNativeWindow();
