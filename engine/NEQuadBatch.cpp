#include "engine/NEQuadBatch.h"

#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NETexture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace
{

// Every batch program places pre-transformed corners with the camera's projection and view.
const char* const kBatchVertexSource = R"(#version 110
uniform mat4 uPMatrix;
uniform mat4 uVMatrix;
attribute vec2 aPosition;
attribute vec2 aTextureCoordinate;
attribute vec4 aColor;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    vTextureCoordinate = aTextureCoordinate;
    vColor = aColor;
    gl_Position = uPMatrix * uVMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Textures repeat, so the coordinates need no wrapping of their own here.
const char* const kPlainFragmentSource = R"(#version 110
uniform sampler2D uTexture;
varying vec2 vTextureCoordinate;
void main()
{
    gl_FragColor = texture2D(uTexture, vTextureCoordinate);
}
)";

// vColor holds the tint, its opacity times the transparency.
const char* const kTintedFragmentSource = R"(#version 110
uniform sampler2D uTexture;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    gl_FragColor = texture2D(uTexture, vTextureCoordinate) * vColor;
}
)";

const char* const kMixedFragmentSource = R"(#version 110
uniform sampler2D uTexture;
uniform vec4 uBlendColor;
varying vec2 vTextureCoordinate;
varying vec4 vColor;
void main()
{
    vec4 s = texture2D(uTexture, vTextureCoordinate);
    vec3 mixed = s.rgb * (1.0 - uBlendColor.w) + uBlendColor.rgb * uBlendColor.w;
    gl_FragColor = vec4(mixed, s.w) * vColor;
}
)";

// The batch programs, cheapest first.
enum BatchProgram
{
    kPlain,
    kTinted,
    kMixed,
    kBatchProgramCount,
};

struct BatchVertex
{
    float x, y;
    float u, v;
    float r, g, b, a;
};

constexpr int kVerticesPerQuad = 6;
// The unit square's corners in the order of the two triangles of a quad mesh, and the share of
// the texture coordinates' reach at each.
constexpr float kCornerX[kVerticesPerQuad] = {-0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f};
constexpr float kCornerY[kVerticesPerQuad] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
constexpr float kCornerU[kVerticesPerQuad] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
constexpr float kCornerV[kVerticesPerQuad] = {1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// How a run of quads is drawn. Quads of one texture and blend colour share a run: the run takes
// the dearest program any of them needs and blends when any of them needs it, which gives the
// cheaper quads their same pixels.
struct BatchKey
{
    GLuint texture = 0;
    int program = kPlain;
    bool blendOff = false;
    float blend[4] = {};

    bool Joins(const BatchKey& other) const
    {
        return texture == other.texture && std::memcmp(blend, other.blend, sizeof(blend)) == 0;
    }

    void Join(const BatchKey& other)
    {
        program = std::max(program, other.program);
        blendOff = blendOff && other.blendOff;
    }
};

struct QuadBatch
{
    bool batching = true;
    NEGfxProgram programs[kBatchProgramCount] = {};
    // The camera matrices each program holds (see NEGfxMatrixVersion); 0 for none yet.
    unsigned matrixVersions[kBatchProgramCount] = {};
    GLuint buffer = 0;
    BatchKey key;
    std::vector<BatchVertex> vertices;
};

QuadBatch gBatch;

// Offsets above 1 come down to at most 1, as NEGfxTextureSet brings them.
float ReduceOffset(float offset)
{
    while (offset > 1.0f)
    {
        offset -= 1.0f;
    }
    return offset;
}

bool IsWhite(const float* color)
{
    return color[0] == 1.0f && color[1] == 1.0f && color[2] == 1.0f && color[3] == 1.0f;
}

BatchKey KeyFor(const NEGfxTexture& texture, const float* color)
{
    BatchKey key;
    key.texture = *texture.textureName;
    std::memcpy(key.blend, NEGfxTextureProgramValues().blend, sizeof(key.blend));
    if (key.blend[3] != 0.0f)
    {
        key.program = kMixed;
    }
    else
    {
        key.program = IsWhite(color) ? kPlain : kTinted;
    }
    // A pixel of opacity 1 blended by its opacity replaces what lies under it.
    key.blendOff =
        texture.opaque && color[3] == 1.0f && NEGfxCurrentBlendMode() == NE_GFX_BLEND_ALPHA;
    return key;
}

void AppendQuad(const NEGfxTexturedQuad& quad, const float* color)
{
    const NEMtx33& m = quad.transform;
    const float offsetU = ReduceOffset(quad.offsetU);
    const float offsetV = ReduceOffset(quad.offsetV);
    for (int i = 0; i < kVerticesPerQuad; ++i)
    {
        const float x = kCornerX[i];
        const float y = kCornerY[i];
        gBatch.vertices.push_back(
            {m.m[0][0] * x + m.m[0][1] * y + m.m[0][2], m.m[1][0] * x + m.m[1][1] * y + m.m[1][2],
             kCornerU[i] * quad.maxU + offsetU, kCornerV[i] * quad.maxV + offsetV, color[0],
             color[1], color[2], color[3]});
    }
}

// Points an attribute at a member of the vertices in the bound buffer.
void PointAttribute(GLint location, int size, size_t offset)
{
    if (location < 0)
    {
        return;
    }
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE,
                          sizeof(BatchVertex), reinterpret_cast<const void*>(offset));
}

void DisableAttribute(GLint location)
{
    if (location >= 0)
    {
        glDisableVertexAttribArray(static_cast<GLuint>(location));
    }
}

// Binds a batch program with the camera matrices in effect.
NEGfxProgram& UseProgram(int index)
{
    NEGfxProgram& program = gBatch.programs[index];
    glUseProgram(program.name);
    if (gBatch.matrixVersions[index] != NEGfxMatrixVersion())
    {
        gBatch.matrixVersions[index] = NEGfxMatrixVersion();
        glUniformMatrix4fv(program.uPMatrix, 1, GL_FALSE, NEGfxProjectionColumns());
        glUniformMatrix4fv(program.uVMatrix, 1, GL_FALSE, NEGfxViewColumns());
    }
    if (program.uBlendColor >= 0)
    {
        glUniform4fv(program.uBlendColor, 1, gBatch.key.blend);
    }
    return program;
}

void DrawPending()
{
    const NEGfxProgram& program = UseProgram(gBatch.key.program);
    const GLuint previousTexture = NEGfxBoundTexture();
    NEGfxBindTexture(gBatch.key.texture);
    const bool blending = NEGfxCurrentBlendMode() != NE_GFX_BLEND_OFF;
    if (gBatch.key.blendOff && blending)
    {
        glDisable(GL_BLEND);
    }
    glBindBuffer(GL_ARRAY_BUFFER, gBatch.buffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(gBatch.vertices.size() * sizeof(BatchVertex)),
                 gBatch.vertices.data(), GL_STREAM_DRAW);
    PointAttribute(program.aPosition, 2, offsetof(BatchVertex, x));
    PointAttribute(program.aTextureCoordinate, 2, offsetof(BatchVertex, u));
    PointAttribute(program.aColor, 4, offsetof(BatchVertex, r));
    NEGfxDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(gBatch.vertices.size()));
    DisableAttribute(program.aColor);
    DisableAttribute(program.aTextureCoordinate);
    DisableAttribute(program.aPosition);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (gBatch.key.blendOff && blending)
    {
        glEnable(GL_BLEND);
    }
    NEGfxBindTexture(previousTexture);
    NEGfxUseProgramOfRenderMode();
}

// The path without batching: the quad at once through the texture program, blended as asked.
void DrawAtOnce(const NEGfxTexture& texture, const NEGfxTexturedQuad& quad)
{
    const NEGfxProgram* program = NEGfxBoundProgram();
    if (program == nullptr || program->aPosition < 0 || program->aTextureCoordinate < 0)
    {
        return;
    }
    NEGfxSetTransform(&quad.transform);
    NEGfxSetTintColor(quad.tint[0], quad.tint[1], quad.tint[2], quad.tint[3]);
    NEGfxSetTransparency(quad.transparency);
    NEGfxTextureSet(&texture, quad.offsetU, quad.offsetV);
    float positions[kVerticesPerQuad * 2];
    float coordinates[kVerticesPerQuad * 2];
    for (int i = 0; i < kVerticesPerQuad; ++i)
    {
        positions[2 * i] = kCornerX[i];
        positions[2 * i + 1] = kCornerY[i];
        coordinates[2 * i] = kCornerU[i] * quad.maxU;
        coordinates[2 * i + 1] = kCornerV[i] * quad.maxV;
    }
    auto position = static_cast<GLuint>(program->aPosition);
    auto coordinate = static_cast<GLuint>(program->aTextureCoordinate);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glEnableVertexAttribArray(coordinate);
    glVertexAttribPointer(coordinate, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    NEGfxDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);
    glDisableVertexAttribArray(coordinate);
    glDisableVertexAttribArray(position);
}

} // namespace

void NEGfxQuadBatchInit()
{
    const char* const fragments[kBatchProgramCount] = {kPlainFragmentSource, kTintedFragmentSource,
                                                       kMixedFragmentSource};
    for (int i = 0; i < kBatchProgramCount; ++i)
    {
        gBatch.programs[i] = NEGfxBuildProgram(kBatchVertexSource, fragments[i]);
        gBatch.matrixVersions[i] = 0;
        glUseProgram(gBatch.programs[i].name);
        glUniform1i(gBatch.programs[i].uTexture, 0);
    }
    NEGfxUseProgramOfRenderMode();
    glGenBuffers(1, &gBatch.buffer);
    gBatch.vertices.clear();
}

void NEGfxQuadBatchExit()
{
    gBatch.vertices.clear();
    glDeleteBuffers(1, &gBatch.buffer);
    gBatch.buffer = 0;
    for (NEGfxProgram& program : gBatch.programs)
    {
        NEGfxDestroyProgram(program);
    }
}

void NEGfxSetQuadBatching(bool on)
{
    NEGfxFlush();
    gBatch.batching = on;
}

void NEGfxQuadDraw(const NEGfxTexture* texture, const NEGfxTexturedQuad& quad)
{
    if (texture == nullptr)
    {
        return;
    }
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    if (!gBatch.batching)
    {
        DrawAtOnce(*texture, quad);
        return;
    }
    const float color[4] = {quad.tint[0], quad.tint[1], quad.tint[2],
                            quad.tint[3] * quad.transparency};
    const BatchKey key = KeyFor(*texture, color);
    if (!gBatch.vertices.empty() && gBatch.key.Joins(key))
    {
        gBatch.key.Join(key);
    }
    else
    {
        NEGfxFlush();
        gBatch.key = key;
    }
    AppendQuad(quad, color);
}

void NEGfxFlush()
{
    if (gBatch.vertices.empty())
    {
        return;
    }
    DrawPending();
    gBatch.vertices.clear();
}
