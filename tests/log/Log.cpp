// The buffered log: what reaches the buffer, the console and "log.txt", and when.
#include "core/GameClock.h"
#include "core/GameLog.h"
#include "tests/support/EnvironmentSet.h"
#include "tests/support/GameAppTest.h"

#include <filesystem>

namespace
{

// Adds nothing to GameAppTest; it only gives these tests their own suite name. The app, the test
// folder and LogFile() come from the base.
class LogTest : public GameAppTest
{
};

TEST_F(LogTest, DisabledLogDropsInformationAndKeepsErrorsSilently)
{
    testing::internal::CaptureStdout();
    app->Log("Engine initialized.");
    app->LogError("Error opening file: x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The information line never entered the buffer, while the error did. The empty capture above
    // shows that neither was echoed.
    EXPECT_EQ(app->logBuffer, "ERROR: Error opening file: x\n");
}

TEST_F(LogTest, EnabledLogEchoesLinesAndTheBufferLength)
{
    app->logEnabled = true;
    testing::internal::CaptureStdout();
    app->Log("Game Dir: /games/");
    app->LogError("x");
    // The number after the error is the buffer length once that line is in it: "Game Dir:
    // /games/\n" is 18 characters and "ERROR: x\n" is 9, so 27. The information line is echoed
    // without a length.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Game Dir: /games/\nERROR: x 27\n");
    EXPECT_EQ(app->logBuffer, "Game Dir: /games/\nERROR: x\n");
}

// Each error line adds "ERROR: " (7) + message + "\n" (1) characters.
struct FlushCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Length of the message alone; the buffer ends up 8 characters longer.
    std::size_t firstMessageLength;
    bool flushedByFirst;
};

class LogFlushBoundaryTest : public GameAppTest, public testing::WithParamInterface<FlushCase>
{
};

TEST_P(LogFlushBoundaryTest, FlushesOnceTheBufferReaches512Characters)
{
    const std::string first(GetParam().firstMessageLength, 'a');
    app->LogError(first);
    if (GetParam().flushedByFirst)
    {
        EXPECT_EQ(app->logBuffer, "");
        EXPECT_EQ(LogFile(), "ERROR: " + first + "\n");
        return;
    }
    EXPECT_EQ(app->logBuffer.size(), first.size() + 8);
    // The file does not exist until a flush writes it, so its absence shows that nothing has been
    // written yet.
    EXPECT_FALSE(std::filesystem::exists(folder.File("log.txt")));

    // Twenty more characters take the buffer past the limit: both lines are written.
    const std::string second(12, 'b');
    // From 500 the buffer would grow to 520 and from 511 to 531, so both of the unflushed cases
    // end here.
    app->LogError(second);
    EXPECT_EQ(app->logBuffer, "");
    EXPECT_EQ(LogFile(), "ERROR: " + first + "\nERROR: " + second + "\n");
}

// 503 + 8 = 511 stays one short of the limit and 504 + 8 = 512 meets it exactly, which pins the
// limit as inclusive.
INSTANTIATE_TEST_SUITE_P(Boundary, LogFlushBoundaryTest,
                         testing::Values(FlushCase{"Buffer500", 492, false},
                                         FlushCase{"Buffer511", 503, false},
                                         FlushCase{"Buffer512", 504, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LogTest, EchoedLengthIsZeroRightAfterAFlush)
{
    app->logEnabled = true;
    testing::internal::CaptureStdout();
    app->LogError(std::string(504, 'a'));
    const std::string echoed = testing::internal::GetCapturedStdout();
    // The 512-character line triggers the flush before the length is echoed, so the number is 0
    // and not 512.
    EXPECT_TRUE(echoed.ends_with(" 0\n")) << echoed;
}

TEST_F(LogTest, FlushAppendsAcrossRuns)
{
    for (int run = 0; run < 2; ++run)
    {
        // A new GameApp on the same path stands for a new start of the game. The second one must
        // add to the file, not truncate it.
        GameApp previousRun;
        previousRun.logPath = app->logPath;
        previousRun.LogError("Error opening file: missing.png");
        // One short line is far below the limit, so it reaches the file only through this explicit
        // flush.
        previousRun.FlushLog();
    }
    EXPECT_EQ(LogFile(), "ERROR: Error opening file: missing.png\n"
                         "ERROR: Error opening file: missing.png\n");
}

TEST_F(LogTest, FlushIsIgnoredWhileAFlushRuns)
{
    app->LogError("x");
    // Raised by hand to imitate a flush in progress: FlushLog must then return without touching
    // the buffer or the file.
    app->logFlushing = true;
    app->FlushLog();
    EXPECT_EQ(app->logBuffer, "ERROR: x\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("log.txt")));
}

TEST_F(LogTest, LinesThatCannotReachTheLogGoToStandardError)
{
    // A folder named log.txt cannot be opened for appending.
    std::filesystem::create_directory(folder.File("log.txt"));
    app->LogWarning("Data warning in \"a.arc\", element \"Reef\": skipped");
    testing::internal::CaptureStderr();
    app->FlushLog();
    // The buffered line comes out first, then the error about opening the file, so neither is
    // lost.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: Data warning in \"a.arc\", element \"Reef\": skipped\n"
              "ERROR: Error opening file: " +
                  folder.File("log.txt") + "\n");
    EXPECT_EQ(app->logBuffer, "");
    // The flag must drop after a failed flush too, or later flushes would be ignored.
    EXPECT_FALSE(app->logFlushing);
}

TEST_F(LogTest, TheLogGoesToThePlayersStateFolderMadeOnTheWay)
{
    // Set before the player's GameApp is made. Its logPath is left alone, so the path comes from
    // the environment.
    const EnvironmentSet state({"XDG_STATE_HOME=" + folder.File("state")});
    GameApp player;
    player.LogError("x");
    player.FlushLog();
    EXPECT_EQ(ReadTestFile(folder.File("state/brinmoor/log.txt")), "ERROR: x\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("log.txt"))) << "not the working folder";
}

} // namespace

// The narrow log and clock headers reach the application's log and frame time, and do
// nothing (time 0) before the application exists.
TEST_F(LogTest, NarrowLogAndClockUseTheApplicationWhileThereIsOne)
{
    app->frameTime = 0.25;
    app->timeScale = 2.0;
    EXPECT_FLOAT_EQ(GameFrameTime(), 0.5f);
    app->logEnabled = true;
    testing::internal::CaptureStdout();
    GameLog("a");
    GameLogWarning("b");
    GameLogError("c");
    // Ends the capture and throws the echo away; only the buffer and the file matter here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(app->logBuffer, "a\nWARNING: b\nERROR: c\n");
    GameFlushLog();
    EXPECT_EQ(LogFile(), "a\nWARNING: b\nERROR: c\n");

    // The fixture still holds the app, so its buffer and file can be checked for lines that should
    // not have arrived.
    gGameApp = nullptr;
    EXPECT_EQ(GameFrameTime(), 0.0f);
    GameLog("x");
    GameLogWarning("y");
    GameLogError("z");
    GameFlushLog();
    EXPECT_EQ(app->logBuffer, "");
    EXPECT_EQ(LogFile(), "a\nWARNING: b\nERROR: c\n");
}
