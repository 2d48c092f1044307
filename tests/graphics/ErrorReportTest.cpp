// OpenGL errors found by the engine's checks end the process with a report.

#include "graphics/GfxTestSupport.h"

#include <cstdio>
#include <unistd.h>

using namespace gfxtest;

namespace
{

class ErrorReportTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The engine runs threads of its own (the software renderer's): the child process
        // of a death test starts afresh.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineTest::SetUp();
    }
};

// Sends the report to standard error, where the death test reads it, and never waits for a key.
void RedirectReport()
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    if (std::freopen("/dev/null", "r", stdin) == nullptr)
    {
        std::_Exit(2);
    }
}

// Leaves an invalid-enum error (0x500) in OpenGL's queue.
void ProvokeError()
{
    glEnable(0xFFFF);
}

TEST_F(ErrorReportTest, ErrorAtFrameEndIsReportedAndHalts)
{
    EXPECT_EXIT(
        {
            RedirectReport();
            ProvokeError();
            NEGfxEnd();
        },
        testing::ExitedWithCode(1),
        "CHECK_GL_ERROR:\nLine: [0-9]+\nFunc: NEGfxEnd\nFile: NEGraphics\\.cpp\n"
        "Code: 0x00000500\nMesg: \n");
}

TEST_F(ErrorReportTest, ErrorWhileBuildingAMeshNamesTheMeshBuilder)
{
    EXPECT_EXIT(
        {
            RedirectReport();
            ProvokeError();
            NEGfxMeshEnd();
        },
        testing::ExitedWithCode(1), "Func: NEGfxMeshEnd\nFile: NEGraphics\\.cpp\nCode: 0x00000500");
}

TEST_F(ErrorReportTest, CleanFrameEndReportsNothing)
{
    testing::internal::CaptureStdout();
    NEGfxEnd();
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("CHECK_GL_ERROR"), std::string::npos);
}

} // namespace
