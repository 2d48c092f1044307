// The mesh builder, the GPU buffers of a mesh, the draw modes, lines and packed colours.

#include "graphics/GfxTestSupport.h"

#include <string>

using namespace gfxtest;

namespace
{

// The floats of one of a mesh's buffers.
std::vector<float> BufferContents(const NEGfxVertexList* mesh, int buffer, int floatsPerVertex)
{
    // floatsPerVertex has to match the buffer that is read: 3 for positions (buffer 0), 4 for
    // colours (buffer 1), 2 for texture coordinates (buffer 2).
    std::vector<float> data(size_t(mesh->vertexCount) * floatsPerVertex);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->buffers[buffer]);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(data.size() * sizeof(float)), data.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return data;
}

const Rgba kBlack = {0, 0, 0, 255};
const Rgba kWhite = {255, 255, 255, 255};

// Compares all four channels with opaque black, so it holds only while the frame was cleared to
// the fixture's black background.
bool Lit(int x, int y)
{
    return ReadPixel(x, y) != kBlack;
}

using MeshTest = EngineTest;

TEST_F(MeshTest, MeshHoldsTheVerticesAddedSinceTheLastEnd)
{
    NEGfxMeshStart();
    NEGfxTriAdd(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1);
    NEGfxTriAdd(1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1);
    NEGfxVertexList* first = NEGfxMeshEnd();
    // The first NEGfxMeshEnd took the six vertices and emptied the builder. Ending again with
    // nothing added still returns a mesh, with a count of zero, and it is freed like the other.
    NEGfxVertexList* second = NEGfxMeshEnd();
    EXPECT_EQ(first->vertexCount, 6u);
    EXPECT_EQ(second->vertexCount, 0u);
    NEGfxMeshFree(first);
    NEGfxMeshFree(second);
}

TEST_F(MeshTest, ResetEmptiesTheBuilder)
{
    // A vertex can be added without NEGfxMeshStart; that is why leftovers matter and NEGfxReset
    // has to drop them.
    NEGfxVertexAdd(0, 0, 0, 0, 0);
    NEGfxReset();
    NEGfxVertexList* mesh = NEGfxMeshEnd();
    EXPECT_EQ(mesh->vertexCount, 0u);
    NEGfxMeshFree(mesh);
}

TEST_F(MeshTest, BuffersHoldPositionsColoursAndCoordinates)
{
    struct Vertex
    {
        unsigned int color;
        std::vector<float> expected; // red, green, blue, opacity
    };
    // Colours are packed with opacity in the top byte, while the buffer holds red, green, blue,
    // opacity. 0x80FF0000 thus becomes 1, 0, 0 and 128 / 255.
    const Vertex vertices[] = {
        {0x80FF0000u, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {0xFF00FF00u, {0.0f, 1.0f, 0.0f, 1.0f}},
        {0x000000FFu, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (int i = 0; i < 3; ++i)
    {
        // Each vertex gets values of its own, so a swapped or shifted component shows: vertex 2 is
        // at (2, 12) with coordinates (1, 0.5).
        NEGfxVertexAdd(float(i), float(10 + i), vertices[i].color, 0.5f * i, 0.25f * i);
    }
    NEGfxVertexList* mesh = NEGfxMeshEnd();
    ASSERT_EQ(mesh->vertexCount, 3u);
    std::vector<float> positions = BufferContents(mesh, 0, 3);
    std::vector<float> colors = BufferContents(mesh, 1, 4);
    std::vector<float> coordinates = BufferContents(mesh, 2, 2);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(positions[i * 3 + 0], float(i));
        EXPECT_EQ(positions[i * 3 + 1], float(10 + i));
        // NEGfxVertexAdd takes no depth, yet the position buffer has room for one, which must be
        // zero.
        EXPECT_EQ(positions[i * 3 + 2], 0.0f);
        for (int c = 0; c < 4; ++c)
        {
            EXPECT_FLOAT_EQ(colors[i * 4 + c], vertices[i].expected[c]) << i << ", " << c;
        }
        EXPECT_EQ(coordinates[i * 2 + 0], 0.5f * i);
        EXPECT_EQ(coordinates[i * 2 + 1], 0.25f * i);
    }
    NEGfxMeshFree(mesh);
}

TEST_F(MeshTest, FullBuilderLeavesOutWhatDoesNotFitAndSaysSo)
{
    // The capture spans both the adding and NEGfxMeshEnd, so the check does not depend on which of
    // them writes the message.
    testing::internal::CaptureStderr();
    for (int i = 0; i < NE_GFX_MESH_BUILDER_CAPACITY + 10; ++i)
    {
        NEGfxVertexAdd(float(i), 0, 0xFFFFFFFF, 0, 0);
    }
    NEGfxVertexList* mesh = NEGfxMeshEnd();
    EXPECT_EQ(mesh->vertexCount, unsigned(NE_GFX_MESH_BUILDER_CAPACITY));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("10 vertices left out"),
              std::string::npos);
    NEGfxMeshFree(mesh);
    // The builder starts empty again.
    NEGfxVertexAdd(0, 0, 0, 0, 0);
    mesh = NEGfxMeshEnd();
    EXPECT_EQ(mesh->vertexCount, 1u);
    NEGfxMeshFree(mesh);
}

TEST_F(MeshTest, DrawModesPickTheirPrimitive)
{
    // Four corners on pixel centres: A (-100, 0), B (100, 0), C (100, 100), D (-100, 100).
    const float corners[4][2] = {
        {-100.5f, 0.5f}, {100.5f, 0.5f}, {100.5f, 100.5f}, {-100.5f, 100.5f}};
    struct ModeCase
    {
        unsigned int mode;
        bool onAB, onBC, onDA, inABC, atA;
    };
    // Lines take the corners in pairs, AB and CD. A strip joins each corner to the next, AB, BC
    // and CD, without closing back to A. Triangles use A, B and C and leave D over, since three
    // vertices are needed for each.
    const ModeCase cases[] = {
        {NE_GFX_POINTS, false, false, false, false, true},
        {NE_GFX_LINES, true, false, false, false, true},
        {NE_GFX_LINE_STRIP, true, true, false, false, true},
        // The right edge BC runs through pixel centres, which the fill rule leaves outside.
        {NE_GFX_TRIANGLES, true, false, false, true, true},
    };
    for (const float* corner : corners)
    {
        NEGfxVertexAdd(corner[0], corner[1], 0xFFFFFFFF, 0, 0);
    }
    NEGfxVertexList* mesh = NEGfxMeshEnd();
    int cx = kWidth / 2, cy = kHeight / 2;
    for (const ModeCase& c : cases)
    {
        NESysFrameStart();
        // A frame begins with no program bound, and a mesh drawn that way leaves no trace, so the
        // mode and position are set anew for each case.
        NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
        NEGfxSetPosition(0, 0);
        NEGfxMeshDraw(mesh, c.mode);
        EXPECT_EQ(Lit(cx, cy), c.onAB) << "mode " << c.mode;
        EXPECT_EQ(Lit(cx + 100, cy + 50), c.onBC) << "mode " << c.mode;
        EXPECT_EQ(Lit(cx - 100, cy + 50), c.onDA) << "mode " << c.mode;
        // At 60 to the right of the centre the diagonal AC is about 80 high, so a point 20 high
        // lies well inside ABC and away from its edges.
        EXPECT_EQ(Lit(cx + 60, cy + 20), c.inABC) << "mode " << c.mode;
        // A lies at -100.5, which is the centre of pixel cx - 101, not cx - 100.
        EXPECT_EQ(Lit(cx - 101, cy), c.atA) << "mode " << c.mode;
        NESysFrameEnd();
    }
    NEGfxMeshFree(mesh);
}

TEST_F(MeshTest, InvalidDrawModeSaysSoAndDrawsNothing)
{
    NEGfxVertexList* quad = UnitQuad();
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    PlaceQuad(0, 0, 100, 100);
    testing::internal::CaptureStdout();
    NEGfxMeshDraw(quad, 4);
    // The whole output is compared, so the message must appear exactly once and with nothing
    // around it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Mesh Draw Mode 4 is invalid!\n");
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), kBlack);
    NEGfxMeshFree(quad);
}

TEST_F(MeshTest, NothingIsDrawnWithoutAProgram)
{
    NEGfxVertexList* quad = UnitQuad();
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    PlaceQuad(0, 0, 100, 100);
    // The quad is already placed and would cover the centre in white; taking the program away is
    // the one thing that keeps the frame black.
    NEGfxSetRenderMode(NE_GFX_RENDER_NONE);
    NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    EXPECT_EQ(ReadPixel(kWidth / 2, kHeight / 2), kBlack);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    NEGfxMeshFree(quad);
}

TEST_F(MeshTest, LinesDrawOnlyWithTheColourProgram)
{
    int cx = kWidth / 2, cy = kHeight / 2;
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    NEGfxSetPosition(0, 0);
    // Each end is given as x, y, z followed by red, green, blue, opacity. The height 20.5 runs
    // through the centres of pixel row cy + 20, which is the row read back.
    NEGfxLine(-100.5f, 20.5f, 0, 1, 0, 0, 1, 100.5f, 20.5f, 0, 1, 0, 0, 1);
    EXPECT_EQ(ReadPixel(cx, cy + 20), kBlack);

    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    NEGfxSetPosition(0, 0);
    NEGfxLine(-100.5f, 20.5f, 0, 1, 0, 0, 1, 100.5f, 20.5f, 0, 1, 0, 0, 1);
    EXPECT_EQ(ReadPixel(cx, cy + 20), (Rgba{255, 0, 0, 255}));
    // A mesh drawn after a line still reads its own buffers.
    NEGfxVertexList* quad = UnitQuad();
    // The small quad covers heights -55 to -45, clear of the line at 20.5, so a white pixel there
    // can come only from the mesh.
    PlaceQuad(0, -50, 10, 10);
    NEGfxMeshDraw(quad, NE_GFX_TRIANGLES);
    EXPECT_EQ(ReadPixel(cx, cy - 50), kWhite);
    NEGfxMeshFree(quad);
}

TEST_F(MeshTest, AxisDrawsRedXAndGreenY)
{
    // Half a pixel off, so that the axes run through pixel centres.
    NEGfxSetCamPosition(-0.5f, -0.5f);
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    NEGfxSetPosition(0, 0);
    NEGfxAxis(100);
    int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_EQ(ReadPixel(cx + 40, cy), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(cx, cy + 40), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(ReadPixel(cx + 85, cy), kBlack); // 0.8 x 100 long
}

TEST(ColorInterpolationTest, InterpolatesEachChannelAndClampsT)
{
    struct InterpCase
    {
        unsigned int a, b;
        float t;
        unsigned int expected;
    };
    // Each byte is interpolated by itself and the fraction is dropped: halfway from 0 to 255 is
    // 127.5, giving 0x7F, and a quarter of the way from 255 to 0 is 191.25, giving 0xBF. A t of 2
    // acts as 1 and a t of -1 as 0. Equal ends must come back unchanged at any t, without rounding
    // drift.
    const InterpCase cases[] = {
        {0xFF000000u, 0xFFFFFFFFu, 0.5f, 0xFF7F7F7Fu},
        {0xFF000000u, 0xFFFFFFFFu, 0.0f, 0xFF000000u},
        {0xFF000000u, 0xFFFFFFFFu, 1.0f, 0xFFFFFFFFu},
        {0xFF000000u, 0xFFFFFFFFu, 2.0f, 0xFFFFFFFFu},
        {0xFF000000u, 0xFFFFFFFFu, -1.0f, 0xFF000000u},
        {0x00FF0000u, 0xFF00FF00u, 0.5f, 0x7F7F7F00u},
        {0x10203040u, 0x10203040u, 0.3f, 0x10203040u},
        {0xFFFFFFFFu, 0x00000000u, 0.25f, 0xBFBFBFBFu},
    };
    for (const InterpCase& c : cases)
    {
        EXPECT_EQ(NEGfxColInterp(c.a, c.b, c.t), c.expected)
            << std::hex << c.a << " " << c.b << " " << c.t;
    }
}

TEST_F(MeshTest, PrimitivesOverwriteBuilderSlotsWithoutAddingVertices)
{
    NEGfxVertexAdd(1, 2, 0xFF000000u, 0, 0);
    // NEGfxPoint writes its vertex into the builder's first slot but leaves the count alone. The
    // mesh therefore still has one vertex, now at (7, 8, 9) in red instead of (1, 2) in black.
    // Drawing such a primitive between adding vertices and NEGfxMeshEnd damages the mesh being
    // built.
    NEGfxPoint(7, 8, 9, 0xFFFF0000u);
    NEGfxVertexList* mesh = NEGfxMeshEnd();
    ASSERT_EQ(mesh->vertexCount, 1u);
    EXPECT_EQ(BufferContents(mesh, 0, 3), (std::vector<float>{7, 8, 9}));
    EXPECT_EQ(BufferContents(mesh, 1, 4), (std::vector<float>{1, 0, 0, 1}));
    NEGfxMeshFree(mesh);
}

} // namespace
