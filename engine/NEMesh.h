#pragma once

#include "engine/NEExport.h"

// Meshes built vertex by vertex in one global builder and stored in three GPU buffers
// (positions, colours, texture coordinates), plus immediate line drawing.
// Colours are packed 0xAARRGGBB: opacity in the top byte, blue in the lowest.

// Vertices the builder holds between two NEGfxMeshEnd calls.
inline constexpr int NE_GFX_MESH_BUILDER_CAPACITY = 24576;

// Primitives of NEGfxMeshDraw.
enum NEGfxDrawMode
{
    NE_GFX_POINTS = 0,
    NE_GFX_LINES = 1,
    NE_GFX_LINE_STRIP = 2,
    NE_GFX_TRIANGLES = 3,
};

// One builder entry (24 bytes).
struct NEGfxVertex
{
    float x, y, z;
    unsigned int color;
    float u, v;
};

// A mesh: the names of its position, colour and texture-coordinate buffers and its size.
struct NEGfxVertexList
{
    unsigned int* buffers;
    unsigned int vertexCount;
};

// Does nothing: the builder empties itself at NEGfxMeshEnd.
NE_API void NEGfxMeshStart();
// Appends a triangle (three vertices with z = 0) to the builder.
NE_API void NEGfxTriAdd(float x0, float y0, unsigned int c0, float u0, float v0, float x1, float y1,
                        unsigned int c1, float u1, float v1, float x2, float y2, unsigned int c2,
                        float u2, float v2);
// Appends one vertex with z = 0 to the builder.
NE_API void NEGfxVertexAdd(float x, float y, unsigned int color, float u, float v);
// Uploads every vertex added since the last call into a new mesh and empties the builder.
NE_API NEGfxVertexList* NEGfxMeshEnd();
// Draws a mesh with the bound program as the given NEGfxDrawMode.
NE_API void NEGfxMeshDraw(const NEGfxVertexList* mesh, unsigned int mode);
// Deletes a mesh's buffers and the mesh itself; a null mesh does nothing.
NE_API void NEGfxMeshFree(NEGfxVertexList* mesh);
// Gives a mesh record a fresh, zeroed set of three buffer names; its count is kept.
NE_API void NEGfxTriListInitialize(NEGfxVertexList* mesh);

// Draws one line segment at once, with a colour per end; only the colour program draws it.
NE_API void NEGfxLine(float x0, float y0, float z0, float r0, float g0, float b0, float a0,
                      float x1, float y1, float z1, float r1, float g1, float b1, float a1);
// Draws the three axes from the origin, 0.8 x size long: x red, y green, z blue.
NE_API void NEGfxAxis(float size);
// Interpolates each channel of two packed colours by t (clamped to 0..1).
NE_API unsigned int NEGfxColInterp(unsigned int a, unsigned int b, float t);

// The following write positions and colours into the first builder slots without drawing
// and without changing the builder count.

// One point into slot 0.
NE_API void NEGfxPoint(float x, float y, float z, unsigned int color);
// A triangle into slots 0 to 2.
NE_API void NEGfxTri(float x0, float y0, float z0, unsigned int c0, float x1, float y1, float z1,
                     unsigned int c1, float x2, float y2, float z2, unsigned int c2);
// A quad's four corners into slots 0 to 3.
NE_API void NEGfxQuad(float x0, float y0, float z0, unsigned int c0, float x1, float y1, float z1,
                      unsigned int c1, float x2, float y2, float z2, unsigned int c2, float x3,
                      float y3, float z3, unsigned int c3);
// A box's eight corners into slots 0 to 7: the four of its lower half in colour a, the four of
// its upper half in colour b.
NE_API void NEGfxBox(float cx, float cy, float cz, float sizeX, float sizeY, float sizeZ,
                     unsigned int a, unsigned int b);
// Points of a sphere, slices latitude rings of slices points each (slices clamped to 4..32),
// shaded from colour a at the top to colour b at the bottom.
NE_API void NEGfxSphere(float cx, float cy, float cz, float radius, unsigned int a, unsigned int b,
                        int slices);
// Does nothing.
NE_API void NEGfxCone();
