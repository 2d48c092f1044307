#pragma once

// The engine's shader programs: building one from its two stages, the locations of its inputs,
// and uploads of the uniform values it holds that skip values it already has.

#include <epoxy/gl.h>

// The uniform values last uploaded to one program. Uniforms live in the program, so each
// program keeps its own values; uploads that would not change a value are skipped.
struct NEGfxUniformValues
{
    float world[16];
    float tint[4];
    float blend[4];
    float transparency;
    float textureOffset[2];
    int sampler;
};

// One built-in program with the locations of its inputs (-1 where the program has none).
struct NEGfxProgram
{
    GLuint name;
    GLint aPosition;
    GLint aColor;
    GLint aTextureCoordinate;
    GLint uPMatrix;
    GLint uVMatrix;
    GLint uWorldMatrix;
    GLint uBlendColor;
    GLint uTransparencyValue;
    GLint uTintColor;
    GLint uTexture;
    GLint uTextureOffset;
    NEGfxUniformValues values;
};

// Builds a program from its two stages and looks up its inputs; a stage that does not compile
// is left out, and a program that does not link stops the game, saying the driver cannot
// build its shaders.
NEGfxProgram NEGfxBuildProgram(const char* vertexSource, const char* fragmentSource);
// Deletes a program and its stages.
void NEGfxDestroyProgram(NEGfxProgram& program);
// Uploads a vec4 uniform when it differs from the value the program holds.
void NEGfxUploadVec4(GLint location, float* held, const float* value);
// Uploads a column-major world matrix to the bound program.
void NEGfxUploadWorldMatrix(const float* columnMajor);
// Uploads the texture offset to the bound program.
void NEGfxUploadTextureOffset(float u, float v);
// Points the bound program's sampler at a texture unit.
void NEGfxUploadSampler(int unit);
// Uploads a complete set of uniform values to the bound program.
void NEGfxUploadValues(const NEGfxUniformValues& values);
