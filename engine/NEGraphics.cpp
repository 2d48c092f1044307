#include "engine/NEGraphics.h"

#include "engine/Matrix4.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"
#include "engine/platform/NEPlatform.h"

#include <cstdio>
#include <initializer_list>

// Derived values: UpdateWindowBounds rewrites all four from the camera and the window size, so a
// value stored here by hand lasts only until the next camera move.
float gNEWinMinX = 0.0f;
float gNEWinMaxX = 0.0f;
float gNEWinMinY = 0.0f;
float gNEWinMaxY = 0.0f;

namespace
{

// The name the error reports give for the graphics module.
constexpr const char* kSourceFile = "NEGraphics.cpp";

// Orthographic depth range of the projection, and the camera's distance from the plane z = 0.
constexpr float kNearPlane = 1.0f;
// Depths are measured from the camera, so with the camera at z = 60 the visible world runs from z
// = 59 down to z = -940.
constexpr float kFarPlane = 1000.0f;
constexpr float kCameraHeight = 60.0f;

// The oldest OpenGL the engine runs on, as libepoxy numbers versions (10 x major + minor).
constexpr int kRequiredGLVersion = 20;
// Room for a stop sentence.
constexpr int kStopSentenceSize = 256;

// Matrices multiply column vectors, so a vertex goes through world, then view, then projection.
// BuildProgram looks these names up as strings, so a rename here has to be repeated there.
const char* const kColorVertexSource = R"(#version 110
uniform mat4 uPMatrix;
uniform mat4 uVMatrix;
uniform mat4 uWorldMatrix;
attribute vec4 aPosition;
attribute vec4 aColor;
varying vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uPMatrix * uVMatrix * uWorldMatrix * aPosition;
}
)";

// The blend is applied before the tint. A vertex red of 0.2 with blend red 1.0 at amount 0.5 gives
// 0.6, and a tint red of 0.5 then brings it to 0.3. The blend leaves opacity alone.
const char* const kColorFragmentSource = R"(#version 110
uniform vec4 uBlendColor;
uniform float uTransparencyValue;
uniform vec4 uTintColor;
varying vec4 vColor;
void main()
{
    vec3 mixed = vColor.rgb * (1.0 - uBlendColor.w) + uBlendColor.rgb * uBlendColor.w;
    gl_FragColor = vec4(mixed * uTintColor.rgb, vColor.w * uTransparencyValue * uTintColor.w);
}
)";

// Has no aColor input, so that location comes back as -1 for this program; colour comes from the
// texture and the modifiers.
const char* const kTextureVertexSource = R"(#version 110
uniform mat4 uPMatrix;
uniform mat4 uVMatrix;
uniform mat4 uWorldMatrix;
attribute vec4 aPosition;
attribute vec2 aTextureCoordinate;
varying vec2 vTextureCoordinate;
void main()
{
    vTextureCoordinate = aTextureCoordinate;
    gl_Position = uPMatrix * uVMatrix * uWorldMatrix * aPosition;
}
)";

// The offset wraps the coordinate once, and only above 1: scrolling textures stay in range
// while the mesh's own coordinates pass through untouched.
const char* const kTextureFragmentSource = R"(#version 110
uniform sampler2D uTexture;
uniform vec4 uBlendColor;
uniform vec2 uTextureOffset;
uniform float uTransparencyValue;
uniform vec4 uTintColor;
varying vec2 vTextureCoordinate;
void main()
{
    vec2 t = vTextureCoordinate + uTextureOffset;
    if (t.x > 1.0)
        t.x -= 1.0;
    if (t.y > 1.0)
        t.y -= 1.0;
    vec4 s = texture2D(uTexture, t);
    vec3 mixed = s.rgb * (1.0 - uBlendColor.w) + uBlendColor.rgb * uBlendColor.w;
    gl_FragColor = vec4(mixed * uTintColor.rgb, s.w * (uTransparencyValue * uTintColor.w));
}
)";

struct GraphicsState
{
    bool contextReady = false;
    int windowWidth = 0;
    int windowHeight = 0;
    float camPosX = 0.0f;
    float camPosY = 0.0f;
    int currentRenderMode = NE_GFX_RENDER_NONE;
    int currentBlendMode = NE_GFX_BLEND_OFF;
    GLuint boundTexture = 0;
    // The clear colour of the view (the bars around it are cleared black).
    float background[3] = {1.0f, 1.0f, 1.0f};
    // False while frames are not presented (see NEGfxSetFramePresentation).
    bool presentFrames = true;
    // The camera matrices last uploaded, column-major, and a count of their uploads.
    float projection[16] = {};
    float view[16] = {};
    unsigned matrixVersion = 0;
    // Draw calls of the frame being drawn, and of the last finished one.
    int drawCalls = 0;
    int frameDrawCalls = 0;
    // Entry 0 stands for "no program"; 1 and 2 are the colour and texture programs.
    NEGfxProgram programs[3] = {};
};

GraphicsState gState;

// Stops the program when the context offers less than OpenGL 2.0, whose shaders the engine
// draws with.
void RequireOpenGL2()
{
    const int version = epoxy_gl_version();
    if (version >= kRequiredGLVersion)
    {
        return;
    }
    char sentence[kStopSentenceSize];
    std::snprintf(sentence, sizeof(sentence),
                  "The graphics driver offers OpenGL %d.%d, but the game needs OpenGL 2.0 or newer "
                  "with shaders.",
                  version / 10, version % 10);
    NEGfxHaltWithMessage(kSourceFile, __LINE__, __func__, "Mesg: OpenGL 2.0 is not supported!!",
                         sentence);
}

// Row-major engine matrix to the column-major layout OpenGL reads.
void ToColumnMajor(const Matrix4& m, float* out)
{
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Translation sits in column 3 of the engine matrix, so its x at row 0 lands in
            // out[12] and its y at row 1 in out[13].
            out[column * 4 + row] = m.m[row][column];
        }
    }
}

// Orthographic projection centred on the camera. With a scaled width of 800, x = 400 maps to 1 and
// x = -400 to -1. In depth, view z = -1 maps to -1 and z = -1000 to 1. Both sizes are divisors and
// must not be zero.
Matrix4 Projection(int scaledWidth, int scaledHeight)
{
    Matrix4 p;
    p.m[0][0] = 2.0f / static_cast<float>(scaledWidth);
    p.m[1][1] = 2.0f / static_cast<float>(scaledHeight);
    p.m[2][2] = -2.0f / (kFarPlane - kNearPlane);
    p.m[2][3] = -(kFarPlane + kNearPlane) / (kFarPlane - kNearPlane);
    p.m[3][3] = 1.0f;
    return p;
}

// The camera's look-at view, magnified by the screen scales.
Matrix4 View()
{
    // Eye and target share x and y, so the camera looks straight down the z axis and moving it
    // only shifts the picture.
    Vector4 eye(gState.camPosX, gState.camPosY, kCameraHeight, 1.0f);
    Vector4 target(gState.camPosX, gState.camPosY, 0.0f, 1.0f);
    Vector4 up(0.0f, 1.0f, 0.0f, 0.0f);
    Matrix4 scale(NEGfxScaleX(), 0.0f, 0.0f, 0.0f, 0.0f, NEGfxScaleY(), 0.0f, 0.0f, 0.0f, 0.0f,
                  1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    // The scale is applied after the camera transform, so it magnifies around the view centre. It
    // cancels against the scaled size in Projection: in an 800-wide window at scale 2, a point 400
    // right of the camera becomes 800, and 2 / 1600 takes that to 1, the right edge.
    return scale * LookAt(eye, target, up);
}

// Uses the unscaled window size, so the visible world stays the same at any screen scale. A camera
// at x = 100 with an 800-wide window gives -300 to 500. Has to run after each change of camera or
// window size.
void UpdateWindowBounds()
{
    float halfWidth = static_cast<float>(gState.windowWidth) * 0.5f;
    float halfHeight = static_cast<float>(gState.windowHeight) * 0.5f;
    gNEWinMinX = gState.camPosX - halfWidth;
    gNEWinMaxX = gState.camPosX + halfWidth;
    gNEWinMinY = gState.camPosY - halfHeight;
    gNEWinMaxY = gState.camPosY + halfHeight;
}

// The scaled view inside the window in OpenGL's window coordinates (origin bottom-left).
struct ViewBox
{
    int x;
    int y;
    int width;
    int height;
};

ViewBox ScaledViewBox()
{
    int drawableWidth = 0, drawableHeight = 0;
    NESysGetDrawableSize(&drawableWidth, &drawableHeight);
    const int width = NEGfxScaledWidth();
    const int height = NEGfxScaledHeight();
    const int bottom = drawableHeight > 0 ? drawableHeight - gNEScreenOffsetY - height : 0;
    return {gNEScreenOffsetX, bottom, width, height};
}

// Clears the window: black where the bars are, the background colour inside the view.
void ClearWindow(const ViewBox& view)
{
    const float* bg = gState.background;
    // Stencil with depth: they share one buffer, which the software renderer then fills
    // whole instead of keeping the stencil bits.
    const GLbitfield everything = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glDisable(GL_SCISSOR_TEST);
    if (gNEScreenOffsetX == 0 && gNEScreenOffsetY == 0)
    {
        glClear(everything);
        return;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(everything);
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.width, view.height);
    glClearColor(bg[0], bg[1], bg[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void NEGfxHaltWithMessage(const char* file, int line, const char* function, const char* message,
                          const char* sentence)
{
    std::printf("HALT:\nLine: %d\nFunc: %s\nFile: %s\n%s\n\n", line, function, file, message);
    std::fflush(stdout);
    NESysStop(sentence);
}

// The pointer leads into gState itself, so writing through it changes the values that later
// uploads are compared against. The render mode doubles as the index into programs.
NEGfxProgram* NEGfxBoundProgram()
{
    if (gState.currentRenderMode == NE_GFX_RENDER_NONE)
    {
        return nullptr;
    }
    return &gState.programs[gState.currentRenderMode];
}

int NEGfxCurrentRenderMode()
{
    return gState.currentRenderMode;
}

int NEGfxCurrentBlendMode()
{
    return gState.currentBlendMode;
}

float NEGfxScaleX()
{
    return gNEScreenScaleX;
}

float NEGfxScaleY()
{
    return gNEScreenScaleY;
}

int NEGfxScaledWidth()
{
    // The cast drops the fraction: 801 at scale 1.5 is 1201.5 and gives 1201.
    return static_cast<int>(static_cast<float>(gState.windowWidth) * gNEScreenScaleX);
}

int NEGfxScaledHeight()
{
    return static_cast<int>(static_cast<float>(gState.windowHeight) * gNEScreenScaleY);
}

GLuint NEGfxBoundTexture()
{
    return gState.boundTexture;
}

// Compares with the remembered texture, so a direct glBindTexture elsewhere would leave the record
// stale and could make this skip a real change. The binding goes to the active unit, which
// NEGfxInit sets to 0.
void NEGfxBindTexture(GLuint texture)
{
    if (texture == gState.boundTexture)
    {
        return;
    }
    gState.boundTexture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void NEGfxUseProgramOfRenderMode()
{
    glUseProgram(gState.programs[gState.currentRenderMode].name);
}

const NEGfxUniformValues& NEGfxTextureProgramValues()
{
    return gState.programs[NE_GFX_RENDER_TEXTURE].values;
}

const float* NEGfxProjectionColumns()
{
    return gState.projection;
}

const float* NEGfxViewColumns()
{
    return gState.view;
}

unsigned NEGfxMatrixVersion()
{
    return gState.matrixVersion;
}

void NEGfxDrawArrays(GLenum primitive, GLint first, GLsizei count)
{
    ++gState.drawCalls;
    glDrawArrays(primitive, first, count);
}

int NEGfxGetFrameDrawCalls()
{
    return gState.frameDrawCalls;
}

// OpenGL can hold several error flags and returns one per call, so the loop reads until none is
// left and halts only after all have been printed.
void NEGfxCheckErrors(int line, const char* function)
{
    bool reported = false;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    {
        std::printf("CHECK_GL_ERROR:\nLine: %d\nFunc: %s\nFile: %s\n", line, function, kSourceFile);
        std::printf("Code: 0x%.8x\n", error);
        std::printf("Mesg: \n");
        reported = true;
    }
    if (reported)
    {
        std::fflush(stdout);
        NEHalt();
    }
}

int NEGfxInit(int width, int height)
{
    gState.windowWidth = width;
    gState.windowHeight = height;
    std::printf("Graphics: OpenGL\n");
    std::fflush(stdout);
    if (!NEPlatformCreateGLContext())
    {
        char sentence[kStopSentenceSize];
        std::snprintf(sentence, sizeof(sentence),
                      "No OpenGL context could be made for the game window: %s.",
                      NEPlatformLastError());
        NESysStop(sentence);
    }
    gState.currentRenderMode = NE_GFX_RENDER_NONE;
    gState.currentBlendMode = NE_GFX_BLEND_OFF;
    gState.boundTexture = 0;
    // libepoxy resolves the entry points on first use, from GLX or EGL alike, so there is
    // nothing to load: only the version is checked.
    RequireOpenGL2();
    // Every texture the engine draws sits on unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);

    gState.camPosX = 0.0f;
    gState.camPosY = 0.0f;
    UpdateWindowBounds();
    gState.programs[NE_GFX_RENDER_COLOR] =
        NEGfxBuildProgram(kColorVertexSource, kColorFragmentSource);
    gState.programs[NE_GFX_RENDER_TEXTURE] =
        NEGfxBuildProgram(kTextureVertexSource, kTextureFragmentSource);

    // Both programs start untinted and opaque, so that whichever is selected first draws.
    for (int mode : {NE_GFX_RENDER_TEXTURE, NE_GFX_RENDER_COLOR})
    {
        NEGfxSetRenderMode(mode);
        NEGfxSetPosition(0.0f, 0.0f);
        NEGfxSetTintColor(1.0f, 1.0f, 1.0f, 1.0f);
        NEGfxSetTransparency(1.0f);
    }
    NEGfxQuadBatchInit();
    NEGfxSetBackgroundColor(1.0f, 1.0f, 1.0f);
    gState.contextReady = true;
    NE_GFX_CHECK_ERRORS();
    return 1;
}

void NEGfxReset()
{
    NEGfxMeshReset();
}

void NEGfxExit()
{
    if (!gState.contextReady)
    {
        return;
    }
    NEGfxQuadBatchExit();
    glUseProgram(0);
    for (int mode : {NE_GFX_RENDER_COLOR, NE_GFX_RENDER_TEXTURE})
    {
        if (gState.programs[mode].name != 0)
        {
            NEGfxDestroyProgram(gState.programs[mode]);
        }
    }
    gState.currentRenderMode = NE_GFX_RENDER_NONE;
    gState.boundTexture = 0;
    NEPlatformDeleteGLContext();
    gState.contextReady = false;
}

void NEGfxStart()
{
    gState.drawCalls = 0;
    const ViewBox view = ScaledViewBox();
    glViewport(view.x, view.y, view.width, view.height);
    if (gState.presentFrames)
    {
        ClearWindow(view);
        return;
    }
    // An empty scissor box clips every draw call of the frame away before it touches a
    // pixel: the calls and their state changes are still made, the rasterising is not.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
}

void NEGfxEnd()
{
    NEGfxFlush();
    NE_GFX_CHECK_ERRORS();
    NEGfxSetRenderMode(NE_GFX_RENDER_NONE);
    NE_GFX_CHECK_ERRORS();
    gState.frameDrawCalls = gState.drawCalls;
    if (!gState.presentFrames)
    {
        // Nothing was drawn: the commands are handed to the driver so that they never pile
        // up, without waiting for them or swapping.
        glFlush();
        return;
    }
    glFinish();
    NEPlatformSwapBuffers();
}

void NEGfxSetFramePresentation(bool present)
{
    // After a stretch of unpresented frames, Mesa's software renderer reads back parts of
    // the next presented frame wrong (black or shifted) until the buffers have been swapped
    // once: one swap here, so that the first frame presented again is whole.
    if (present && !gState.presentFrames && gState.contextReady)
    {
        NEPlatformSwapBuffers();
    }
    gState.presentFrames = present;
}

bool NEGfxIsFramePresentation()
{
    return gState.presentFrames;
}

int NEGetWindowWidth()
{
    return gState.windowWidth;
}

int NEGetWindowHeight()
{
    return gState.windowHeight;
}

void NEGfxSetBackgroundColor(float red, float green, float blue)
{
    gState.background[0] = red;
    gState.background[1] = green;
    gState.background[2] = blue;
    glClearColor(red, green, blue, 1.0f);
}

void NEGfxSetRenderMode(int mode)
{
    if (mode == gState.currentRenderMode || mode < NE_GFX_RENDER_NONE ||
        mode > NE_GFX_RENDER_TEXTURE)
    {
        return;
    }
    NEGfxFlush();
    gState.currentRenderMode = mode;
    glUseProgram(gState.programs[mode].name);
    if (mode != NE_GFX_RENDER_NONE)
    {
        SetProjectionAndViewMatrices();
    }
}

void NEGfxSetBlendMode(int mode)
{
    // Sprites set their blend mode on every draw; most of the time it is already in place.
    if (mode == gState.currentBlendMode || mode < NE_GFX_BLEND_OFF || mode > NE_GFX_BLEND_ADDITIVE)
    {
        return;
    }
    NEGfxFlush();
    switch (mode)
    {
    case NE_GFX_BLEND_OFF:
        glDisable(GL_BLEND);
        break;
    case NE_GFX_BLEND_ALPHA:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case NE_GFX_BLEND_ADDITIVE:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
    gState.currentBlendMode = mode;
}

void NEGfxSetPosition(float x, float y)
{
    // Column-major identity with the translation in elements 12 to 14.
    const float columns[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 0, 1};
    NEGfxUploadWorldMatrix(columns);
}

void NEGfxSetTransform(const NEMtx33* m)
{
    // Spreads the 2D matrix over a 4x4: its 2x2 part fills the x and y columns, its third column
    // becomes the translation, and z passes through unchanged. The third row of m is not read.
    const float columns[16] = {m->m[0][0], m->m[1][0], 0, 0, m->m[0][1], m->m[1][1], 0, 0,
                               0,          0,          1, 0, m->m[0][2], m->m[1][2], 0, 1};
    NEGfxUploadWorldMatrix(columns);
}

void NEGfxSetTransform3D(const float* m)
{
    float columns[16];
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Transposes to OpenGL's order, so m[3], the x translation, ends up in columns[12].
            columns[column * 4 + row] = m[row * 4 + column];
        }
    }
    NEGfxUploadWorldMatrix(columns);
}

// The value belongs to the bound program and does not follow a mode switch: an opacity set in
// colour mode leaves the texture program's own opacity in place.
void NEGfxSetTransparency(float t)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program == nullptr || program->uTransparencyValue < 0 || program->values.transparency == t)
    {
        return;
    }
    program->values.transparency = t;
    glUniform1f(program->uTransparencyValue, t);
}

void NEGfxSetBlendColor(float red, float green, float blue, float amount)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program != nullptr)
    {
        const float value[4] = {red, green, blue, amount};
        NEGfxUploadVec4(program->uBlendColor, program->values.blend, value);
    }
    NE_GFX_CHECK_ERRORS();
}

void NEGfxSetTintColor(float red, float green, float blue, float opacity)
{
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program != nullptr)
    {
        const float value[4] = {red, green, blue, opacity};
        NEGfxUploadVec4(program->uTintColor, program->values.tint, value);
    }
}

// Bounds change at once, but nothing is uploaded here, so drawing with the already bound program
// keeps the old view until SetProjectionAndViewMatrices runs.
void NEGfxSetCamPosition(float x, float y)
{
    gState.camPosX = x;
    gState.camPosY = y;
    UpdateWindowBounds();
}

void NEGfxGetCamPosition(float* x, float* y)
{
    *x = gState.camPosX;
    *y = gState.camPosY;
}

float NEGfxGetWinMinX()
{
    return gNEWinMinX;
}

float NEGfxGetWinMaxX()
{
    return gNEWinMaxX;
}

float NEGfxGetWinMinY()
{
    return gNEWinMinY;
}

float NEGfxGetWinMaxY()
{
    return gNEWinMaxY;
}

void SetProjectionAndViewMatrices()
{
    // Quads waiting to be drawn were placed under the view in effect until now.
    NEGfxFlush();
    const ViewBox view = ScaledViewBox();
    ToColumnMajor(Projection(view.width, view.height), gState.projection);
    ToColumnMajor(View(), gState.view);
    ++gState.matrixVersion;
    NEGfxProgram* program = NEGfxBoundProgram();
    if (program != nullptr && program->uPMatrix >= 0)
    {
        glUniformMatrix4fv(program->uPMatrix, 1, GL_FALSE, gState.projection);
    }
    glViewport(view.x, view.y, view.width, view.height);
    NE_GFX_CHECK_ERRORS();
    if (program != nullptr && program->uVMatrix >= 0)
    {
        glUniformMatrix4fv(program->uVMatrix, 1, GL_FALSE, gState.view);
    }
    NE_GFX_CHECK_ERRORS();
}
