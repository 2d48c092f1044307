#include "engine/NEFrameRate.h"
#include "engine/NETestSeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The frame-rate controller, NEGetTime and NERandFloat. Most cases run on the seam's virtual
// clock, so frame lengths are exact and the cap's busy-wait never spins.

namespace
{
// One nanosecond tick: the virtual clock's resolution.
constexpr double kTick = 1e-9;

class VirtualClockTest : public ::testing::Test
{
protected:
    void SetUp() override { NETestUseVirtualClock(1000.0); }
    void TearDown() override { NETestUseRealClock(); }

    // One frame during which the frame's work takes the given virtual seconds.
    static void Frame(double workSeconds)
    {
        NEFrameRateControllerStart();
        NETestAdvanceClock(workSeconds);
        NEFrameRateControllerEnd();
    }
};
} // namespace

TEST_F(VirtualClockTest, InitAndResetStartFromTheCap)
{
    struct Case
    {
        unsigned cap;
        double frameTime;
    };
    const Case cases[] = {{60, 1.0 / 60.0}, {30, 1.0 / 30.0}, {1, 1.0}, {0, 0.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cap);
        NEFrameRateControllerInit(c.cap);
        EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 0u);
        EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameTime(), c.frameTime);
        EXPECT_DOUBLE_EQ(NEFrameRateControllerGetMinFrameTime(), c.frameTime);
        EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameRate(), static_cast<double>(c.cap));

        Frame(0.3);
        Frame(0.01);
        EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 2u);
        NEFrameRateControllerReset();
        EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 0u);
        EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameTime(), c.frameTime);
        EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameRate(), static_cast<double>(c.cap));
    }
}

TEST_F(VirtualClockTest, FrameLengthsAtTheCapAndBeyond)
{
    struct Case
    {
        unsigned cap;
        double work;
        double frameTime; // what the controller measures
        double waited;    // how far the wait moved the clock beyond the work
    };
    const Case cases[] = {
        {60, 0.0, 1.0 / 60.0, 1.0 / 60.0}, // an idle frame lasts exactly the minimum
        {60, 0.01, 1.0 / 60.0, 1.0 / 60.0 - 0.01},
        {60, 0.5, 0.5, 0.0}, // a long frame is reported whole, no clamp
        {60, 3.0, 3.0, 0.0},
        {0, 0.004, 0.004, 0.0}, // uncapped: measured once, never waits
        {0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cap " << c.cap << ", work " << c.work);
        NEFrameRateControllerInit(c.cap);
        double before = NETestGetVirtualClock();
        Frame(c.work);
        EXPECT_NEAR(NEFrameRateControllerGetFrameTime(), c.frameTime, kTick);
        EXPECT_GE(NEFrameRateControllerGetFrameTime(), NEFrameRateControllerGetMinFrameTime());
        EXPECT_NEAR(NETestGetVirtualClock() - before - c.work, c.waited, 2 * kTick);
        EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 1u);
    }
}

TEST_F(VirtualClockTest, HalfSecondFrameGivesACurrentRateOfTwo)
{
    NEFrameRateControllerInit(60);
    Frame(0.5);
    EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameTime(), 0.5);
    EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameRate(), 2.0);
}

TEST_F(VirtualClockTest, SixtyIdleFramesTakeOneSecond)
{
    NEFrameRateControllerInit(60);
    double before = NETestGetVirtualClock();
    for (int i = 0; i < 60; ++i)
        Frame(0.0);
    EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 60u);
    EXPECT_NEAR(NETestGetVirtualClock() - before, 1.0, 60 * kTick);
    EXPECT_NEAR(NEFrameRateControllerGetFrameRate(), 60.0, 1e-4);
}

TEST_F(VirtualClockTest, GetTimeWithAndWithoutAPointer)
{
    struct Case
    {
        double seconds;
    };
    // Large values keep their fraction: whole seconds and remainder are converted apart.
    const Case cases[] = {{0.0}, {1.25}, {1000.5}, {123456789.012345678}, {9.0e9 + 0.75}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        NETestUseVirtualClock(c.seconds);
        double stored = -1.0;
        double returned = NEGetTime(&stored);
        // Within a tick, or within the double's own spacing where that is coarser.
        double spacing = std::nextafter(c.seconds, 1e300) - c.seconds;
        EXPECT_NEAR(returned, c.seconds, 2 * std::max(kTick, spacing));
        EXPECT_EQ(stored, returned);
        EXPECT_EQ(NEGetTime(nullptr), returned);
    }
    // 2^62 ticks: far beyond what a double holds exactly, split into whole seconds and
    // remainder the fraction is still there to the double's precision.
    NETestUseVirtualClock(4611686018.427387904);
    EXPECT_NEAR(NEGetTime(nullptr) - 4611686018.0, 0.427387904, 1e-6);
}

TEST(RealClock, GetTimeIsMonotonic)
{
    double previous = NEGetTime(nullptr);
    for (int i = 0; i < 1000; ++i)
    {
        double stored = 0.0;
        double now = NEGetTime(&stored);
        ASSERT_GE(now, previous);
        ASSERT_EQ(stored, now);
        previous = now;
    }
}

TEST(RealClock, CappedFrameIsNeverShorterThanTheMinimum)
{
    NEFrameRateControllerInit(60);
    for (int i = 0; i < 5; ++i)
    {
        double start = NEGetTime(nullptr);
        NEFrameRateControllerStart();
        NEFrameRateControllerEnd();
        double end = NEGetTime(nullptr);
        EXPECT_GE(NEFrameRateControllerGetFrameTime(), 1.0 / 60.0);
        EXPECT_GE(end - start, 1.0 / 60.0);
    }
    EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 5u);
}

TEST(Random, RandFloatIsTheLibraryGeneratorOnTheUnitInterval)
{
    std::srand(7);
    float expected[100];
    for (float& value : expected)
        value = static_cast<float>(std::rand() & 0x7FFF) / 32767.0f;
    std::srand(7);
    float lowest = 1.0f, highest = 0.0f;
    for (float value : expected)
    {
        float got = NERandFloat();
        EXPECT_EQ(got, value);
        lowest = std::min(lowest, got);
        highest = std::max(highest, got);
    }
    for (int i = 0; i < 100000; ++i)
    {
        float got = NERandFloat();
        ASSERT_GE(got, 0.0f);
        ASSERT_LE(got, 1.0f);
        lowest = std::min(lowest, got);
        highest = std::max(highest, got);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}
