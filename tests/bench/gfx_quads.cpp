// Frame times of N textured quads drawn the way sprites draw them through the engine (its quad
// batch gathers them into one draw call), against the same quads drawn with the plainest OpenGL
// loop of one matrix upload and one draw call per quad. Run under tools/headless.sh for the
// software renderer of CI.

#include "core/GameConstants.h"
#include "engine/NEGraphics.h"
#include "engine/NEMath.h"
#include "engine/NEMesh.h"
#include "engine/NEQuadBatch.h"
#include "engine/NESystem.h"
#include "engine/NETexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kWidth = kViewWidth;
constexpr int kHeight = kViewHeight;
// Frames drawn and timed but left out of the medians, so that first-use costs do not count.
constexpr int kWarmUpFrames = 5;
constexpr int kMeasuredFrames = 100;
constexpr int kQuadCounts[] = {100, 1000, 5000};
constexpr float kQuadSize = 32.0f;
constexpr int kTextureSide = 32;

struct Placement
{
    // Centre of the quad in view units, with the origin in the middle of the view, and its turn in
    // radians. The size is not kept here; Transform puts it in.
    float x, y, angle;
};

// The same scattered quads for both loops.
std::vector<Placement> Scatter(int count)
{
    std::vector<Placement> placements;
    // A fixed seed makes runs comparable: the same count gives the same quads, and the 100 quads
    // of the first round are also the first 100 of the larger ones.
    unsigned int seed = 12345;
    auto next = [&seed]()
    {
        // Unsigned arithmetic wraps modulo 2^32, which this kind of generator relies on; a signed
        // seed would overflow.
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after few steps, so bits 8 to 23 are used.
        // Dividing by 65535 gives 0 to 1, both ends included.
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < count; ++i)
    {
        // A braced list is evaluated left to right, so the three draws go to x, y and angle in
        // that order with any compiler.
        placements.push_back({(next() - 0.5f) * kWidth, (next() - 0.5f) * kHeight, next() * 6.28f});
    }
    return placements;
}

// Scales and turns the unit quad, then moves it, with the translation in the last column. At angle
// 0 the corner (0.5, 0.5) lands at p.x + 16, p.y + 16.
NEMtx33 Transform(const Placement& p)
{
    float c = NECos(p.angle) * kQuadSize;
    float s = NESin(p.angle) * kQuadSize;
    return {{{c, -s, p.x}, {s, c, p.y}, {0, 0, 1}}};
}

NEGfxTexture* MakeTexture()
{
    std::vector<unsigned char> pixels(kTextureSide * kTextureSide * 4);
    for (int i = 0; i < kTextureSide * kTextureSide; ++i)
    {
        // Squares of 4 by 4 pixels: pixel 4 is in column square 1 and row square 0, an odd sum, so
        // it is dark.
        bool light = ((i % kTextureSide) / 4 + (i / kTextureSide) / 4) % 2 == 0;
        unsigned char* p = &pixels[static_cast<size_t>(i) * 4];
        p[0] = light ? 240 : 40;
        p[1] = 180;
        p[2] = light ? 60 : 200;
        p[3] = 255;
    }
    return NEGfxTextureLoadFromMemory(pixels.data(), kTextureSide, kTextureSide);
}

// A unit square around the origin, so that Transform turns it about its centre. Its two triangles
// make the six vertices that PlainFrame draws by number; the texture's v runs against y.
NEGfxVertexList* MakeQuad()
{
    NEGfxMeshStart();
    NEGfxTriAdd(-0.5f, -0.5f, 0xFFFFFFFF, 0, 1, 0.5f, -0.5f, 0xFFFFFFFF, 1, 1, -0.5f, 0.5f,
                0xFFFFFFFF, 0, 0);
    NEGfxTriAdd(0.5f, -0.5f, 0xFFFFFFFF, 1, 1, 0.5f, 0.5f, 0xFFFFFFFF, 1, 0, -0.5f, 0.5f,
                0xFFFFFFFF, 0, 0);
    return NEGfxMeshEnd();
}

// One frame through the engine, each quad as a sprite draws itself: the engine's batch gathers
// them into one draw call.
void EngineFrame(const std::vector<Placement>& quads, const NEGfxTexture* texture)
{
    NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    for (const Placement& p : quads)
    {
        NEGfxTexturedQuad quad;
        quad.transform = Transform(p);
        NEGfxQuadDraw(texture, quad);
    }
}

// The plain loop's state, set up once per frame with the engine's own texture program.
struct PlainSetup
{
    // OpenGL also reports -1 for a uniform it cannot find, and ignores uploads to that location.
    GLint world = -1;
    GLuint position = 0;
    GLuint coordinate = 0;
};

PlainSetup SetUpPlain(const NEGfxTexture* texture, const NEGfxVertexList* mesh)
{
    NEGfxSetBlendMode(NE_GFX_BLEND_ALPHA);
    NEGfxSetRenderMode(NE_GFX_RENDER_TEXTURE);
    NEGfxSetTintColor(1, 1, 1, 1);
    NEGfxSetTransparency(1.0f);
    NEGfxTextureSet(texture, 0, 0);
    GLint program = 0;
    // The program is asked for only after the engine's calls above, which leave their texture
    // program current.
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    auto name = static_cast<GLuint>(program);
    auto position = static_cast<GLuint>(glGetAttribLocation(name, "aPosition"));
    auto coordinate = static_cast<GLuint>(glGetAttribLocation(name, "aTextureCoordinate"));
    // glVertexAttribPointer remembers the buffer bound at the time of the call, so each bind must
    // come before its own pointer call.
    glBindBuffer(GL_ARRAY_BUFFER, mesh->buffers[0]);
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->buffers[2]);
    glEnableVertexAttribArray(coordinate);
    glVertexAttribPointer(coordinate, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return {glGetUniformLocation(name, "uWorldMatrix"), position, coordinate};
}

void PlainFrame(const std::vector<Placement>& quads, const NEGfxTexture* texture,
                const NEGfxVertexList* mesh)
{
    PlainSetup setup = SetUpPlain(texture, mesh);
    for (const Placement& p : quads)
    {
        NEMtx33 m = Transform(p);
        // OpenGL reads the 16 floats column by column, so the 3x3 matrix is widened and turned
        // over here: the translation m[0][2], m[1][2] goes to elements 12 and 13.
        const float columns[16] = {m.m[0][0], m.m[1][0], 0, 0, m.m[0][1], m.m[1][1], 0, 0,
                                   0,         0,         1, 0, m.m[0][2], m.m[1][2], 0, 1};
        glUniformMatrix4fv(setup.world, 1, GL_FALSE, columns);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    // Engine frames alternate with these, so the enabled arrays and the bound buffer must not be
    // carried over into the next one.
    glDisableVertexAttribArray(setup.coordinate);
    glDisableVertexAttribArray(setup.position);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Sorts its own copy of the times, which must not be empty. With an even count it takes the upper
// of the two middle values: index 50 of 100.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Milliseconds of one frame: clear, the draws, finish and present.
template <typename Draw> double FrameMs(Draw draw)
{
    auto start = std::chrono::steady_clock::now();
    NESysFrameStart();
    draw();
    NESysFrameEnd();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

struct Timing
{
    double engine;
    double plain;
};

// Median frame times of both loops; their frames alternate, so that a busy machine slows
// both alike.
Timing Measure(const std::vector<Placement>& quads, const NEGfxTexture* texture,
               const NEGfxVertexList* mesh)
{
    std::vector<double> engine;
    std::vector<double> plain;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame)
    {
        double e = FrameMs([&]() { EngineFrame(quads, texture); });
        double p = FrameMs([&]() { PlainFrame(quads, texture, mesh); });
        if (frame >= kWarmUpFrames)
        {
            engine.push_back(e);
            plain.push_back(p);
        }
    }
    return {Median(engine), Median(plain)};
}

} // namespace

int main()
{
    // No frame-rate cap: frames take as long as their drawing does.
    if (NESysInit(nullptr, 1, kWidth, kHeight, 0, 0, nullptr) != 1)
    {
        std::fprintf(stderr, "bench_gfx_quads: the engine did not start\n");
        return 1;
    }
    NEGfxSetBackgroundColor(0.1f, 0.2f, 0.4f);
    // The texture and the mesh need the running engine: they are made after NESysInit and released
    // before NESysExit.
    NEGfxTexture* texture = MakeTexture();
    NEGfxVertexList* mesh = MakeQuad();
    std::printf("%8s %14s %14s %8s\n", "quads", "engine ms", "plain ms", "ratio");
    for (int count : kQuadCounts)
    {
        std::vector<Placement> quads = Scatter(count);
        Timing t = Measure(quads, texture, mesh);
        // A ratio above 1 means the engine is slower: 3 ms against 2 ms prints 1.50.
        std::printf("%8d %14.3f %14.3f %8.2f\n", count, t.engine, t.plain, t.engine / t.plain);
    }
    NEGfxMeshFree(mesh);
    NEGfxTextureUnload(texture);
    NESysExit();
    return 0;
}
