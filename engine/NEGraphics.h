#pragma once

#include "engine/NEExport.h"
#include "engine/NEMtx33.h"

// The engine's rendering core on OpenGL 2.0: the two built-in shader programs, render and
// blend modes, the world transform, the colour modifiers, the camera and the frame bracket.
// Drawing is 2D in a y-up world whose visible window, centred on the camera, is the reference
// window size in world units.

// Render modes: which built-in program draws.
enum NEGfxRenderMode
{
    NE_GFX_RENDER_NONE = 0,
    NE_GFX_RENDER_COLOR = 1,
    NE_GFX_RENDER_TEXTURE = 2,
};

// Blend modes: how a drawn pixel combines with the frame.
enum NEGfxBlendMode
{
    NE_GFX_BLEND_OFF = 0,
    NE_GFX_BLEND_ALPHA = 1,
    NE_GFX_BLEND_ADDITIVE = 2,
};

// The visible world rectangle: camera plus or minus half the reference window size.
NE_API extern float gNEWinMinX;
NE_API extern float gNEWinMaxX;
NE_API extern float gNEWinMinY;
NE_API extern float gNEWinMaxY;

// Creates the OpenGL context on the game window, loads the entry points and builds the
// programs. Returns 1 on success, 0 when no context could be created; halts on fatal errors.
NE_API int NEGfxInit(int width, int height);
// Empties the mesh builder.
NE_API void NEGfxReset();
// Destroys the programs and the OpenGL context.
NE_API void NEGfxExit();
// Starts a frame: clears colour and depth, viewport over the reference window.
NE_API void NEGfxStart();
// Ends a frame: unbinds the program, waits for the GPU and presents the frame.
NE_API void NEGfxEnd();

// The reference window width given to NEGfxInit.
NE_API int NEGetWindowWidth();
// The reference window height given to NEGfxInit.
NE_API int NEGetWindowHeight();

// Sets the colour the frame is cleared to (fully opaque).
NE_API void NEGfxSetBackgroundColor(float red, float green, float blue);
// Selects the program that draws (NEGfxRenderMode); binding a program uploads the camera.
NE_API void NEGfxSetRenderMode(int mode);
// Selects how drawn pixels combine with the frame (NEGfxBlendMode); other values are ignored.
NE_API void NEGfxSetBlendMode(int mode);

// World matrix = translation by (x, y).
NE_API void NEGfxSetPosition(float x, float y);
// World matrix = the 2D affine matrix m.
NE_API void NEGfxSetTransform(const NEMtx33* m);
// World matrix = the row-major 4x4 matrix of 16 floats.
NE_API void NEGfxSetTransform3D(const float* m);

// Opacity factor of the bound program.
NE_API void NEGfxSetTransparency(float t);
// Blend colour of the bound program, mixed in by its fourth component (0 none, 1 replaced).
NE_API void NEGfxSetBlendColor(float red, float green, float blue, float amount);
// Tint of the bound program, multiplying colour and opacity.
NE_API void NEGfxSetTintColor(float red, float green, float blue, float opacity);

// Moves the camera (the world point at the centre of the view) and the world window bounds;
// the view follows at the next render-mode switch.
NE_API void NEGfxSetCamPosition(float x, float y);
// The camera position.
NE_API void NEGfxGetCamPosition(float* x, float* y);
// Left edge of the world window.
NE_API float NEGfxGetWinMinX();
// Right edge of the world window.
NE_API float NEGfxGetWinMaxX();
// Bottom edge of the world window.
NE_API float NEGfxGetWinMinY();
// Top edge of the world window.
NE_API float NEGfxGetWinMaxY();

// Uploads projection and view of the current camera to the bound program and sets the
// viewport over the scaled window.
NE_API void SetProjectionAndViewMatrices();

// Draw calls made between the last NEGfxStart and NEGfxEnd (for benchmarks and tests).
NE_API int NEGfxGetFrameDrawCalls();

// Reads OpenGL's error queue; prints a report for every error and halts when there was one.
NE_API void NEGfxCheckErrors(int line, const char* function);

// Checks for OpenGL errors, reporting the calling line and function.
#define NE_GFX_CHECK_ERRORS() NEGfxCheckErrors(__LINE__, __func__)
