#pragma once

#include "core/Color.h"

// How the world is shown, for the scenes and graphics that need only that and not the whole
// application object: the camera's zoom and the colour the frame is cleared to.

// The world's zoom on each axis (1 before the application exists; islands show at 0.5).
float WorldZoomX();
float WorldZoomY();
// Sets the world's zoom (nothing before the application exists).
void SetWorldZoom(float x, float y);
// Sets the colour the frame is cleared to (nothing before the application exists).
void SetClearColor(const Color& color);
