// The frame cap on the main menu's frame, two ways side by side in one run: a pure busy-wait on
// the counter to the frame's deadline, and the engine's cap, which sleeps until shortly before
// it and spins the rest. For each it prints how much of one core the frame loop's thread uses
// and how evenly the frames come (the spread, the standard deviation of the intervals between
// them). The rounds of the two take turns, so that both see the same load on a shared machine.
// The same comparison on frames without work shows the caps' own cost, which a software
// renderer slower than the cap would hide. Run from the build folder (where assets/ lives)
// under tools/headless.sh.

#include "core/GameApp.h"
#include "engine/NEFrameRate.h"
#include "engine/NESystem.h"
#include "menus/MainMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{
constexpr unsigned kFrameRate = 60;
constexpr int kShowNormal = 5;
constexpr int kWarmUpFrames = 120;
constexpr int kRounds = 6;
constexpr int kFramesPerRound = 180;
// The cap's goal: at most this share of one core on the frame loop's thread.
constexpr double kCoreShareGoal = 0.25;

double ThreadSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Figures
{
    double busySeconds = 0.0;
    double wallSeconds = 0.0;
    std::vector<double> intervals;

    double CoreShare() const { return busySeconds / wallSeconds; }
    double Mean() const
    {
        double sum = 0.0;
        for (double interval : intervals)
        {
            sum += interval;
        }
        return sum / static_cast<double>(intervals.size());
    }
    // The standard deviation of the intervals.
    double Spread() const
    {
        const double mean = Mean();
        double sum = 0.0;
        for (double interval : intervals)
        {
            sum += (interval - mean) * (interval - mean);
        }
        return std::sqrt(sum / static_cast<double>(intervals.size()));
    }
    // The interval below which the given share of them lies.
    double Percentile(double share) const
    {
        std::vector<double> sorted = intervals;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
    }
};

// What a frame does besides waiting: the main menu's whole frame through the game, or only
// the frame-rate controller's start and end steps (the cap's own cost, whatever the renderer).
void MenuFrame(GameApp& app)
{
    app.GameFrame();
}

void EmptyFrame(GameApp&)
{
    NEFrameRateControllerStart();
    NEFrameRateControllerEnd();
}

// Runs one round of frames and adds its figures. With busyWait the controller is left
// uncapped and the loop spins on the counter to each frame's deadline, as the old cap did;
// otherwise the controller's own cap waits.
void Round(GameApp& app, void (*work)(GameApp&), bool busyWait, Figures& figures)
{
    NEFrameRateControllerInit(busyWait ? 0 : kFrameRate);
    work(app);
    const double wallStart = NEGetTime(nullptr);
    const double busyStart = ThreadSeconds();
    double previous = wallStart;
    for (int i = 0; i < kFramesPerRound; ++i)
    {
        work(app);
        while (busyWait && NEGetTime(nullptr) - previous < 1.0 / kFrameRate)
        {
        }
        const double now = NEGetTime(nullptr);
        figures.intervals.push_back(now - previous);
        previous = now;
    }
    figures.busySeconds += ThreadSeconds() - busyStart;
    figures.wallSeconds += previous - wallStart;
}

void Print(const char* name, const Figures& figures)
{
    std::printf("%-22s %6.1f %%   %7.3f   %7.3f   %7.3f   %7.3f\n", name,
                100.0 * figures.CoreShare(), 1000.0 * figures.Mean(), 1000.0 * figures.Spread(),
                1000.0 * figures.Percentile(0.01), 1000.0 * figures.Percentile(0.99));
}

// Both caps on one kind of frame, their rounds taking turns; prints the figures and whether
// the sleeping cap meets its goal.
void Compare(GameApp& app, const char* frameName, void (*work)(GameApp&))
{
    Figures busyWait;
    Figures sleeping;
    for (int round = 0; round < kRounds; ++round)
    {
        Round(app, work, true, busyWait);
        Round(app, work, false, sleeping);
    }
    std::printf("\n%s at %u frames per second, %d rounds of %d frames each, taking turns\n",
                frameName, kFrameRate, kRounds, kFramesPerRound);
    std::printf("cap                    core use   mean ms  spread ms    1%% ms    99%% ms\n");
    Print("busy-wait", busyWait);
    Print("sleeping cap", sleeping);
    const bool met =
        sleeping.CoreShare() <= kCoreShareGoal && sleeping.Spread() <= busyWait.Spread();
    std::printf("goal (at most %.0f %% of a core, spread no worse than the busy-wait's): %s\n",
                100.0 * kCoreShareGoal, met ? "met" : "NOT met");
}
} // namespace

int main()
{
    GameApp app;
    if (!app.GameInit(nullptr, kShowNormal))
    {
        std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    // In the window of the reference size: the software renderer of CI draws a fullscreen
    // frame slower than the cap, which would leave nothing to wait for.
    app.fullscreen = false;
    NEToogleFullScreen(false);
    app.requestedScene = app.mainMenu.get();
    for (int i = 0; i < kWarmUpFrames; ++i)
    {
        app.GameFrame();
    }
    Compare(app, "Main menu frame", MenuFrame);
    Compare(app, "Frame without work", EmptyFrame);
    app.GameExit();
    return 0;
}
