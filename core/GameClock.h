#pragma once

// The game's frame clock, for code that needs only the time step and not the whole
// application object.

// Seconds the previous frame took, scaled by the application's time scale: the step every
// motion and timer uses (0 before the application exists).
float GameFrameTime();
// Seconds the previous frame took, unscaled (0 before the application exists).
double GameFrameSeconds();
// The factor every motion and timer step is scaled by (1 before the application exists).
double GameTimeScale();
// Sets the seconds the frame took, as the play scenes do on entering so that their first
// frame takes one even step (nothing before the application exists).
void SetGameFrameSeconds(double seconds);
