#pragma once

// Graphics state shared by the engine's drawing modules (graphics core, meshes, textures and
// fonts). Not exported: the game reaches this state only through the NEGfx functions.

#include "engine/NEShaderProgram.h"

#include <epoxy/gl.h>

// Binds the program of the current render mode again after another was used directly.
void NEGfxUseProgramOfRenderMode();
// The uniform values the texture program holds.
const NEGfxUniformValues& NEGfxTextureProgramValues();
// The projection and view of the camera in effect, column-major, and a count that grows with
// every upload of them, so that a program can tell whether it holds the latest.
const float* NEGfxProjectionColumns();
const float* NEGfxViewColumns();
unsigned NEGfxMatrixVersion();

// Builds the quad batch's programs and buffer (at graphics start).
void NEGfxQuadBatchInit();
// Releases them (at graphics exit).
void NEGfxQuadBatchExit();
// Batching on (the default) or off: off, every quad is drawn at once through the texture
// program and blended as asked (the path that pictures are compared with).
void NEGfxSetQuadBatching(bool on);

// Prints a start-up failure's halt report naming the source file, then stops with the plain
// sentence saying what is missing.
[[noreturn]] void NEGfxHaltWithMessage(const char* file, int line, const char* function,
                                       const char* message, const char* sentence);

// The program of the current render mode, or null when none is bound.
NEGfxProgram* NEGfxBoundProgram();
// The current render mode (0 none, 1 colour, 2 texture).
int NEGfxCurrentRenderMode();
// The current blend mode (0 off, 1 by source opacity, 2 additive).
int NEGfxCurrentBlendMode();

// The horizontal screen scale (1 when windowed).
float NEGfxScaleX();
// The vertical screen scale (1 when windowed).
float NEGfxScaleY();
// The reference window size scaled to the screen, as used for the viewport.
int NEGfxScaledWidth();
// See NEGfxScaledWidth.
int NEGfxScaledHeight();

// Switches frame presentation on (the default) or off. Off, NEGfxStart clips every draw
// call of the frame to an empty scissor box instead of clearing, and NEGfxEnd flushes
// instead of waiting for the renderer and swapping: frames cost the game's logic and the
// draw calls, not the pixels (for the test seam's logic tests).
void NEGfxSetFramePresentation(bool present);
// True while frames are presented.
bool NEGfxIsFramePresentation();

// Empties the mesh builder.
void NEGfxMeshReset();

// Every draw call of the engine goes through here, so that the frame's calls are counted.
void NEGfxDrawArrays(GLenum primitive, GLint first, GLsizei count);

// The texture currently bound to unit 0 (0 for none).
GLuint NEGfxBoundTexture();
// Binds a texture to unit 0 (0 unbinds), remembering it as the bound texture.
void NEGfxBindTexture(GLuint texture);
