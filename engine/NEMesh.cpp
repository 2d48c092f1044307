/*
 * Collects vertices in one global builder, then splits them into separate position, colour and
 * texture-coordinate buffers that are drawn later as a mesh. Vertices appended since the last
 * reset go to the GPU at NEGfxMeshEnd, which hands the caller a mesh to draw repeatedly and
 * finally release with NEGfxMeshFree. Drawing first flushes the waiting quads, so that they stay
 * underneath, and takes its second attribute from the current render mode. The shape functions at
 * the end write into the same builder slots but leave its count alone, so they share storage with
 * the appended vertices.
 */
#include "engine/NEMesh.h"

#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NEQuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// Indexes into a mesh's buffer names; NEGfxMeshEnd and NEGfxMeshDraw must agree on them.
constexpr int kPositionBuffer = 0;
constexpr int kColorBuffer = 1;
constexpr int kTexCoordBuffer = 2;
constexpr int kBufferCount = 3;

// Floats per vertex in each buffer. They fix both the upload layout and the attribute size, so the
// two must change together.
constexpr int kPositionSize = 3;
constexpr int kColorSize = 4;
constexpr int kTexCoordSize = 2;

constexpr float kAxisLength = 0.8f;
// At least 2 slices are needed, because NEGfxSphere divides by slices - 1; the upper limit gives
// 32 x 32 = 1024 points, well within the builder.
constexpr int kMinSphereSlices = 4;
constexpr int kMaxSphereSlices = 32;
constexpr float kPi = 3.14159265f;

// The first count entries are the mesh being built. Entries beyond that may hold old data or
// points from the shape functions.
struct MeshBuilder
{
    NEGfxVertex vertices[NE_GFX_MESH_BUILDER_CAPACITY];
    int count = 0;
    // Vertices refused since the last NEGfxMeshEnd because the builder was full.
    int dropped = 0;
};

MeshBuilder gBuilder;

// Takes the byte at the given bit shift and maps 0..255 to 0..1: 0x80FF0000 with shift 24 gives
// 128 / 255, about 0.502.
float Channel(unsigned int color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFFu) / 255.0f;
}

// Writes a vertex into a builder slot; slots past the capacity are refused.
void WriteSlot(int slot, float x, float y, float z, unsigned int color, float u, float v)
{
    // Only the upper bound is checked, so callers must pass a slot of 0 or more.
    if (slot >= NE_GFX_MESH_BUILDER_CAPACITY)
    {
        return;
    }
    gBuilder.vertices[slot] = {x, y, z, color, u, v};
}

// Adds one vertex at z = 0, or counts it as dropped when the builder is full, which NEGfxMeshEnd
// then reports.
void Append(float x, float y, unsigned int color, float u, float v)
{
    if (gBuilder.count >= NE_GFX_MESH_BUILDER_CAPACITY)
    {
        ++gBuilder.dropped;
        return;
    }
    WriteSlot(gBuilder.count++, x, y, 0.0f, color, u, v);
}

void Upload(GLuint buffer, const std::vector<float>& data)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Waits until GL has completed its commands, so one NEGfxMeshEnd waits three times, once per
    // buffer.
    glFinish();
}

GLenum Primitive(unsigned int mode)
{
    switch (mode)
    {
    case NE_GFX_POINTS:
        return GL_POINTS;
    case NE_GFX_LINES:
        return GL_LINES;
    case NE_GFX_LINE_STRIP:
        return GL_LINE_STRIP;
    default:
        return GL_TRIANGLES;
    }
}

// Points an attribute at one of the mesh's buffers.
void BindAttribute(GLint location, GLuint buffer, int size)
{
    // The attribute pointer remembers the buffer bound at this moment, so binding another buffer
    // for the next attribute does not disturb this one. Stride 0 means tightly packed values.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, 0, nullptr);
}

} // namespace

// Empties the builder without clearing the stored vertices, and forgets the dropped count
// unreported.
void NEGfxMeshReset()
{
    gBuilder.count = 0;
    gBuilder.dropped = 0;
}

void NEGfxMeshStart() {}

// Each vertex is appended on its own, so a triangle can be split at the limit: with 24575 vertices
// stored, the first corner fits and the other two are dropped.
void NEGfxTriAdd(float x0, float y0, unsigned int c0, float u0, float v0, float x1, float y1,
                 unsigned int c1, float u1, float v1, float x2, float y2, unsigned int c2, float u2,
                 float v2)
{
    Append(x0, y0, c0, u0, v0);
    Append(x1, y1, c1, u1, v1);
    Append(x2, y2, c2, u2, v2);
}

void NEGfxVertexAdd(float x, float y, unsigned int color, float u, float v)
{
    Append(x, y, color, u, v);
}

// The caller owns the returned mesh. An empty builder still yields one, with buffers and a vertex
// count of 0.
NEGfxVertexList* NEGfxMeshEnd()
{
    if (gBuilder.dropped > 0)
    {
        std::fprintf(stderr, "NEGfxMeshEnd: mesh builder full, %d vertices left out\n",
                     gBuilder.dropped);
    }
    auto* mesh = new NEGfxVertexList{};
    NEGfxTriListInitialize(mesh);
    mesh->vertexCount = static_cast<unsigned int>(gBuilder.count);
    glGenBuffers(kBufferCount, mesh->buffers);

    std::vector<float> positions;
    std::vector<float> colors;
    std::vector<float> texCoords;
    positions.reserve(static_cast<size_t>(gBuilder.count) * kPositionSize);
    colors.reserve(static_cast<size_t>(gBuilder.count) * kColorSize);
    texCoords.reserve(static_cast<size_t>(gBuilder.count) * kTexCoordSize);
    for (int i = 0; i < gBuilder.count; ++i)
    {
        const NEGfxVertex& v = gBuilder.vertices[i];
        positions.insert(positions.end(), {v.x, v.y, v.z});
        // The packed colour is 0xAARRGGBB but the attribute is read as red, green, blue, opacity,
        // hence the shifts 16, 8, 0, 24.
        colors.insert(colors.end(), {Channel(v.color, 16), Channel(v.color, 8), Channel(v.color, 0),
                                     Channel(v.color, 24)});
        texCoords.insert(texCoords.end(), {v.u, v.v});
    }
    Upload(mesh->buffers[kPositionBuffer], positions);
    Upload(mesh->buffers[kColorBuffer], colors);
    Upload(mesh->buffers[kTexCoordBuffer], texCoords);
    NEGfxCheckErrors(__LINE__, "NEGfxMeshEnd");
    NEGfxMeshReset();
    return mesh;
}

void NEGfxMeshDraw(const NEGfxVertexList* mesh, unsigned int mode)
{
    // An invalid mode returns before the flush, so the waiting quads keep waiting.
    if (mode > NE_GFX_TRIANGLES)
    {
        std::printf("Mesh Draw Mode %u is invalid!\n", mode);
        return;
    }
    // Must come before the program is read: drawing the waiting quads switches programs and then
    // restores the one of the render mode.
    NEGfxFlush();
    const NEGfxProgram* program = NEGfxBoundProgram();
    if (mesh == nullptr || program == nullptr || program->aPosition < 0)
    {
        return;
    }
    // Only one of colour and texture coordinates is fed to the program; the mesh's other buffer
    // goes unused in this draw.
    bool colored = NEGfxCurrentRenderMode() == NE_GFX_RENDER_COLOR;
    GLint second = colored ? program->aColor : program->aTextureCoordinate;
    if (second < 0)
    {
        return;
    }
    BindAttribute(program->aPosition, mesh->buffers[kPositionBuffer], kPositionSize);
    BindAttribute(second, mesh->buffers[colored ? kColorBuffer : kTexCoordBuffer],
                  colored ? kColorSize : kTexCoordSize);
    NEGfxDrawArrays(Primitive(mode), 0, static_cast<GLsizei>(mesh->vertexCount));
    glDisableVertexAttribArray(static_cast<GLuint>(second));
    glDisableVertexAttribArray(static_cast<GLuint>(program->aPosition));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void NEGfxMeshFree(NEGfxVertexList* mesh)
{
    if (mesh == nullptr)
    {
        return;
    }
    // GL needs the names, so the buffers go before the array that holds them. Zero names are
    // ignored, so a mesh that was only initialized can be freed too.
    glDeleteBuffers(kBufferCount, mesh->buffers);
    delete[] mesh->buffers;
    delete mesh;
}

// Overwrites the pointer, so the mesh should not already own an array of names.
void NEGfxTriListInitialize(NEGfxVertexList* mesh)
{
    mesh->buffers = new unsigned int[kBufferCount]{};
}

void NEGfxLine(float x0, float y0, float z0, float r0, float g0, float b0, float a0, float x1,
               float y1, float z1, float r1, float g1, float b1, float a1)
{
    NEGfxFlush();
    const NEGfxProgram* program = NEGfxBoundProgram();
    if (program == nullptr || NEGfxCurrentRenderMode() != NE_GFX_RENDER_COLOR ||
        program->aPosition < 0 || program->aColor < 0)
    {
        return;
    }
    const float positions[] = {x0, y0, z0, x1, y1, z1};
    const float colors[] = {r0, g0, b0, a0, r1, g1, b1, a1};
    auto position = static_cast<GLuint>(program->aPosition);
    auto color = static_cast<GLuint>(program->aColor);
    // With no buffer bound, the pointers below refer to the local arrays, which therefore have to
    // live until the draw call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, kPositionSize, GL_FLOAT, GL_FALSE, 0, positions);
    glEnableVertexAttribArray(color);
    glVertexAttribPointer(color, kColorSize, GL_FLOAT, GL_FALSE, 0, colors);
    NEGfxDrawArrays(GL_LINES, 0, 2);
    glDisableVertexAttribArray(color);
    glDisableVertexAttribArray(position);
}

// Goes through NEGfxLine, so nothing appears outside the colour render mode. A size of 2 gives
// axes 1.6 long.
void NEGfxAxis(float size)
{
    float length = kAxisLength * size;
    NEGfxLine(0, 0, 0, 1, 0, 0, 1, length, 0, 0, 1, 0, 0, 1);
    NEGfxLine(0, 0, 0, 0, 1, 0, 1, 0, length, 0, 0, 1, 0, 1);
    NEGfxLine(0, 0, 0, 0, 0, 1, 1, 0, 0, length, 0, 0, 1, 1);
}

unsigned int NEGfxColInterp(unsigned int a, unsigned int b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    unsigned int result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        auto from = static_cast<float>((a >> shift) & 0xFFu);
        auto to = static_cast<float>((b >> shift) & 0xFFu);
        // The fraction is cut off, not rounded: halfway from 0 to 255 is 127.5, stored as 127.
        int channel = std::clamp(static_cast<int>(from + (to - from) * t), 0, 255);
        result |= static_cast<unsigned int>(channel) << shift;
    }
    return result;
}

void NEGfxPoint(float x, float y, float z, unsigned int color)
{
    WriteSlot(0, x, y, z, color, 0, 0);
}

void NEGfxTri(float x0, float y0, float z0, unsigned int c0, float x1, float y1, float z1,
              unsigned int c1, float x2, float y2, float z2, unsigned int c2)
{
    WriteSlot(0, x0, y0, z0, c0, 0, 0);
    WriteSlot(1, x1, y1, z1, c1, 0, 0);
    WriteSlot(2, x2, y2, z2, c2, 0, 0);
}

// Stores the corners in the order given, without splitting the quad into two triangles.
void NEGfxQuad(float x0, float y0, float z0, unsigned int c0, float x1, float y1, float z1,
               unsigned int c1, float x2, float y2, float z2, unsigned int c2, float x3, float y3,
               float z3, unsigned int c3)
{
    NEGfxTri(x0, y0, z0, c0, x1, y1, z1, c1, x2, y2, z2, c2);
    WriteSlot(3, x3, y3, z3, c3, 0, 0);
}

void NEGfxBox(float cx, float cy, float cz, float sizeX, float sizeY, float sizeZ, unsigned int a,
              unsigned int b)
{
    // The bits of corner choose the sides: bit 0 for x, bit 1 for z, bit 2 for y. Corner 5 (binary
    // 101) lies at +x, +y, -z and takes colour b; having y in the top bit puts the lower half in
    // slots 0 to 3.
    for (int corner = 0; corner < 8; ++corner)
    {
        float dx = (corner & 1) ? 0.5f : -0.5f;
        float dy = (corner & 4) ? 0.5f : -0.5f;
        float dz = (corner & 2) ? 0.5f : -0.5f;
        WriteSlot(corner, cx + dx * sizeX, cy + dy * sizeY, cz + dz * sizeZ, (corner & 4) ? b : a,
                  0, 0);
    }
}

void NEGfxSphere(float cx, float cy, float cz, float radius, unsigned int a, unsigned int b,
                 int slices)
{
    slices = std::clamp(slices, kMinSphereSlices, kMaxSphereSlices);
    for (int ring = 0; ring < slices; ++ring)
    {
        // Runs from 0 at the top pole to 1 at the bottom, both included. With 4 slices the second
        // ring has t = 1/3, a latitude of 60 degrees, so it lies half a radius above the centre
        // and is about 0.866 radius wide.
        float t = static_cast<float>(ring) / static_cast<float>(slices - 1);
        float latitude = kPi * t;
        unsigned int color = NEGfxColInterp(a, b, t);
        for (int step = 0; step < slices; ++step)
        {
            // Divides by slices, not slices - 1, so the last point of a ring does not repeat the
            // first.
            float longitude = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(slices);
            float ringRadius = radius * std::sin(latitude);
            WriteSlot(ring * slices + step, cx + ringRadius * std::cos(longitude),
                      cy + radius * std::cos(latitude), cz + ringRadius * std::sin(longitude),
                      color, 0, 0);
        }
    }
}

void NEGfxCone() {}
