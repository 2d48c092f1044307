#pragma once

// The game's frame clock, for code that needs only the time step and not the whole
// application object.

// Seconds the previous frame took, scaled by the application's time scale: the step every
// motion and timer uses (0 before the application exists).
float GameFrameTime();
