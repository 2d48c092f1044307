#include "engine/NEQuadBatch.h"

#include "engine/NEBatchPrograms.h"
#include "engine/NEGraphics.h"
#include "engine/NEGraphicsInternal.h"
#include "engine/NETexture.h"
#include "engine/NEUncovered.h"
#include "engine/NEWindowMap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{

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
    int program = kNEBatchPlain;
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

// Quads that follow each other with one texture and blend colour.
struct Run
{
    BatchKey key;
};

// A stretch of the vertex buffer drawn in one call: quads of one run, or one piece of a quad cut
// round what later quads hide, drawn inside the piece's window pixels. A piece where the quad
// draws only opaque pixels is drawn without blending.
struct Segment
{
    size_t run = 0;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    bool cut = false;
    NEGfxBox piece = {};
    bool opaque = false;
};

// A quad waiting to be drawn. An upright quad (its sides along the drawing axes) can be cut
// round the parts of it that quads drawn after it hide.
struct PendingQuad
{
    BatchVertex corners[kVerticesPerQuad];
    size_t run = 0;
    bool upright = false;
};

// A box of the drawing space where a waiting quad draws only opaque pixels.
struct Hider
{
    NEGfxBox box;
    size_t quad = 0;
};

// Quads wait until the next other draw, mode change or the frame's end, in runs that follow
// each other; what a later quad hides of an earlier one is left out when they are drawn.
struct QuadBatch
{
    bool batching = true;
    NEGfxProgram programs[kNEBatchProgramCount] = {};
    // The camera matrices each program holds (see NEGfxMatrixVersion); 0 for none yet.
    unsigned matrixVersions[kNEBatchProgramCount] = {};
    GLuint buffer = 0;
    std::vector<Run> runs;
    std::vector<PendingQuad> quads;
    std::vector<Hider> hiders;
    std::vector<BatchVertex> vertices;
    std::vector<Segment> segments;
    // Scratch lists of the cutting, kept to spare their allocations.
    std::vector<NEGfxBox> covers;
    std::vector<NEGfxBox> parts;
    std::vector<NEGfxBox> opaqueParts;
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
        key.program = kNEBatchMixed;
    }
    else
    {
        key.program = IsWhite(color) ? kNEBatchPlain : kNEBatchTinted;
    }
    // A pixel of opacity 1 blended by its opacity replaces what lies under it.
    key.blendOff =
        texture.opaque && color[3] == 1.0f && NEGfxCurrentBlendMode() == NE_GFX_BLEND_ALPHA;
    return key;
}

PendingQuad MakePending(const NEGfxTexturedQuad& quad, const float* color)
{
    PendingQuad pending;
    const NEMtx33& m = quad.transform;
    const float offsetU = ReduceOffset(quad.offsetU);
    const float offsetV = ReduceOffset(quad.offsetV);
    for (int i = 0; i < kVerticesPerQuad; ++i)
    {
        const float x = kCornerX[i];
        const float y = kCornerY[i];
        pending.corners[i] = {m.m[0][0] * x + m.m[0][1] * y + m.m[0][2],
                              m.m[1][0] * x + m.m[1][1] * y + m.m[1][2],
                              kCornerU[i] * quad.maxU + offsetU,
                              kCornerV[i] * quad.maxV + offsetV,
                              color[0],
                              color[1],
                              color[2],
                              color[3]};
    }
    pending.upright = m.m[0][1] == 0.0f && m.m[1][0] == 0.0f;
    return pending;
}

// An upright quad's first and fifth corners are opposite: between them its texture coordinates
// run along x (u) and y (v) alone.
const BatchVertex& NearCorner(const PendingQuad& quad)
{
    return quad.corners[0];
}

const BatchVertex& FarCorner(const PendingQuad& quad)
{
    return quad.corners[4];
}

NEGfxBox BoxOf(const PendingQuad& quad)
{
    const BatchVertex& a = NearCorner(quad);
    const BatchVertex& b = FarCorner(quad);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Where a texture coordinate lies along one axis of an upright quad, from the coordinates at its
// two ends, and back.
float Along(float value, float from, float to, float valueFrom, float valueTo)
{
    return valueFrom + (value - from) / (to - from) * (valueTo - valueFrom);
}

bool Overlap(const NEGfxBox& a, const NEGfxBox& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Quads smaller than this (drawing space units squared) hide too little to cut others round.
constexpr float kMinHiderArea = 32.0f * 32.0f;

void AddHider(const NEGfxBox& box, size_t quad)
{
    if ((box.x1 - box.x0) * (box.y1 - box.y0) >= kMinHiderArea)
    {
        gBatch.hiders.push_back({box, quad});
    }
}

// The boxes where an upright quad of a texture with opaque areas draws only opaque pixels. A
// texture opaque throughout hides the whole quad; one with opaque areas only where its
// coordinates stay inside it, without repeating.
void AddHiders(const NEGfxTexture& texture, const PendingQuad& quad, size_t index)
{
    const BatchVertex& a = NearCorner(quad);
    const BatchVertex& b = FarCorner(quad);
    const NEGfxBox whole = BoxOf(quad);
    if (texture.opaque)
    {
        AddHider(whole, index);
        return;
    }
    const float u0 = std::min(a.u, b.u);
    const float u1 = std::max(a.u, b.u);
    const float v0 = std::min(a.v, b.v);
    const float v1 = std::max(a.v, b.v);
    if (u0 < 0.0f || v0 < 0.0f || u1 > 1.0f || v1 > 1.0f || u0 == u1 || v0 == v1)
    {
        return;
    }
    for (int i = 0; i < texture.opaqueAreaCount; ++i)
    {
        const NEGfxTextureBox& area = texture.opaqueAreas[i];
        const float fromU = std::max(area.u0, u0);
        const float toU = std::min(area.u1, u1);
        const float fromV = std::max(area.v0, v0);
        const float toV = std::min(area.v1, v1);
        if (fromU >= toU || fromV >= toV)
        {
            continue;
        }
        const float xa = Along(fromU, a.u, b.u, a.x, b.x);
        const float xb = Along(toU, a.u, b.u, a.x, b.x);
        const float ya = Along(fromV, a.v, b.v, a.y, b.y);
        const float yb = Along(toV, a.v, b.v, a.y, b.y);
        AddHider({std::max(std::min(xa, xb), whole.x0), std::max(std::min(ya, yb), whole.y0),
                  std::min(std::max(xa, xb), whole.x1), std::min(std::max(ya, yb), whole.y1)},
                 index);
    }
}

// Whether quads of the texture drawn so hide what lies under their opaque areas: blended by
// their opacity (or not at all, as opaque ones are) at full opacity.
bool Hides(const NEGfxTexture& texture, const float* color)
{
    return texture.opaqueAreaCount > 0 && color[3] == 1.0f &&
           NEGfxCurrentBlendMode() == NE_GFX_BLEND_ALPHA;
}

// Quads covering fewer window pixels than this are drawn whole: cutting them saves too little.
constexpr float kMinCutPixels = 256.0f * 256.0f;
// Hiders covering fewer window pixels than this are not cut round.
constexpr float kMinHiddenPixels = 160.0f * 160.0f;
// A quad that would fall into more pieces than this is drawn whole.
constexpr size_t kMaxPieces = 12;

// The hiders of one waiting quad: those from first up to (not including) end.
struct HiderSpan
{
    size_t first = 0;
    size_t end = 0;
};

// An inside-out box: no pixels.
constexpr NEGfxBox kNoPixels = {0.0f, 0.0f, -1.0f, -1.0f};

// The window pixels where a quad drawn blended gives only opaque pixels: inside its own largest
// hider (they come largest first). None when it draws unblended anyway or has no hider large
// enough to be worth a piece of its own.
NEGfxBox OwnOpaquePixels(const PendingQuad& quad, HiderSpan own, const NEGfxWindowMap& map)
{
    if (gBatch.runs[quad.run].key.blendOff || own.first == own.end)
    {
        return kNoPixels;
    }
    const NEGfxBox inside = NEGfxPixelsInside(NEGfxOnWindow(gBatch.hiders[own.first].box, map));
    return NEGfxBoxArea(inside) >= kMinHiddenPixels ? inside : kNoPixels;
}

// The window boxes of a large upright quad that the later hiders (those of quads drawn after
// it) leave in sight, in whole pixels; none when they hide it all. Where the quad itself draws
// only opaque pixels, the boxes left in sight there go to the opaque parts, to be drawn without
// blending, and the rest to the parts. Only the part of the quad inside the viewport is cut up,
// so that no piece lies where nothing is drawn. False when the quad is better drawn whole.
bool CutPieces(const PendingQuad& quad, HiderSpan own, HiderSpan later, const NEGfxWindowMap& map)
{
    const NEGfxBox box = BoxOf(quad);
    const NEGfxBox touched = NEGfxBoxWithin(NEGfxPixelsTouched(NEGfxOnWindow(box, map)), map.view);
    if (!quad.upright || NEGfxBoxArea(touched) < kMinCutPixels)
    {
        return false;
    }
    gBatch.covers.clear();
    for (size_t h = later.first; h < later.end; ++h)
    {
        if (!Overlap(box, gBatch.hiders[h].box))
        {
            continue;
        }
        const NEGfxBox inside = NEGfxPixelsInside(NEGfxOnWindow(gBatch.hiders[h].box, map));
        if (NEGfxBoxArea(inside) >= kMinHiddenPixels)
        {
            gBatch.covers.push_back(inside);
        }
    }
    const NEGfxBox opaque = NEGfxBoxWithin(OwnOpaquePixels(quad, own, map), touched);
    gBatch.opaqueParts.clear();
    if (NEGfxBoxArea(opaque) > 0.0f)
    {
        NEGfxUncoveredParts(opaque, gBatch.covers, gBatch.opaqueParts);
        gBatch.covers.push_back(opaque);
    }
    if (gBatch.covers.empty())
    {
        return false;
    }
    NEGfxUncoveredParts(touched, gBatch.covers, gBatch.parts);
    return gBatch.parts.size() + gBatch.opaqueParts.size() <= kMaxPieces;
}

// Adds a quad's vertices to the stretch of its run being laid out, or starts a stretch.
void AppendToSegment(const PendingQuad& quad)
{
    const size_t first = gBatch.vertices.size();
    gBatch.vertices.insert(gBatch.vertices.end(), quad.corners, quad.corners + kVerticesPerQuad);
    if (!gBatch.segments.empty() && gBatch.segments.back().run == quad.run &&
        !gBatch.segments.back().cut)
    {
        gBatch.segments.back().vertexCount += kVerticesPerQuad;
        return;
    }
    gBatch.segments.push_back({quad.run, first, kVerticesPerQuad, false, {}, false});
}

// Adds a cut quad: its vertices once, drawn once for each piece inside the piece's pixels, so
// that its texture coordinates come out exactly as if it were drawn whole.
void AppendPieces(const PendingQuad& quad)
{
    const size_t first = gBatch.vertices.size();
    gBatch.vertices.insert(gBatch.vertices.end(), quad.corners, quad.corners + kVerticesPerQuad);
    for (const NEGfxBox& piece : gBatch.parts)
    {
        gBatch.segments.push_back({quad.run, first, kVerticesPerQuad, true, piece, false});
    }
    for (const NEGfxBox& piece : gBatch.opaqueParts)
    {
        gBatch.segments.push_back({quad.run, first, kVerticesPerQuad, true, piece, true});
    }
}

// Lays the waiting quads' vertices out in stretches drawn one call each, in their order.
void LayOutVertices()
{
    gBatch.vertices.clear();
    gBatch.segments.clear();
    NEGfxWindowMap map;
    const bool mapped = !gBatch.hiders.empty() && NEGfxMapToWindow(map);
    HiderSpan own;
    for (size_t i = 0; i < gBatch.quads.size(); ++i)
    {
        own.first = own.end;
        while (own.end < gBatch.hiders.size() && gBatch.hiders[own.end].quad <= i)
        {
            ++own.end;
        }
        const HiderSpan later = {own.end, gBatch.hiders.size()};
        const PendingQuad& quad = gBatch.quads[i];
        if (mapped && CutPieces(quad, own, later, map))
        {
            AppendPieces(quad);
        }
        else
        {
            AppendToSegment(quad);
        }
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

// Binds the batch program of a run with the camera matrices in effect.
NEGfxProgram& UseProgram(const BatchKey& key)
{
    const int index = key.program;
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
        glUniform4fv(program.uBlendColor, 1, key.blend);
    }
    return program;
}

// The scissor box of the frame, if it has one, to keep pieces inside.
struct FrameScissor
{
    bool on = false;
    GLint box[4] = {};
};

// Keeps a piece's drawing inside its pixels (and inside the frame's scissor box, if any).
void ScissorTo(const NEGfxBox& piece, const FrameScissor& frame)
{
    GLint x0 = static_cast<GLint>(piece.x0);
    GLint y0 = static_cast<GLint>(piece.y0);
    GLint x1 = static_cast<GLint>(piece.x1);
    GLint y1 = static_cast<GLint>(piece.y1);
    if (frame.on)
    {
        x0 = std::max(x0, frame.box[0]);
        y0 = std::max(y0, frame.box[1]);
        x1 = std::min(x1, frame.box[0] + frame.box[2]);
        y1 = std::min(y1, frame.box[1] + frame.box[3]);
    }
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

// Draws a stretch of the vertex buffer in one call.
void DrawSegment(const Segment& segment, const FrameScissor& frame)
{
    const Run& run = gBatch.runs[segment.run];
    const NEGfxProgram& program = UseProgram(run.key);
    NEGfxBindTexture(run.key.texture);
    const bool blending = NEGfxCurrentBlendMode() != NE_GFX_BLEND_OFF;
    const bool unblended = run.key.blendOff || segment.opaque;
    if (unblended && blending)
    {
        glDisable(GL_BLEND);
    }
    if (segment.cut)
    {
        ScissorTo(segment.piece, frame);
    }
    PointAttribute(program.aPosition, 2, offsetof(BatchVertex, x));
    PointAttribute(program.aTextureCoordinate, 2, offsetof(BatchVertex, u));
    PointAttribute(program.aColor, 4, offsetof(BatchVertex, r));
    NEGfxDrawArrays(GL_TRIANGLES, static_cast<GLint>(segment.firstVertex),
                    static_cast<GLsizei>(segment.vertexCount));
    DisableAttribute(program.aColor);
    DisableAttribute(program.aTextureCoordinate);
    DisableAttribute(program.aPosition);
    if (unblended && blending)
    {
        glEnable(GL_BLEND);
    }
}

// Draws the waiting quads from one upload of their vertices.
void DrawPending()
{
    LayOutVertices();
    if (gBatch.segments.empty())
    {
        return;
    }
    FrameScissor frame;
    frame.on = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (frame.on)
    {
        glGetIntegerv(GL_SCISSOR_BOX, frame.box);
    }
    const GLuint previousTexture = NEGfxBoundTexture();
    glBindBuffer(GL_ARRAY_BUFFER, gBatch.buffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(gBatch.vertices.size() * sizeof(BatchVertex)),
                 gBatch.vertices.data(), GL_STREAM_DRAW);
    // A piece needs the scissor test for its own box; every segment keeps the frame's box
    // when the frame has one (the letterbox view, or the empty box of an unpresented frame).
    bool scissored = frame.on;
    for (const Segment& segment : gBatch.segments)
    {
        const bool needed = segment.cut || frame.on;
        if (needed != scissored)
        {
            scissored = needed;
            scissored ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        }
        if (!segment.cut && frame.on)
        {
            glScissor(frame.box[0], frame.box[1], frame.box[2], frame.box[3]);
        }
        DrawSegment(segment, frame);
    }
    if (scissored != frame.on)
    {
        frame.on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
    if (frame.on)
    {
        glScissor(frame.box[0], frame.box[1], frame.box[2], frame.box[3]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    NEGfxBindTexture(previousTexture);
    NEGfxUseProgramOfRenderMode();
}

void ClearPending()
{
    gBatch.runs.clear();
    gBatch.quads.clear();
    gBatch.hiders.clear();
    gBatch.vertices.clear();
    gBatch.segments.clear();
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
    NEGfxBuildBatchPrograms(gBatch.programs);
    std::fill(std::begin(gBatch.matrixVersions), std::end(gBatch.matrixVersions), 0u);
    NEGfxUseProgramOfRenderMode();
    glGenBuffers(1, &gBatch.buffer);
    ClearPending();
}

void NEGfxQuadBatchExit()
{
    ClearPending();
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
    if (!gBatch.runs.empty() && gBatch.runs.back().key.Joins(key))
    {
        gBatch.runs.back().key.Join(key);
    }
    else
    {
        gBatch.runs.push_back({key});
    }
    PendingQuad pending = MakePending(quad, color);
    pending.run = gBatch.runs.size() - 1;
    if (pending.upright && Hides(*texture, color))
    {
        AddHiders(*texture, pending, gBatch.quads.size());
    }
    gBatch.quads.push_back(pending);
}

void NEGfxFlush()
{
    if (gBatch.quads.empty())
    {
        return;
    }
    DrawPending();
    ClearPending();
}
