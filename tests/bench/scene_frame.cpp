// Frames of the shipped game at 1920 x 1080 (fullscreen on the screen of tools/headless.sh): the
// sea while sailing (wake, swell and a pirate in view), the first island and a battle at sea, on
// the virtual clock. For each it prints the draw calls of a frame and its cost, against its floor:
// a plain OpenGL frame that puts the same final pixels on the screen with one draw call (the
// scene's finished picture as one opaque texture), and their ratio. Rounds of the scene and of
// its floor take turns, so that a busy machine slows both alike. Frame cost is the wall time
// and the CPU time of the whole process (the software renderer's threads included) per frame.
// Run from the build folder (where assets/ lives) under tools/headless.sh.

// The loader's header first: it must come before any other OpenGL header.
#include <epoxy/gl.h>

#include "core/GameApp.h"
#include "engine/NEGraphics.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"
#include "menus/MainMenu.h"
#include "tests/support/DrawnPixels.h"
#include "tests/support/ShippedScenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{
constexpr int kShowNormal = 5;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 40;
// How far above its floor a scene's frame may cost.
constexpr double kFloorGoal = 1.3;

const char* const kFloorVertexSource = R"(#version 110
attribute vec2 aCorner;
varying vec2 vCoordinate;
void main()
{
    vCoordinate = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

const char* const kFloorFragmentSource = R"(#version 110
uniform sampler2D uPicture;
varying vec2 vCoordinate;
void main()
{
    gl_FragColor = texture2D(uPicture, vCoordinate);
}
)";

double ProcessSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The cost of the frames of one kind, over all its rounds.
struct Cost
{
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    int frames = 0;

    double WallMs() const { return 1000.0 * wallSeconds / frames; }
    double CpuMs() const { return 1000.0 * cpuSeconds / frames; }
};

template <typename Frame> void Round(Frame frame, Cost& cost)
{
    const double wall = WallSeconds();
    const double cpu = ProcessSeconds();
    for (int i = 0; i < kFramesPerRound; ++i)
    {
        frame();
    }
    cost.wallSeconds += WallSeconds() - wall;
    cost.cpuSeconds += ProcessSeconds() - cpu;
    cost.frames += kFramesPerRound;
}

GLuint CompileStage(GLenum stage, const char* source)
{
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The plainest frame that shows a finished picture: one opaque full-screen quad.
class Floor
{
public:
    Floor()
    {
        program = glCreateProgram();
        glAttachShader(program, CompileStage(GL_VERTEX_SHADER, kFloorVertexSource));
        glAttachShader(program, CompileStage(GL_FRAGMENT_SHADER, kFloorFragmentSource));
        glLinkProgram(program);
        corner = static_cast<GLuint>(glGetAttribLocation(program, "aCorner"));
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // The picture the floor's frames show, RGBA rows from the bottom.
    void Show(const std::vector<unsigned char>& rgba)
    {
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreenWidth, kScreenHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // One frame: the engine's frame start and end (clear, finish, present) around the quad.
    void Frame() const
    {
        static const float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        NESysFrameStart();
        glViewport(0, 0, kScreenWidth, kScreenHeight);
        glDisable(GL_BLEND);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(corner);
        glVertexAttribPointer(corner, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(corner);
        glBindTexture(GL_TEXTURE_2D, 0);
        glUseProgram(0);
        NESysFrameEnd();
    }

private:
    GLuint program = 0;
    GLuint corner = 0;
    GLuint picture = 0;
};

void Measure(GameApp& app, ShippedScenes& scenes, Floor& floor, ShippedScenes::Kind kind,
             const char* name)
{
    scenes.Show(kind);
    scenes.Frame();
    const int drawCalls = NEGfxGetFrameDrawCalls();
    floor.Show(
        ReadDrawnPixels([&]() { app.currentScene->Draw(); }, 0, 0, kScreenWidth, kScreenHeight));
    Cost scene;
    Cost plain;
    for (int round = 0; round < kRounds; ++round)
    {
        Round([&]() { scenes.Frame(); }, scene);
        Round([&]() { floor.Frame(); }, plain);
    }
    const double ratio = scene.WallMs() / plain.WallMs();
    std::printf("%-8s %6d %10.2f %10.2f %10.2f %10.2f %7.2f  %s\n", name, drawCalls, scene.WallMs(),
                scene.CpuMs(), plain.WallMs(), plain.CpuMs(), ratio,
                ratio <= kFloorGoal ? "met" : "NOT met");
}
} // namespace

int main()
{
    NETestUseVirtualClock(100.0);
    NETestUseScriptedInput();
    GameApp app;
    if (!app.GameInit(nullptr, kShowNormal))
    {
        std::fprintf(stderr, "bench_scene_frame: the game could not start\n");
        return 1;
    }
    if (NEGetWindowWidth() * gNEScreenScaleX != kScreenWidth ||
        NEGetWindowHeight() * gNEScreenScaleY != kScreenHeight)
    {
        std::fprintf(stderr, "bench_scene_frame: needs a %d x %d screen (tools/headless.sh)\n",
                     kScreenWidth, kScreenHeight);
        app.GameExit();
        return 1;
    }
    ShippedScenes scenes(app);
    Floor floor;
    std::printf("%d rounds of %d frames of each, taking turns with the floor; ms per frame\n",
                kRounds, kFramesPerRound);
    std::printf("%-8s %6s %10s %10s %10s %10s %7s  goal (within %.1fx of the floor)\n", "scene",
                "calls", "wall", "cpu", "floor wall", "floor cpu", "ratio", kFloorGoal);
    Measure(app, scenes, floor, ShippedScenes::kSea, "sea");
    Measure(app, scenes, floor, ShippedScenes::kIsland, "island");
    Measure(app, scenes, floor, ShippedScenes::kBattle, "battle");
    app.requestedScene = app.mainMenu.get();
    app.GameFrame();
    app.GameExit();
    return 0;
}
